#pragma once
// One run of the app: the content, the class registry, the platform services and the stage with
// the root clip started. Headless runs get the recording services and virtual time; windowed runs
// the real ones.
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "automation/script.h"
#include "controller/records.h"
#include "platform/services.h"
#include "stage/stage.h"

namespace automation {

struct AppOptions {
  bool headless = true;
  std::filesystem::path contentDir = VORN_CONTENT_DIR;  // holds app.json
  // Where the save stores live. Unset: a fresh temporary folder, removed with the App (headless),
  // or the user's data folder (windowed).
  std::optional<std::filesystem::path> dataDir;
  // Registers further behaviour classes after the app's own (tests use it for their own content).
  std::function<void(stage::ClassRegistry&, platform::Services&)> extraClasses;
  // Saves a run under way every this many ms of the stage clock, as going to the background does.
  // Unset: no autosave.
  std::optional<stage::Ms> autosaveMs;
};

class App {
  struct Run;
  struct Content;
  // What the first step of a launch made: the run, or the problem that stopped it.
  struct Made {
    std::unique_ptr<Run> run;
    std::string error;
  };

 public:
  // The first step of a launch, under way on a worker thread (see prepare). Waits for it when dropped.
  class Preparing {
   public:
    Preparing(Preparing&&) noexcept;
    ~Preparing();

   private:
    friend class App;
    explicit Preparing(std::future<Made> made);
    std::future<Made> made_;
  };

  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Makes the services, loads the content and starts the root clip at time 0. Returns the loader's
  // message when the content is bad (nothing is running then). The content is read at the first
  // launch that succeeds; later launches of this App use it again.
  std::optional<std::string> launch(const Launch& how = {});
  // The same launch in steps, so that the caller can open the window meanwhile. prepare() makes,
  // on a worker thread, what touches neither SDL nor this App: the sounds' samples, the services,
  // the class registry and the content. launch(Preparing) waits for that and starts the root clip on
  // the calling thread. The sound device is left to openSound(), which the window calls once its
  // first frame is up (sounds asked for before are not heard; the title page plays none).
  Preparing prepare(const Launch& how = {});
  std::optional<std::string> launch(Preparing preparing);
  void openSound();
  // Drops the stage and the services; the data folder stays.
  void quit();
  // Quits and launches again as before (fresh shell flags and records).
  std::optional<std::string> restart();
  bool running() const;

  // Only while running.
  stage::Stage& stage() const;
  platform::Services& services() const;
  controller::Records& records() const;  // the games' state records of this run

  // Headless runs: the script's view of the platform.
  void setOnline(bool online);            // every interface inactive / one active, with a notice
  std::string lastSound() const;          // the last sound started ("" when none)
  // Advances virtual time in steps of at most one frame interval, letting the network and the ads
  // look at the clock between steps.
  void advance(stage::Ms ms);
  stage::Ms frameInterval() const;
  // Lets the network, the ads and the save stores look at the clock (the window calls it once a
  // frame).
  void poll(stage::Ms now);

  const std::filesystem::path& dataDir() const { return dataDir_; }
  const std::filesystem::path& contentDir() const { return options_.contentDir; }

 private:
  // The first step of a launch; it reads nothing of the App, so it can run on another thread.
  static Made make(const AppOptions& options, const std::filesystem::path& dataDir, const Launch& how,
                   std::shared_ptr<const Content> content);
  std::optional<std::string> start(Made made, bool withSound);
  void autosave();

  AppOptions options_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;  // a temporary folder made by this App
  Launch how_;
  std::shared_ptr<const Content> content_;  // once read
  std::unique_ptr<Run> run_;
};

}  // namespace automation
