// Saves as a player meets them, through the whole app: a store file held at start-up, saves that
// cannot be written, the autosave, and the signals that end a window.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "automation/app.h"
#include "automation/runner.h"
#include "automation/script.h"
#include "platform/sqlite_stores.h"
#include "platform/test_support.h"
#include "shell/running_game.h"
#include "support/store_testing.h"

namespace automation {
namespace {

namespace fs = std::filesystem;
using platform_test::LogCapture;
using platform_test::TempDir;
using store_testing::HeldFile;

// From the start to game 1's room page.
constexpr const char* kToTheRoom = R"(
wait 7500
touch root/play_btn
wait 300
touch root/next_btns
wait 300
touch root/lmc/m1
wait 200
)";

// Plays game 1 from the room page until its first scene, then the leave dialog.
constexpr const char* kPlayThenLeaveDialog = R"(
touch game/play_btn
expect game.currentLabel == "main"
wait 1100
touch game/hm_btn
expect root/HomeMc.visible == true
)";

Outcome play(App& app, const std::string& text) {
  auto parsed = parseScript(text, "saves.play");
  EXPECT_TRUE(parsed.ok()) << parsed.error->text();
  if (!parsed.ok()) return {2, parsed.error->text()};
  return runScript(app, *parsed.script);
}

AppOptions on(const fs::path& dataDir) {
  AppOptions o;
  o.dataDir = dataDir;
  return o;
}

// A run of game 1 saved by going to the background.
void saveARun(const fs::path& dataDir) {
  App app(on(dataDir));
  auto out = play(app, std::string(kToTheRoom) + "touch game/play_btn\ndeactivate\nexpect disk.VornEscape1.keys == 102\n");
  ASSERT_EQ(out.exitCode, 0) << out.message;
}

