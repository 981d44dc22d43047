// The command line: a window to play in, or a headless script run with virtual time.
#include <signal.h>
#include <stdlib.h>

#include <charconv>

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "automation/app.h"
#include "automation/runner.h"
#include "automation/script.h"
#include "content/loader.h"
#include "frontend/screenshot.h"
#include "frontend/window.h"
#include "platform/log.h"

namespace {

// Turns the command line into one of two runs of the same automation::App and maps the result to
// the exit status. main parses and checks the options first, answers help and version, sets the
// log level, and only then builds an app. The headless path reads and parses its script before it
// creates the app, so a bad script costs no launch. The windowed path starts preparing content,
// opens the window, launches with what was prepared, and then hands control to the window's loop.
constexpr const char* kUsage =
    "usage: vorn-escape [--data-dir DIR] [--autosave MS] [--log LEVEL]\n"
    "       vorn-escape --headless --script FILE [--data-dir DIR] [--screenshots DIR] [--screenshot FILE]\n"
    "                   [--autosave MS] [--log LEVEL]\n"
    "       vorn-escape --help | --version\n"
    "\n"
    "  (no option)        open the window and play\n"
    "  --headless         run a script with no window, on virtual time\n"
    "  --script FILE      the script to run (with --headless)\n"
    "  --data-dir DIR     where the saves live (headless default: a temporary folder)\n"
    "  --screenshots DIR  where `screenshot NAME` writes NAME.png (default: the current folder)\n"
    "  --screenshot FILE  after the script, write the final stage as a PNG\n"
    "  --autosave MS      save a run under way every MS ms of play, 0 never (window default 30000,\n"
    "                     headless default 0)\n"
    "  --log LEVEL        trace, debug, info, warn, error or off (default warn)\n"
    "Exit status: 0 every expectation held, 1 an expectation failed or the content is bad,\n"
    "2 a bad command line or a script that does not parse.\n";

// An empty optional means the option was not given, which lets parse reject combinations and lets
// each run apply its own default. A repeated option overwrites the earlier value.
struct CommandLine {
  bool help = false, version = false, headless = false;
  std::optional<std::string> script, dataDir, screenshots, screenshot;
  std::optional<stage::Ms> autosaveMs;
  std::string log = "warn";
};

constexpr stage::Ms kWindowAutosaveMs = 30000;

// The parsed command line, or the problem with it.
std::optional<std::string> parse(int argc, char** argv, CommandLine& cl) {
  // Options are handled left to right and the first error ends parsing, so a bad option after
  // --help is still an error.
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the argument after the current option, whatever it looks like, and advances the loop's
    // own index so that it is not read again as an option. With nothing left it leaves `into`
    // empty and returns the error.
    auto value = [&](std::optional<std::string>& into) -> std::optional<std::string> {
      if (i + 1 >= argc) return std::string(a) + " needs a value";
      into = argv[++i];
      return std::nullopt;
    };
    std::optional<std::string> err;
    if (a == "--help" || a == "-h") cl.help = true;
    else if (a == "--version") cl.version = true;
    else if (a == "--headless") cl.headless = true;
    else if (a == "--script") err = value(cl.script);
    else if (a == "--data-dir") err = value(cl.dataDir);
    else if (a == "--screenshots") err = value(cl.screenshots);
    else if (a == "--screenshot") err = value(cl.screenshot);
    else if (a == "--autosave") {
      std::optional<std::string> ms;
      err = value(ms);
      // Stays empty-handed when the value is missing: `ms` is then unset, the block below is
      // skipped and the error from value() stands.
      stage::Ms n = -1;
      if (ms) {
        // The whole text must be a number: "250" gives 250, while "250x" stops before the x, so
        // `end` falls short and it is refused. Empty, negative and overflowing values are refused
        // too; 0 is accepted.
        auto [end, ec] = std::from_chars(ms->data(), ms->data() + ms->size(), n);
        if (ec != std::errc() || end != ms->data() + ms->size() || n < 0) err = "bad --autosave value '" + *ms + "'";
        else cl.autosaveMs = n;
      }
    } else if (a == "--log") {
      std::optional<std::string> level;
      err = value(level);
      // Kept as plain text here; main finds out whether the level exists when it starts the log.
      if (level) cl.log = *level;
    } else {
      return "unknown option '" + std::string(a) + "'";
    }
    if (err) return err;
  }
  // Help and version skip the combination checks, so `--headless --help` works without a script.
  if (cl.help || cl.version) return std::nullopt;
  if (cl.headless && !cl.script) return std::string("--headless needs --script FILE");
  if (!cl.headless && (cl.script || cl.screenshots || cl.screenshot))
    return std::string("--script, --screenshots and --screenshot need --headless");
  return std::nullopt;
}

