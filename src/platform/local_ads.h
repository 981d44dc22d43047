#pragma once
// A local advertising service: initialises after a delay, keeps one placeholder banner, logs
// every call and notice. The window draws the banner while bannerShown(); the inspector reads it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

struct LocalAdsSettings {
  bool supported = true;
  std::int64_t initDelayMs = 500;
  bool bannerFails = false;  // createBanner makes no view
};

class LocalAds : public Ads {
 public:
  // The clock gives the time at which initialise() is called; without one, the time of the last poll.
  explicit LocalAds(LocalAdsSettings settings = {}, std::function<std::int64_t()> clock = {});

  bool isSupported() const override { return settings_.supported; }
  bool supportsNetwork(const std::string& network) const override;
  void setup(const std::string& network) override;
  void onInitialised(std::function<void()> fn) override { initialised_.push_back(std::move(fn)); }
  void initialise() override;
  bool createBanner() override;
  void setBannerUnit(const std::string& unitId) override;
  void setBannerAdaptive() override;
  void alignBannerBottomCentre() override;
  void loadBanner() override;
  void showBanner() override;
  void destroyBanner() override;
  bool rewardedSupported() const override { return settings_.supported; }
  void createRewarded(const std::string& unitId) override;
  void loadRewarded() override;
  void poll(std::int64_t nowMs) override;

  bool bannerShown() const override { return banner_ && banner_->shown; }
  int bannersMade() const override { return bannersMade_; }
  int rewardedLoads() const override { return rewardedLoads_; }

  // Banner views made and not destroyed (a view made while one exists replaces it but still counts).
  int bannersLive() const { return bannersLive_; }
  bool initialised() const { return initialisedDone_; }
  std::string bannerUnit() const { return banner_ ? banner_->unit : std::string(); }

 private:
  struct Banner {
    std::string unit;
    bool adaptive = false;
    bool bottomCentre = false;
    bool loaded = false;
    bool shown = false;
  };
  std::int64_t now() const { return clock_ ? clock_() : lastPollMs_; }

  LocalAdsSettings settings_;
  std::function<std::int64_t()> clock_;
  std::int64_t lastPollMs_ = 0;
  std::vector<std::function<void()>> initialised_;
  std::optional<std::int64_t> initDueMs_;
  bool initialisedDone_ = false;
  std::optional<Banner> banner_;
  int bannersMade_ = 0;
  int bannersLive_ = 0;
  std::optional<std::string> rewardedUnit_;
  int rewardedLoads_ = 0;
};

}  // namespace platform