TEST(Saves, AFileHeldAtStartUpStillOffersTheSavedRun) {
  TempDir dir;
  saveARun(dir.path());
  HeldFile held(dir.path() / platform::SqliteStores::kFileName);
  AppOptions o = on(dir.path());
  // Runs once the stores have tried to read the file: the other program lets go of it then.
  o.extraClasses = [&held](stage::ClassRegistry&, platform::Services& services) {
    EXPECT_EQ(services.stores.saveProblem(), "another program is using the save file");
    held.release();
  };
  App app(std::move(o));
  auto out = play(app, std::string(kToTheRoom) + R"(
expect game/loadbtn.currentFrame == 1
expect game/saveNote.text == ""
expect store.VornEscape1.keys == 102
)");
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// The room page, the leave dialog and the exit dialog say when progress cannot be saved, and why;
// "Your progress is saved." and "Any room you are playing is saved." show only while it can be.
TEST(Saves, TheRoomAndTheDialogsTellWhenProgressCannotBeSaved) {
  TempDir dir;
  store_testing::writeFile(dir.path() / "file", "x");
  struct Case {
    const char* name;
    fs::path dataDir;
    const char* roomNote;
    const char* dialogNote;
    const char* exitNote;
  };
  const Case cases[] = {
      {"a folder that works", dir.path() / "data", "", "Your progress is saved.", "Any room you are playing is saved."},
      {"a file in place of the folder", dir.path() / "file",
       "Progress cannot be saved: a file is in the way of the save folder.",
       "Progress cannot be saved: a file is in the way of the save folder.",
       "Progress cannot be saved: a file is in the way of the save folder."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    App app(on(c.dataDir));
    auto out = play(app, std::string(kToTheRoom) + "expect game/saveNote.text == \"" + c.roomNote + "\"\n" +
                             kPlayThenLeaveDialog + "expect root/HomeMc/saveNote.text == \"" + c.dialogNote + "\"\n" +
                             "touch root/HomeMc/hmeyes_Btn\nkey back\nexpect root/ext_level/saveNote.text == \"" +
                             c.exitNote + "\"\ntouch root/ext_level/exNo\n");
    EXPECT_EQ(out.exitCode, 0) << out.message;
    if (*c.roomNote) EXPECT_NE(log.text().find(c.dataDir.string()), std::string::npos) << log.text();
  }
}

// Every interval of play saves the run under way, as going to the background does; with no
// interval asked for, a headless run saves only on its explicit events.
TEST(Saves, TheRunningGameIsAutosavedEveryInterval) {
  TempDir dir;
  AppOptions o = on(dir.path());
  o.autosaveMs = 5000;
  App app(std::move(o));
  auto out = play(app, std::string(kToTheRoom) + R"(
wait 5000
expect disk.VornEscape1.keys == 0
touch game/play_btn
touch game/Right_btn
wait 5100
expect disk.VornEscape1.keys == 102
expect disk.VornEscape1.lastFrame == 5
touch game/Right_btn
wait 5000
expect disk.VornEscape1.lastFrame == 6
)");
  EXPECT_EQ(out.exitCode, 0) << out.message;

  App plain(on(dir.path() / "plain"));
  out = play(plain, std::string(kToTheRoom) + "touch game/play_btn\nwait 60000\nexpect disk.VornEscape1.keys == 0\n");
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// The binary, started with a file-size limit or ended by a signal.
class SavesCli : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fs::exists(VORN_BINARY)) << VORN_BINARY; }

  // Starts the binary with `args` and the environment DISPLAY unset; output goes to `log`.
  pid_t start(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
              std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (fileSizeLimit) {
      rlimit lim{*fileSizeLimit, *fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &lim);
    }
    unsetenv("DISPLAY");
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    FILE* out = freopen(log().c_str(), "w", stdout);
    if (!out || dup2(fileno(stdout), 2) < 0) _exit(99);
    std::vector<char*> argv{const_cast<char*>(VORN_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(VORN_BINARY, argv.data());
    _exit(98);
  }
  // The exit status, or 128 + the signal that ended it.
  static int wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  fs::path log() const { return dir.path() / "out.log"; }
  std::string output() const { return store_testing::readFile(log()); }
  TempDir dir;
};

// A save past the limit fails like any other failed save: the run goes on and is told.
TEST_F(SavesCli, AFileSizeLimitFailsTheSaveWithoutEndingTheApp) {
  const fs::path script = dir.path() / "t.play";
  store_testing::writeFile(script, std::string(kToTheRoom) + kPlayThenLeaveDialog + R"(
touch root/HomeMc/hmeno_Btn
deactivate
activate
expect disk.VornEscape1.keys == 0
touch game/hm_btn
expect root/HomeMc/saveNote.text == "Progress cannot be saved: the file size limit is reached."
)");
  const fs::path data = dir.path() / "data";
  pid_t pid = start({"--headless", "--script", script.string(), "--data-dir", data.string()}, {}, 2048);
  EXPECT_EQ(wait(pid), 0) << output();
  EXPECT_NE(output().find((data / platform::SqliteStores::kFileName).string()), std::string::npos) << output();
}

// With an interval on the command line, a headless run autosaves too.
TEST_F(SavesCli, TheAutosaveIntervalIsACommandLineSetting) {
  const fs::path script = dir.path() / "t.play";
  store_testing::writeFile(script, std::string(kToTheRoom) + "touch game/play_btn\nwait 1100\n"
                                                             "expect disk.VornEscape1.keys == 102\n");
  EXPECT_EQ(wait(start({"--headless", "--script", script.string(), "--autosave", "1000"})), 0) << output();
  EXPECT_EQ(wait(start({"--headless", "--script", script.string()})), 1) << output();
  EXPECT_EQ(wait(start({"--headless", "--script", script.string(), "--autosave", "soon"})), 2) << output();
}

// The window (on SDL's dummy video driver) ends cleanly on a hang-up as on a terminate: it quits
// through its own close, which saves a running game.
TEST_F(SavesCli, HangUpAndTerminateQuitTheWindowCleanly) {
  for (int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(strsignal(sig));
    const fs::path data = dir.path() / ("data" + std::to_string(sig));
    pid_t pid = start({"--data-dir", data.string()}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    // The data folder is made when the app launches, after the window has set up its signals.
    for (int i = 0; i < 500 && !fs::exists(data); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(data)) << output();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, sig);
    EXPECT_EQ(wait(pid), 0) << output();
  }
}

// Two runs alive in one process: a game saves into its own run's store, whichever run launched last.
TEST(Saves, EachRunSavesIntoItsOwnStore) {
  AppOptions o;
  o.headless = true;
  App first(o), second(o);  // each in a temporary folder of its own
  const std::string intoScene2 = std::string(kToTheRoom) + "touch game/play_btn\ntouch game/Right_btn\n";
  ASSERT_EQ(play(first, intoScene2).exitCode, 0);
  ASSERT_EQ(play(second, intoScene2).exitCode, 0);

  auto* host = dynamic_cast<shell::ShellHost*>(first.stage().root());
  ASSERT_TRUE(host && host->runningGame());
  host->runningGame()->saveFun();
  EXPECT_TRUE(first.services().stores.onDisk("VornEscape1", "lastFrame").has_value());
  EXPECT_FALSE(second.services().stores.onDisk("VornEscape1", "lastFrame").has_value());
}

// Two runs alive in one process have a game record each: a pickup taken in one is not taken in the
// other, and the other's Play resets only its own record.
TEST(Runs, TwoRunsShareNoGameRecord) {
  AppOptions o;
  o.headless = true;
  App first(o), second(o);
  const std::string intoScene1 = std::string(kToTheRoom) + "touch game/play_btn\nwait 500\n";
  ASSERT_EQ(play(first, intoScene1 + "touch game/dor1/dor/p5/pt1\nwait 1700\n"
                                     "expect MyVar1.stone1_taken == true\nexpect MyVar1.array == [5]\n")
                .exitCode,
            0);
  ASSERT_EQ(play(second, intoScene1 + "expect MyVar1.stone1_taken == false\nexpect MyVar1.array == []\n").exitCode, 0);
  EXPECT_TRUE(first.records().v1.stone1_taken);
  EXPECT_EQ(first.records().v1.array, controller::IntList{5});
  EXPECT_FALSE(second.records().v1.stone1_taken);
}

}  // namespace
}  // namespace automation
