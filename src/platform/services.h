#pragma once
// The outside services the app uses, as interfaces. app/ picks the real implementations for a
// window and the recording ones for headless runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/value.h"

namespace platform {

using stage::Value;

// Sound: named authored sounds, played once or looping; stop all. Channels are handles only.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual int play(const std::string& name) = 0;        // once, from its start; returns a channel
  virtual int playLooped(const std::string& name) = 0;  // without end; several may overlap
  virtual void stopAll() = 0;
  virtual std::vector<std::string> playing() const = 0;  // names now playing
};

// One named key-value store: get/set in memory, flush to disk, clear in memory and on disk.
class Store {
 public:
  virtual ~Store() = default;
  virtual std::optional<Value> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, Value v) = 0;
  virtual bool holdsAnyKey() const = 0;
  virtual std::size_t size() const = 0;
  virtual std::vector<std::string> keys() const = 0;
  virtual bool flush() = 0;  // false when the disk write failed (logged)
  virtual void clear() = 0;  // memory and disk
};

class Stores {
 public:
  virtual ~Stores() = default;
  virtual Store& open(const std::string& name) = 0;  // the same object for the whole run
  // What the disk holds for a store right now (for the inspector's disk.NAME.KEY).
  virtual std::optional<Value> onDisk(const std::string& name, const std::string& key) = 0;
  virtual std::size_t keysOnDisk(const std::string& name) = 0;
  // Why saves cannot be written just now, in a few words for the player ("the disk is full");
  // nullopt while they can.
  virtual std::optional<std::string> saveProblem() const { return std::nullopt; }
  // Called between frames with the app's clock: tries again what found the disk busy or failing.
  virtual void retry(std::int64_t nowMs) {}
};

// The line the room page and the leave dialog show when saves cannot be written; "" while they can.
inline std::string saveProblemNotice(const Stores& stores) {
  auto why = stores.saveProblem();
  return why ? "Progress cannot be saved: " + *why + "." : std::string();
}

struct NetworkInterface {
  std::string name;
  bool active = false;
};

class Network {
 public:
  virtual ~Network() = default;
  virtual std::optional<std::vector<NetworkInterface>> interfaces() = 0;  // nullopt: no list
  // Called (on the app's thread) whenever the set of active interfaces changes.
  virtual void onChange(std::function<void()> fn) = 0;
  // Lets the implementation look for changes; the real one polls about once a second.
  virtual void poll(std::int64_t nowMs) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Hands a web address to the system's opener. False when it could not be handed over (not a web
  // address, no opener, the opener could not start); every failure is logged.
  virtual bool open(const std::string& url) = 0;
  virtual std::string last() const = 0;
  // Lets the implementation look at openers that have ended; one that failed is reported to the
  // failure handlers, on the app's thread.
  virtual void poll(std::int64_t /*nowMs*/) {}
  void onFailure(std::function<void(const std::string& url)> fn) { failure_.push_back(std::move(fn)); }

 protected:
  void reportFailure(const std::string& url) {
    for (auto& fn : failure_) fn(url);
  }

 private:
  std::vector<std::function<void(const std::string&)>> failure_;
};

enum class Key { Back, Menu, Search, Other };

struct KeyEvent {
  Key key = Key::Other;
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

// App lifecycle: notices from the platform, quit and keep-awake towards it.
class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  void onActivate(std::function<void()> fn) { activate_.push_back(std::move(fn)); }
  void onDeactivate(std::function<void()> fn) { deactivate_.push_back(std::move(fn)); }
  void onKey(std::function<void(KeyEvent&)> fn) { key_.push_back(std::move(fn)); }

  // Delivered by the front end or the script runner. Repeats of the same notice in a row are dropped.
  void activate();
  void deactivate();
  // Returns whether the key's default action (Back closes the app) was prevented.
  bool key(Key k);

  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  virtual void keepAwake(bool on) { keepAwake_ = on; }
  bool keptAwake() const { return keepAwake_; }
  bool active() const { return active_; }

 private:
  enum class Notice { None, Activate, Deactivate };

  std::vector<std::function<void()>> activate_, deactivate_;
  std::vector<std::function<void(KeyEvent&)>> key_;
  bool quit_ = false;
  bool keepAwake_ = false;
  bool active_ = true;
  Notice lastNotice_ = Notice::None;  // the first notice of either kind is always delivered
};

// The advertising service: every operation the ad client calls. Notices arrive through callbacks.
class Ads {
 public:
  virtual ~Ads() = default;
  virtual bool isSupported() const = 0;
  virtual bool supportsNetwork(const std::string& network) const = 0;
  virtual void setup(const std::string& network) = 0;
  virtual void onInitialised(std::function<void()> fn) = 0;
  virtual void initialise() = 0;
  // Banner view: returns false when no view could be made.
  virtual bool createBanner() = 0;
  virtual void setBannerUnit(const std::string& unitId) = 0;
  virtual void setBannerAdaptive() = 0;
  virtual void alignBannerBottomCentre() = 0;
  virtual void loadBanner() = 0;
  virtual void showBanner() = 0;
  virtual void destroyBanner() = 0;
  virtual bool rewardedSupported() const = 0;
  virtual void createRewarded(const std::string& unitId) = 0;
  virtual void loadRewarded() = 0;
  // Lets a delayed initialisation fire; called with the virtual clock.
  virtual void poll(std::int64_t nowMs) = 0;

  // State for the inspector and for drawing the placeholder banner.
  virtual bool bannerShown() const = 0;
  virtual int bannersMade() const = 0;
  virtual int rewardedLoads() const = 0;
};

// The services, handed to the shell and the controllers.
struct Services {
  Sound& sound;
  Stores& stores;
  Network& network;
  Browser& browser;
  Lifecycle& lifecycle;
  Ads& ads;
};

}  // namespace platform
