#pragma once
// An ad service for tests that never loads or shows anything. Header only, and over the platform
// interface alone, so that front-end tests can use it without the game code.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/services.h"

namespace test_support {

// By default the device has no ads at all. With `bannerUp` it says a banner was made and is on
// screen, so that a frame is drawn with the banner's room kept free.
class FixedAds : public platform::Ads {
 public:
  explicit FixedAds(bool bannerUp = false) : up_(bannerUp) {}

  bool isSupported() const override { return up_; }
  bool supportsNetwork(const std::string&) const override { return up_; }
  void setup(const std::string&) override {}
  void onInitialised(std::function<void()>) override {}
  void initialise() override {}
  bool createBanner() override { return up_; }
  void setBannerUnit(const std::string&) override {}
  void setBannerAdaptive() override {}
  void alignBannerBottomCentre() override {}
  void loadBanner() override {}
  void showBanner() override {}
  void destroyBanner() override {}
  bool rewardedSupported() const override { return false; }
  void createRewarded(const std::string&) override {}
  void loadRewarded() override {}
  void poll(std::int64_t) override {}
  bool bannerShown() const override { return up_; }
  int bannersMade() const override { return up_ ? 1 : 0; }
  int rewardedLoads() const override { return 0; }

 private:
  bool up_;
};

}  // namespace test_support