int runHeadless(const CommandLine& cl) {
  // Safe to dereference because parse refuses --headless without --script.
  const std::string& file = *cl.script;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << file << ": cannot read the script\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = automation::parseScript(text.str(), file);
  if (!parsed.ok()) {
    std::cerr << parsed.error->text() << "\n";
    return 2;
  }
  // Screenshots draw off-screen; SDL needs no display for that.
  if (!getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);

  automation::AppOptions options;
  options.headless = true;
  if (cl.dataDir) options.dataDir = *cl.dataDir;
  // Passed on still optional, so an absent --autosave stays distinct from an explicit 0.
  options.autosaveMs = cl.autosaveMs;
  automation::App app(std::move(options));
  automation::RunOptions run;
  if (cl.screenshots) run.screenshotDir = *cl.screenshots;
  automation::Outcome outcome = automation::runScript(app, *parsed.script, run);
  if (outcome.exitCode != 0) std::cerr << outcome.message << "\n";
  // A script can leave the app no longer running; there is then no stage to draw, and the script's
  // own exit code stands.
  if (cl.screenshot && app.running()) {
    frontend::ShotOptions shot;
    shot.contentDir = app.contentDir();
    shot.fontPath = app.stage().app().fontFile;
    shot.banner = app.services().ads.bannerShown();
    if (!frontend::saveScreenshot(app.stage(), *cl.screenshot, shot)) {
      std::cerr << *cl.screenshot << ": could not write the screenshot\n";
      // A failed screenshot turns success into 1 but never hides a script's failure: an outcome of
      // 2 is still returned as 2.
      if (outcome.exitCode == 0) return 1;
    }
  }
  return outcome.exitCode;
}

int runWindowed(const CommandLine& cl) {
  automation::AppOptions options;
  options.headless = false;
  if (cl.dataDir) options.dataDir = *cl.dataDir;
  // An explicit 0 is a present value, so it is kept and does not become 30000.
  options.autosaveMs = cl.autosaveMs.value_or(kWindowAutosaveMs);
  automation::App app(std::move(options));
  // The content loads on a worker thread while the window opens here.
  automation::App::Preparing preparing = app.prepare();

  // The window's font is the one app.json names.
  stage::AppSettings settings;
  std::vector<std::string> files;
  // An empty string means success. The settings are read here separately because the window needs
  // its font before launch has run.
  if (auto err = content::loadApp(app.contentDir() / "app.json", settings, files); !err.empty()) {
    std::cerr << err << "\n";
    return 1;
  }
  frontend::WindowOptions wo;
  wo.contentDir = app.contentDir();
  wo.fontPath = settings.fontFile;
  auto window = frontend::Window::open(wo);
  if (!window) {
    std::cerr << "vorn-escape: cannot open the window (is there a display?)\n";
    return 1;
  }
  // SDL turns SIGTERM into a quit, which saves a running game; the hang-up of the terminal that
  // started the app is handed on as SIGTERM, so it does the same.
  struct sigaction hangUp {};
  // A lambda without captures converts to the plain function pointer that sigaction needs.
  hangUp.sa_handler = [](int) { ::raise(SIGTERM); };
  sigemptyset(&hangUp.sa_mask);
  sigaction(SIGHUP, &hangUp, nullptr);
  // Takes over the prepared content, so `preparing` must not be used afterwards. A returned string
  // is the reason for failure.
  if (auto err = app.launch(std::move(preparing))) {
    std::cerr << *err << "\n";
    return 1;
  }
  // Sound starts once the first frame is up, so that the audio device's start does not delay it.
  return window->run(app.stage(), app.services().lifecycle, app.services().ads,
                     [&app](std::int64_t now) { app.poll(now); }, [&app] { app.openSound(); });
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit fails (and the save reports it) instead of ending the app.
  signal(SIGXFSZ, SIG_IGN);
  CommandLine cl;
  if (auto err = parse(argc, argv, cl)) {
    std::cerr << "vorn-escape: " << *err << "\n" << kUsage;
    return 2;
  }
  if (cl.help) {
    std::cout << kUsage;
    return 0;
  }
  if (cl.version) {
    std::cout << "vorn-escape " << VORN_VERSION << "\n";
    return 0;
  }
  // Comes after help and version, which therefore succeed even with an unknown level, and before
  // either run creates its app.
  if (!platform::initLog(cl.log)) {
    std::cerr << "vorn-escape: unknown log level '" << cl.log << "'\n" << kUsage;
    return 2;
  }
  return cl.headless ? runHeadless(cl) : runWindowed(cl);
}
