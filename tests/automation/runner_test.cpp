// Scripts played through the runner on a small demo board (tests/automation/demo): a button whose
// tap moves the board on, plays a sound, saves a count, arms a delay and starts a tween.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "automation/app.h"
#include "automation/inspector.h"
#include "automation/runner.h"
#include "automation/script.h"

namespace automation {
namespace {

// Keeps the tap count twice: in a field that lasts as long as the clip, and in a store that
// outlives it. The restart test tells the two apart.
class DemoBoard : public stage::Clip {
 public:
  DemoBoard(stage::Stage& s, const stage::SymbolDef* d, platform::Services& services) : Clip(s, d), services_(services) {
    expose("taps", [this] { return stage::Value(taps_); });
    // stop() holds the board on frame 1, so only a tap moves it on. The WaitUntilTimesOut case
    // relies on this.
    addFrameScript(1, [this] {
      stop();
      text("msg")->setText("ready");
      clip("btn")->on(stage::PointerEvent::Tap, "go", [this](stage::Event&) { go(); });
    });
  }

 private:
  void go() {
    ++taps_;
    gotoAndStop("moved");
    services_.sound.play("click");
    auto& store = services_.stores.open("DemoStore");
    store.set("taps", taps_);
    // The script compares disk.DemoStore right after the touch, with no wait between, so the save
    // is flushed within the tap.
    store.flush();
    // Passing this as the owner ends the timer with the clip; otherwise the callback could run on
    // a destroyed board.
    stage().setTimeout(500, [this] { gotoAndStop("done"); }, this);
    // Lasts 1000 ms against the delay's 500, so the box is still moving when the board reaches
    // "done". The box has to survive both frame changes, since a tween is dropped with its object.
    stage().tween(*child("box"), 1.0, stage::TweenTo{}.moveTo(300, 300), stage::Ease::Linear);
  }

  platform::Services& services_;
  int taps_ = 0;
};

AppOptions demoOptions() {
  AppOptions o;
  o.headless = true;
  o.contentDir = VORN_TEST_DIR "/automation/demo";
  // The factory holds services by reference, so they must outlive every use of the registry.
  o.extraClasses = [](stage::ClassRegistry& registry, platform::Services& services) {
    registry.add("DemoBoard", [&services](stage::Stage& s, const stage::SymbolDef* d) {
      return std::make_shared<DemoBoard>(s, d, services);
    });
  };
  return o;
}

class DemoRun : public testing::Test {
 protected:
  Outcome play(const std::string& text) {
    auto parsed = parseScript(text, "demo.play");
    // The streamed text is evaluated only when the check fails, so error is not dereferenced for a
    // script that parsed.
    EXPECT_TRUE(parsed.ok()) << parsed.error->text();
    // Code 2 keeps a script that does not parse from passing as the failed expectation, code 1,
    // that the DemoFailures cases look for.
    if (!parsed.ok()) return {2, parsed.error->text()};
    return runScript(app, *parsed.script);
  }

