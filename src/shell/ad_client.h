#pragma once
// The shell's advertising client: set-up of the ad service, the banner at the bottom of the level
// select and the rewarded video loaded once the service is initialised.
#include <string>

namespace shell {

class Ads;

class AdClient {
 public:
  explicit AdClient(Ads& ads);

  bool _setupComplete = false;
  bool _adView = false;           // a banner is held
  bool _rewardedVideoAd = false;  // the rewarded-video object was made
  std::string _adUnitId;
  std::string _rewardedVideoUnitId;

  void AdMobExample();  // sets the service up, when it is supported
  void initialisedHandler();
  void banner_new() { createAdView(); }
  void createAdView();
  void destroyAd();
  void preloadRewardAd() { rewardedVideo_load(); }
  void rewardedVideo_load();

 private:
  Ads& ads_;
};

}  // namespace shell
