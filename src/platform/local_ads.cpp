/*
 * Imitates an advertising service by keeping state and logging, with no real ads. Initialisation
 * is split in two: initialise() sets a due time, and a later poll() that reaches it runs the
 * handlers. Banner calls act on the one current banner, so createBanner() must succeed before the
 * others have an effect.
 */
#include "platform/local_ads.h"

#include <spdlog/spdlog.h>

namespace platform {

LocalAds::LocalAds(LocalAdsSettings settings, std::function<std::int64_t()> clock)
    : settings_(settings), clock_(std::move(clock)) {}

bool LocalAds::supportsNetwork(const std::string& network) const {
  spdlog::info("ads: supportsNetwork({}) -> {}", network, settings_.supported);
  return settings_.supported;
}

void LocalAds::setup(const std::string& network) { spdlog::info("ads: setup({})", network); }

void LocalAds::initialise() {
  if (!settings_.supported) {
    spdlog::info("ads: initialise ignored: not supported");
    return;
  }
  // Covers both a pending and a finished start, so the due time is set at most once and the notice
  // is sent at most once.
  if (initDueMs_ || initialisedDone_) {
    spdlog::info("ads: initialise ignored: already started");
    return;
  }
  // With the default delay of 500 and a clock at 2000 the notice is due at 2500: poll(2499) does
  // nothing and poll(2500) sends it. Without a clock the delay counts from the last poll, or from
  // 0 before the first.
  initDueMs_ = now() + settings_.initDelayMs;
  spdlog::info("ads: initialise; the initialised notice is due at {} ms", *initDueMs_);
}

void LocalAds::poll(std::int64_t nowMs) {
  lastPollMs_ = nowMs;
  if (!initDueMs_ || nowMs < *initDueMs_) return;
  // Cleared before the handlers run, so a nested or later poll() cannot send the notice again. A
  // handler registered after this point is not called.
  initDueMs_.reset();
  initialisedDone_ = true;
  spdlog::info("ads: notice: initialised at {} ms", nowMs);
  const auto handlers = initialised_;
  for (const auto& fn : handlers) fn();
}

bool LocalAds::createBanner() {
  // A failure returns before anything changes, so an existing banner stays in place.
  if (settings_.bannerFails || !settings_.supported) {
    spdlog::info("ads: createBanner: no banner view could be made");
    return false;
  }
  // Starts from a blank banner, so unit, alignment and shown state do not carry over from a
  // replaced one. Two creations and one destroyBanner() leave a live count of 1 with no current
  // banner.
  banner_ = Banner{};
  ++bannersMade_;
  ++bannersLive_;
  spdlog::info("ads: createBanner (banner {}, {} live)", bannersMade_, bannersLive_);
  return true;
}

void LocalAds::setBannerUnit(const std::string& unitId) {
  spdlog::info("ads: setBannerUnit({})", unitId);
  if (banner_) banner_->unit = unitId;
}

void LocalAds::setBannerAdaptive() {
  spdlog::info("ads: setBannerAdaptive");
  if (banner_) banner_->adaptive = true;
}

void LocalAds::alignBannerBottomCentre() {
  spdlog::info("ads: alignBannerBottomCentre");
  if (banner_) banner_->bottomCentre = true;
}

void LocalAds::loadBanner() {
  spdlog::info("ads: loadBanner");
  if (!banner_) return;
  banner_->loaded = true;
  spdlog::info("ads: notice: banner loaded");
}

void LocalAds::showBanner() {
  spdlog::info("ads: showBanner");
  if (banner_) banner_->shown = true;
}

void LocalAds::destroyBanner() {
  spdlog::info("ads: destroyBanner");
  if (!banner_) return;
  banner_.reset();
  --bannersLive_;
}

void LocalAds::createRewarded(const std::string& unitId) {
  spdlog::info("ads: createRewarded({})", unitId);
  rewardedUnit_ = unitId;
}

void LocalAds::loadRewarded() {
  // The load is counted even when no unit was set; only the loaded notice depends on
  // createRewarded().
  ++rewardedLoads_;
  spdlog::info("ads: loadRewarded (load {})", rewardedLoads_);
  if (rewardedUnit_) spdlog::info("ads: notice: rewarded video loaded");
}

}  // namespace platform