  App app{demoOptions()};
};

// The touch at time 0 arms the 500 ms delay: after 499 ms the board is still on frame 2, and one
// more millisecond brings frame 3. The box, moving linearly from 0 to 300 over 1000 ms, is then
// about halfway, so a 600 ms limit is enough and time ends at 1100 or less.
TEST_F(DemoRun, TapGotoDelayAndTween) {
  auto out = play(R"(
expect root.currentLabel == "start"
expect root/msg.text == "ready"
expect root/box.x == 0
expect hit root/btn
touch root/btn
expect root.currentLabel == "moved"
expect root.taps == 1
expect sound.last == "click"
expect sound.playing == ["click"]
expect store.DemoStore.taps == 1
expect disk.DemoStore.taps == 1
expect disk.DemoStore.keys == 1
wait 499
expect root.currentFrame == 2
expect sound.playing == []
expect root/box.x > 0
expect root/box.x < 300
wait 1
expect root.currentFrame == 3
expect root.totalFrames == 3
wait-until root/box.x == 300 600
expect time <= 1100
expect hit root/lid
)");
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// The tap is counted on release, not on press. The point 10 10 misses the button, while 150 125
// hits it even though the board has already left frame 1.
TEST_F(DemoRun, DownAndUpAreTheTwoHalvesOfATouch) {
  auto out = play(
      "down root/btn\n"
      "expect root.taps == 0\n"
      "up\n"
      "expect root.taps == 1\n"
      "touch-at 10 10\n"
      "expect root.taps == 1\n"
      "touch-at 150 125\n"
      "expect root.taps == 2\n");
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

struct Failing {
  const char* name;
  const char* script;
  const char* message;
};

class DemoFailures : public DemoRun, public testing::WithParamInterface<Failing> {};

// The whole message is compared, so a change of wording in the runner has to be matched in the
// table.
TEST_P(DemoFailures, StopAtTheFirstFailureWithFileLineAndActual) {
  auto out = play(GetParam().script);
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(out.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DemoFailures,
    testing::Values(
        Failing{"Expectation", "wait 10\n\nexpect root.currentFrame == 2\nexpect root.currentFrame == 3\n",
                "demo.play:3: expected root.currentFrame == 2, got 1"},
        Failing{"Text", "expect root/msg.text contains \"steady\"\n",
                "demo.play:1: expected root/msg.text contains \"steady\", got \"ready\""},
        Failing{"PathNamesNothing", "touch root/btn/knob\n",
                "demo.play:1: root/btn/knob names nothing: root/btn has no child knob"},
        Failing{"ReadThroughNothing", "expect root/lid.visible == true\n",
                "demo.play:1: root/lid names nothing: root has no child lid"},
        Failing{"NoShellNoGame", "expect game.score == 0\n",
                "demo.play:1: game names nothing: the root clip is not the shell"},
        Failing{"HitCovered", "touch root/btn\nwait 500\nexpect hit root/btn\n",
                "demo.play:3: expected hit root/btn, got root/lid"},
        Failing{"HitNothingUnderLooksThatTakeNoInput", "expect hit root/box\n",
                "demo.play:1: expected hit root/box, got nothing"},
        Failing{"WaitUntilTimesOut", "wait-until root.currentFrame == 3 200\n",
                "demo.play:1: expected root.currentFrame == 3, got 1 after 200 ms"}),
    [](const auto& info) { return std::string(info.param.name); });

// The board installs no handler for back, so that key quits; menu is tried first to show that it
// does not.
TEST_F(DemoRun, BackQuitsUnlessAHandlerPreventsIt) {
  auto out = play("key menu\nexpect app.quit == false\nkey back\nexpect app.quit == true\n");
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// Reading exists on a missing path is an answer, whereas reading visible on the same root/lid
// fails the script.
TEST_F(DemoRun, ExistsReadsFalseForAPathThatNamesNothing) {
  auto out = play("expect root/lid.exists == false\nexpect root/btn.exists == true\nexpect root/btn.takesInput == true\n");
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// Waiting 600 ms lets the delay fire first, so the restart has to bring the board back from frame
// 3. The new clip counts from 0 while the store still holds 1.
TEST_F(DemoRun, RestartKeepsTheDataFolderAndStartsAgainAtTimeZero) {
  auto out = play(
      "touch root/btn\n"
      "wait 600\n"
      "restart\n"
      "expect time == 0\n"
      "expect root.currentFrame == 1\n"
      "expect root.taps == 0\n"
      "expect store.DemoStore.taps == 1\n"
      "expect sound.last == none\n");
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// The load failure does not escape the App constructor; it surfaces as the outcome of runScript,
// with code 1, although the script itself is valid.
TEST(AppLaunch, BadContentGivesTheLoadersMessage) {
  auto dir = std::filesystem::temp_directory_path() / ("vorn-auto-bad-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "app.json") << R"({ "root": "Demo", "files": ["missing.json"] })";
  std::ofstream(dir / "sounds.json") << R"({ "sounds": {} })";
  AppOptions o = demoOptions();
  o.contentDir = dir;
  App app(o);
  auto parsed = parseScript("wait 1\n", "x.play");
  auto out = runScript(app, *parsed.script);
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_NE(out.message.find("missing.json"), std::string::npos) << out.message;
  EXPECT_FALSE(app.running());
  std::filesystem::remove_all(dir);
}

struct Comparison {
  stage::Value actual;
  Op op;
  stage::Value expected;
  bool holds;
};

class Holds : public testing::TestWithParam<Comparison> {};

TEST_P(Holds, ComparesAsValues) {
  const auto& c = GetParam();
  EXPECT_EQ(holds(c.actual, c.op, c.expected), c.holds)
      << stage::toString(c.actual) << " " << opText(c.op) << " " << stage::toString(c.expected);
}

// Integers and reals compare by number, also inside lists, but false is not 0 because a bool is no
// number. Text against a number has no order, so "1" < 2 does not hold. Contains looks for an
// entry in a list and for a substring in text, and is false on none.
INSTANTIATE_TEST_SUITE_P(
    Table, Holds,
    testing::Values(Comparison{7, Op::Eq, 7.0, true}, Comparison{2.5, Op::Lt, 3, true},
                    Comparison{3, Op::Ge, 3, true}, Comparison{stage::Value(), Op::Eq, stage::Value(), true},
                    Comparison{0, Op::Eq, stage::Value(), false}, Comparison{false, Op::Eq, 0, false},
                    Comparison{"a", Op::Lt, "b", true}, Comparison{"1", Op::Lt, 2, false},
                    Comparison{stage::List{"", 1, 2}, Op::Eq, stage::List{"", 1.0, 2}, true},
                    Comparison{stage::List{"", 1, 2}, Op::Ne, stage::List{"", 1}, true},
                    Comparison{stage::List{34, "open"}, Op::Contains, "open", true},
                    Comparison{stage::List{34, "open"}, Op::Contains, 35, false},
                    Comparison{"bgSound", Op::Contains, "Sound", true},
                    Comparison{stage::Value(), Op::Contains, "x", false}));

}  // namespace
}  // namespace automation
