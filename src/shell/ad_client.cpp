/*
 * Drives the ad service for the shell, with each step gated by what the service supports.
 * AdMobExample() starts the set-up, and the service's notice leads to initialisedHandler(), which
 * sets _setupComplete and preloads the rewarded video. Banners can be made only after that notice,
 * and _adView records whether one is held.
 */
#include "shell/ad_client.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "shell/ads.h"

namespace shell {

using stage::Value;

namespace {
const char* const kAdNetwork = "AdMob";
}  // namespace

AdClient::AdClient(Ads& ads) : _adUnitId(VORN_BANNER_UNIT), _rewardedVideoUnitId(VORN_REWARDED_UNIT), ads_(ads) {
  // Members are passed by pointer and read at each query, so the exposed names follow later
  // changes.
  auto flag = [&](const char* name, bool AdClient::*m) { ads.expose(name, [this, m] { return Value(this->*m); }); };
  auto text = [&](const char* name, std::string AdClient::*m) { ads.expose(name, [this, m] { return Value(this->*m); }); };
  flag("_setupComplete", &AdClient::_setupComplete);
  flag("_adView", &AdClient::_adView);
  flag("_rewardedVideoAd", &AdClient::_rewardedVideoAd);
  text("_adUnitId", &AdClient::_adUnitId);
  text("_rewardedVideoUnitId", &AdClient::_rewardedVideoUnitId);
}

void AdClient::AdMobExample() {
  auto& ads = ads_.services().ads;
  if (!ads.isSupported() || !ads.supportsNetwork(kAdNetwork)) {
    spdlog::info("ads: service not supported; running without ads");
    return;
  }
  ads.setup(kAdNetwork);
  std::weak_ptr<bool> token = ads_.lifeToken();
  // Registered ahead of initialise(), so a notice sent during that call still finds its handler.
  ads.onInitialised([this, token] { if (ads_.alive(token)) initialisedHandler(); });
  ads.initialise();
}

void AdClient::initialisedHandler() {
  if (_setupComplete) return;  // one rewarded video per run, even if the notice comes again
  _setupComplete = true;
  preloadRewardAd();
}

void AdClient::rewardedVideo_load() {
  auto& ads = ads_.services().ads;
  if (!ads.rewardedSupported()) return;
  // The object is made on the first call; later calls only load into it again.
  if (!_rewardedVideoAd) {
    ads.createRewarded(_rewardedVideoUnitId);
    _rewardedVideoAd = true;
  }
  ads.loadRewarded();
}

void AdClient::createAdView() {
  auto& ads = ads_.services().ads;
  // A banner asked for before the set-up notice is dropped, not queued: initialisedHandler() makes
  // none.
  if (!ads.isSupported() || !_setupComplete) return;
  // Drops the banner held so far, so at most one exists; on failure below _adView stays false.
  destroyAd();
  if (!ads.createBanner()) {
    spdlog::info("ads: no banner view");
    return;
  }
  _adView = true;
  ads.setBannerUnit(_adUnitId);
  ads.setBannerAdaptive();
  ads.alignBannerBottomCentre();
  ads.loadBanner();
  ads.showBanner();
}

void AdClient::destroyAd() {
  if (!_adView) return;
  ads_.services().ads.destroyBanner();
  _adView = false;
}

}  // namespace shell
