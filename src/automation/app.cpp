/*
 * Builds, starts, drives and tears down one launch of the app at a time. make() assembles
 * services, class registry and content into a Run without reading the App, so a worker thread may
 * do it; start() then adopts that Run, builds the stage and starts the root clip on the calling
 * thread. The content is kept for later launches, while everything else in the Run goes with
 * quit(). Once running, advance() moves virtual time and poll() passes the clock on to the
 * services.
 */
#include "automation/app.h"

#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <algorithm>
#include <exception>
#include <future>
#include <cmath>
#include <system_error>

#include "content/loader.h"
#include "controller/controller.h"
#include "game1/game1.h"
#include "game2/game2.h"
#include "game3/game3.h"
#include "platform/browser.h"
#include "platform/lifecycle.h"
#include "platform/local_ads.h"
#include "platform/network.h"
#include "platform/sound.h"
#include "platform/sqlite_stores.h"
#include "room/shared_kinds.h"
#include "shell/running_game.h"
#include "shell/shell.h"

namespace automation {

namespace {

// A fresh folder under the system's temporary folder.
std::filesystem::path makeTempDir() {
  // mkdtemp replaces the X's inside this buffer, so after success the pattern itself is the
  // folder's path.
  std::string pattern = (std::filesystem::temp_directory_path() / "vorn-escape-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    spdlog::error("cannot make a temporary data folder from {}", pattern);
    // An empty path is the failure signal: the App then owns no folder, and make() turns it into
    // an error text.
    return {};
  }
  return pattern;
}

}  // namespace

// What a launch reads from the content folder, validated; it does not change while the app runs.
struct App::Content {
  platform::SoundLibrary sounds;
  stage::Library library;
};

// Everything one launch owns. The stage goes first, then the registry and the services it used.
struct App::Run {
  std::shared_ptr<const Content> content;
  controller::Records records;  // the games' state records of this run (outlive the stage's clips)
  std::unique_ptr<platform::Sound> sound;
  // This and the two other raw pointers alias objects owned by the unique_ptrs beside them. A null
  // one tells which mode the run is in, and openSound(), lastSound() and setOnline() test for
  // that.
  platform::RecordingSound* recordingSound = nullptr;  // headless runs
  platform::MixerSound* mixerSound = nullptr;          // windowed runs
  std::unique_ptr<platform::Stores> stores;
  std::unique_ptr<platform::Network> network;
  platform::ScriptedNetwork* scriptedNetwork = nullptr;
  std::unique_ptr<platform::Browser> browser;
  std::unique_ptr<platform::Lifecycle> lifecycle;
  std::unique_ptr<platform::Ads> ads;
  // Refers to the service objects above rather than owning them, so it can be filled only once all
  // six exist.
  std::optional<platform::Services> services;
  stage::ClassRegistry registry;
  std::unique_ptr<stage::Stage> stage;
};

App::App(AppOptions options) : options_(std::move(options)) {
  if (options_.dataDir) {
    dataDir_ = *options_.dataDir;
  } else if (options_.headless) {
    dataDir_ = makeTempDir();
    // Only a folder made here is ever removed; one named in the options or the user's data folder
    // is left alone.
    ownsDataDir_ = !dataDir_.empty();
  } else {
    dataDir_ = platform::defaultDataDir();
  }
}

App::~App() {
  // The run must go first, so that its stores are destroyed before their folder is deleted.
  quit();
  if (ownsDataDir_) {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(dataDir_, ec);
  }
}

App::Preparing::Preparing(std::future<Made> made) : made_(std::move(made)) {}
// Defined here because Made holds a unique_ptr to Run, and Run is a complete type only in this
// file.
App::Preparing::Preparing(Preparing&&) noexcept = default;
App::Preparing::~Preparing() = default;  // std::async's future waits for its thread

std::optional<std::string> App::launch(const Launch& how) {
  // The previous run ends before the new one is made, so a launch that fails leaves nothing
  // running.
  quit();
  how_ = how;
  return start(make(options_, dataDir_, how, content_), /*withSound=*/true);
}

App::Preparing App::prepare(const Launch& how) {
  quit();
  how_ = how;
  // std::async copies its arguments, so the worker has its own options, path and launch settings
  // and shares only the immutable content.
  return Preparing(std::async(std::launch::async, &App::make, options_, dataDir_, how, content_));
}

// get() blocks until the worker is done and rethrows anything make() threw.
std::optional<std::string> App::launch(Preparing preparing) { return start(preparing.made_.get(), /*withSound=*/false); }

void App::openSound() {
  // Does nothing in headless runs, or before start() has adopted the run.
  if (run_ && run_->mixerSound) run_->mixerSound->open();
}

App::Made App::make(const AppOptions& options, const std::filesystem::path& dataDir, const Launch& how,
                    std::shared_ptr<const Content> content) {
  if (dataDir.empty()) return {nullptr, "no data folder: a temporary one could not be made"};
  auto run = std::make_unique<Run>();
  // Lambdas below capture this pointer. It stays valid when the unique_ptr is moved out, because
  // the Run itself does not move, and the services holding the lambdas belong to that Run.
  Run* r = run.get();
  // Read for the first launch: the sounds now, the symbols once the registry can check them.
  std::shared_ptr<Content> reading;
  if (!content) {
    reading = std::make_shared<Content>();
    try {
      reading->sounds = platform::loadSoundLibrary(options.contentDir / "sounds.json");
    } catch (const std::exception& e) {
      return {nullptr, e.what()};
    }
  }
  // The reference stays good when the content is handed over below, since only the shared_ptr
  // moves.
  const platform::SoundLibrary& sounds = content ? content->sounds : reading->sounds;

  if (options.headless) {
    auto sound = std::make_unique<platform::RecordingSound>(
        [r] { return r->stage ? r->stage->now() : stage::Ms{0}; }, sounds);
    // The concrete pointer is taken before the move, after which the run knows the object only by
    // its interface.
    r->recordingSound = sound.get();
    r->sound = std::move(sound);
    auto network = std::make_unique<platform::ScriptedNetwork>(!how.offline, how.noNetworkList);
    r->scriptedNetwork = network.get();
    r->network = std::move(network);
    auto browser = std::make_unique<platform::RecordingBrowser>();
    using Outcome = platform::RecordingBrowser::Outcome;
    // noBrowser wins when both flags are set.
    browser->setOutcome(how.noBrowser ? Outcome::NoOpener : how.browserFails ? Outcome::OpenerFails : Outcome::Opens);
    r->browser = std::move(browser);
    r->lifecycle = std::make_unique<platform::Lifecycle>();
  } else {
    auto sound = std::make_unique<platform::MixerSound>(sounds);
    r->mixerSound = sound.get();
    r->sound = std::move(sound);
    r->network = std::make_unique<platform::SystemNetwork>();
    r->browser = std::make_unique<platform::SystemBrowser>();
    r->lifecycle = std::make_unique<platform::SdlLifecycle>();
  }
  r->stores = std::make_unique<platform::SqliteStores>(dataDir);
  platform::LocalAdsSettings ads;
  ads.supported = !how.adsUnsupported;
  if (how.adsDelayMs) ads.initDelayMs = *how.adsDelayMs;
  // The clock reads 0 until start() creates the stage.
  r->ads = std::make_unique<platform::LocalAds>(ads, [r] { return r->stage ? r->stage->now() : stage::Ms{0}; });
  r->services.emplace(platform::Services{*r->sound, *r->stores, *r->network, *r->browser, *r->lifecycle, *r->ads});

  shell::registerClasses(r->registry, *r->services);
  controller::registerClasses(r->registry, *r->services, r->records);
  room::registerSharedKinds(r->registry, r->records);
  game1::registerClasses(r->registry, r->records);
  game2::registerClasses(r->registry, r->records);
  game3::registerClasses(r->registry, r->records);
  if (options.extraClasses) options.extraClasses(r->registry, *r->services);

  if (reading) {
    // The loader is given the registry, so every class has to be registered before this call,
    // extraClasses included.
    auto loaded = content::loadLibrary(options.contentDir / "app.json", r->registry);
    // The half-made run is destroyed here and content_ stays unset, so the next launch reads the
    // files again.
    if (!loaded.ok()) return {nullptr, loaded.error};
    reading->library = std::move(*loaded.library);
    content = std::move(reading);
  }
  r->content = std::move(content);
  return {std::move(run), {}};
}

// The second step of a launch, on the thread that runs SDL and the stage.
std::optional<std::string> App::start(Made made, bool withSound) {
  if (!made.run) return made.error;
  run_ = std::move(made.run);
  content_ = run_->content;
  if (withSound) openSound();
  const stage::Library& library = run_->content->library;
  run_->stage = std::make_unique<stage::Stage>(library, run_->registry);
  stage::Stage& s = *run_->stage;
  s.step([&] { s.start(library.app.root); });
  // The timer belongs to the stage, which quit() destroys, so its captured App pointer cannot
  // outlive the App. A zero or negative period means no autosave.
  if (options_.autosaveMs && *options_.autosaveMs > 0) s.setInterval(*options_.autosaveMs, [this] { autosave(); });
  return std::nullopt;
}

// The save of going to the background, while the app is in front: it writes only a run under way.
void App::autosave() {
  // The cast gives null when the root is not the shell, as with content of another kind, and then
  // nothing is saved.
  auto* host = dynamic_cast<shell::ShellHost*>(run_->stage->root());
  shell::RunningGame* game = host ? host->runningGame() : nullptr;
  if (game && game->once && run_->lifecycle->active()) game->saveFun();
}

// The game records and the shell flags are the run's and go with it.
void App::quit() { run_.reset(); }

std::optional<std::string> App::restart() {
  quit();
  return launch(how_);
}

bool App::running() const { return run_ && run_->stage; }

// Like the two accessors below, this dereferences unchecked; callers must know that running() is
// true.
stage::Stage& App::stage() const { return *run_->stage; }

platform::Services& App::services() const { return *run_->services; }

controller::Records& App::records() const { return run_->records; }

void App::setOnline(bool online) {
  if (!run_ || !run_->scriptedNetwork) return;
  run_->stage->step([&] { run_->scriptedNetwork->setOnline(online); });
}

std::string App::lastSound() const {
  return run_ && run_->recordingSound ? run_->recordingSound->last() : std::string();
}

stage::Ms App::frameInterval() const {
  double fps = running() ? run_->stage->app().fps : 30.0;
  // 30 fps gives floor(33.33) = 33 ms. Rates below 1 count as 1, giving 1000 ms, and rates above
  // 1000 still give 1 ms, without which advance() would never finish.
  return std::max<stage::Ms>(1, static_cast<stage::Ms>(std::floor(1000.0 / std::max(fps, 1.0))));
}

void App::advance(stage::Ms ms) {
  if (!running()) return;
  stage::Stage& s = *run_->stage;
  const stage::Ms interval = frameInterval();
  while (ms > 0) {
    // With a 33 ms interval, advance(100) takes steps of 33, 33, 33 and 1, polling after each.
    stage::Ms step = std::min(interval, ms);
    s.advance(step);
    ms -= step;
    poll(s.now());
  }
}

void App::poll(stage::Ms now) {
  if (!running()) return;
  run_->stage->step([&] {
    run_->network->poll(now);
    run_->ads->poll(now);
    run_->browser->poll(now);
  });
  // The stores are retried outside the stage step that the other three share.
  run_->stores->retry(now);
}

}  // namespace automation
