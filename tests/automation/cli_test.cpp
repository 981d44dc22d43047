// The command line of the real binary: exit status and the first line it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Ran {
  // Stays -1 when the pipe cannot be opened, a value no normal exit gives.
  int status = -1;
  std::string output;  // standard output and standard error together
};

// The command goes through a shell, which splits args, so callers quote their own paths. DISPLAY
// is removed from the environment, so the result does not depend on a desktop session.
Ran runBinary(const std::string& args) {
  std::string cmd = "env -u DISPLAY '" VORN_BINARY "' " + args + " 2>&1";
  Ran r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) r.output += buf;
  // Closed only after reading to the end, so the child can finish writing. pclose returns a wait
  // status, from which the exit code has to be unpacked.
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

struct CliCase {
  const char* name;
  const char* script;  // written to a file and passed with --headless --script, when not empty
  const char* args;    // further arguments
  int status;
  const char* output;  // a part of the output
};

class CliDir : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(VORN_BINARY)) << "build the vorn-escape target first: " << VORN_BINARY;
    // The process id keeps test processes running at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("vorn-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

class Cli : public CliDir, public testing::WithParamInterface<CliCase> {};

TEST_P(Cli, ExitsWithItsStatusAndSaysWhy) {
  const auto& c = GetParam();
  std::string args = c.args;
  if (*c.script) {
    auto file = dir_ / "t.play";
    std::ofstream(file) << c.script;
    args = "--headless --script '" + file.string() + "' " + args;
  }
  // Replaces each $DIR, four characters long, with the test's folder, which the static case table
  // cannot know. The search restarts from the beginning, so a folder path containing $DIR itself
  // would loop forever.
  for (std::string::size_type at; (at = args.find("$DIR")) != std::string::npos;) args.replace(at, 4, dir_.string());
  Ran r = runBinary(args);
  EXPECT_EQ(r.status, c.status) << r.output;
  EXPECT_NE(r.output.find(c.output), std::string::npos) << r.output;
}

// Status 2 covers bad options and scripts that cannot be read or parsed; status 1 is a script that
// ran and failed an expectation.
INSTANTIATE_TEST_SUITE_P(
    Table, Cli,
    testing::Values(
        CliCase{"Version", "", "--version", 0, "vorn-escape " VORN_VERSION},
        CliCase{"Help", "", "--help", 0, "--headless --script FILE"},
        CliCase{"UnknownOption", "", "--fast", 2, "unknown option '--fast'"},
        CliCase{"HeadlessWithoutScript", "", "--headless", 2, "--headless needs --script FILE"},
        CliCase{"MissingScript", "", "--headless --script $DIR/none.play", 2, "none.play: cannot read the script"},
        CliCase{"ScriptThatDoesNotParse", "wait 1\nwait soon\n", "", 2, "t.play:2: bad MS 'soon'"},
        CliCase{"FailingExpectation", "wait 10\nexpect root.currentFrame == 3\n", "", 1,
                "t.play:2: expected root.currentFrame == 3, got 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliDir, ScreenshotsLandInTheirFolders) {
  std::ofstream(dir_ / "t.play") << "screenshot start\n";
  Ran r = runBinary("--headless --script '" + (dir_ / "t.play").string() + "' --screenshots '" + dir_.string() +
                    "' --screenshot '" + (dir_ / "final.png").string() + "'");
  // Fatal on failure, because file_size throws for a file that was never written.
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_GT(std::filesystem::file_size(dir_ / "start.png"), 0u);
  EXPECT_GT(std::filesystem::file_size(dir_ / "final.png"), 0u);
}

}  // namespace
