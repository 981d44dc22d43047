/*
 * Checks the path from an SDL event to the stage and the app's lifecycle, and the loop that drives
 * both. Table tests cover the two plain steps: mapping window points to the stage, and key codes
 * to lifecycle keys. The Router fixture then sends hand-made events through one EventRouter and
 * compares a shared log of presses, taps, keys and activation changes, so their order counts as
 * much as their content. The last two tests open a window and run its loop, which ends when the
 * poll callback asks the lifecycle to quit; each run gets a lifecycle that has not quit yet.
 */
#include "frontend/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend_support.h"
#include "support/fake_ads.h"

namespace frontend {
namespace {

using namespace frontend::test;
using platform::Key;

// A window size, a point in that window, and the same point on the 800 x 480 stage.
struct FitCase {
  int windowW, windowH;
  double wx, wy;
  double sx, sy;
};

class ExactFit : public testing::TestWithParam<FitCase> {};

TEST_P(ExactFit, MapsWindowToStageAndBack) {
  const auto& c = GetParam();
  // Each axis has its own scale and there are no bars: in a 400 x 480 window x is multiplied by
  // 800/400 = 2 and y by 1, so (200, 240) lands on (400, 240).
  Fit fit = Fit::exact(800, 480, c.windowW, c.windowH);
  stage::Point p = fit.toStage(c.wx, c.wy);
  EXPECT_DOUBLE_EQ(p.x, c.sx);
  EXPECT_DOUBLE_EQ(p.y, c.sy);
  // The way back must return the starting point, so fractions have to survive: 1599 in a 1600 wide
  // window is 799.5 on the stage, and rounding it would break the trip.
  stage::Point back = fit.toOutput(p);
  EXPECT_DOUBLE_EQ(back.x, c.wx);
  EXPECT_DOUBLE_EQ(back.y, c.wy);
}

INSTANTIATE_TEST_SUITE_P(Windows, ExactFit,
                         testing::Values(FitCase{800, 480, 123, 45, 123, 45},         // same size
                                         FitCase{1600, 960, 800, 480, 400, 240},      // doubled
                                         FitCase{1600, 960, 1599, 0, 799.5, 0},       // right edge
                                         FitCase{400, 480, 200, 240, 400, 240},       // narrow: x stretched
                                         FitCase{400, 480, 100, 480, 200, 480},       // bottom edge
                                         FitCase{1000, 300, 250, 150, 200, 240}));    // wide and short

// An empty key means the code has no lifecycle key at all, which is different from Key::Other.
struct KeyCase {
  SDL_Keycode code;
  std::optional<Key> key;
};

class KeyMapping : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapping, MapsToLifecycleKey) { EXPECT_EQ(keyFor(GetParam().code), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(Keys, KeyMapping,
                         testing::Values(KeyCase{SDLK_ESCAPE, Key::Back}, KeyCase{SDLK_BACKSPACE, Key::Back},
                                         KeyCase{SDLK_AC_BACK, Key::Back}, KeyCase{SDLK_F1, Key::Menu},
                                         KeyCase{SDLK_MENU, Key::Menu}, KeyCase{SDLK_F3, Key::Search},
                                         KeyCase{SDLK_AC_SEARCH, Key::Search}, KeyCase{SDLK_a, Key::Other},
                                         KeyCase{SDLK_RETURN, Key::Other}, KeyCase{SDLK_F2, Key::Other},
                                         KeyCase{SDLK_LSHIFT, std::nullopt}, KeyCase{SDLK_RALT, std::nullopt}));

// Position is in window pixels. `which` is the mouse id, which SDL sets to SDL_TOUCH_MOUSEID on
// mouse events it makes from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, so 0.25, 0.5 in an 800 x 480 window is
// pixel 200, 240. Touch id 1 stands for an ordinary touch device.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event keyDown(SDL_Keycode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  return e;
}

SDL_Event windowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  return e;
}

// An 800 x 480 stage whose root takes input everywhere and records what reaches it.
class Router : public testing::Test {
 protected:
  Router() : stage_(lib_, registry_) {
    stage::Look area = rect(0, 0, 800, 480, {0, 0, 0, 255});
    // Makes the area answer the hit test, so that presses reach the root's listeners.
    area.hittable = true;
    add(lib_, clip("Root", {area}));
    stage_.start("Root");
    auto record = [this](stage::Event& e) {
      log_.push_back((e.kind == stage::PointerEvent::Press ? "press " : "tap ") + std::to_string(int(e.stagePos.x)) +
                     "," + std::to_string(int(e.stagePos.y)));
    };
    stage_.root()->on(stage::PointerEvent::Press, "record", record);
    stage_.root()->on(stage::PointerEvent::Tap, "record", record);
    life_.onActivate([this] { log_.push_back("activate"); });
    // Reads the quit flag at the moment of the callback, so the log shows whether deactivation
    // came before or after the quit request.
    life_.onDeactivate([this] { log_.push_back(life_.quitRequested() ? "deactivate after quit" : "deactivate"); });
    life_.onKey([this](platform::KeyEvent& k) {
      log_.push_back("key " + std::to_string(int(k.key)));
      // On by default, so a test can send Back without closing the app.
      if (preventKeys_) k.preventDefault();
    });
  }

  void send(const SDL_Event& e, int w = 800, int h = 480) { router_.handle(e, w, h, stage_, life_); }

  stage::Library lib_;
  stage::ClassRegistry registry_;
  stage::Stage stage_;
  platform::Lifecycle life_;
  EventRouter router_;
  bool preventKeys_ = true;
  std::vector<std::string> log_;
};

TEST_F(Router, MouseIsMappedThroughTheFit) {
  send(mouse(SDL_MOUSEBUTTONDOWN, 800, 480), 1600, 960);
  send(mouse(SDL_MOUSEBUTTONUP, 800, 480), 1600, 960);
  // Only x is stretched in this window: 200 * 800/400 = 400, while y stays 120.
  send(mouse(SDL_MOUSEBUTTONDOWN, 200, 120), 400, 480);
  send(mouse(SDL_MOUSEBUTTONUP, 200, 120), 400, 480);
  // The right button adds nothing to the log.
  send(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  EXPECT_EQ(log_, (std::vector<std::string>{"press 400,240", "tap 400,240", "press 400,120", "tap 400,120"}));
}

TEST_F(Router, OneTouchIsOnePress) {
  send(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  send(mouse(SDL_MOUSEBUTTONDOWN, 200, 240, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
  send(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));                     // a second finger
  send(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  send(mouse(SDL_MOUSEBUTTONUP, 200, 240, SDL_TOUCH_MOUSEID));
  send(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  // A new finger id with no other finger down, so only its touch id can be the reason it is
  // dropped.
  SDL_Event fromMouse = finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
  fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;  // a touch SDL makes from the mouse
  send(fromMouse);
  EXPECT_EQ(log_, (std::vector<std::string>{"press 200,240", "tap 200,240"}));
}

TEST_F(Router, KeysReachTheLifecycle) {
  send(keyDown(SDLK_ESCAPE));
  send(keyDown(SDLK_F1));
  send(keyDown(SDLK_F3));
  send(keyDown(SDLK_q));
  send(keyDown(SDLK_LCTRL));
  // The held key is sent again with the repeat flag set; "key 3" must still appear only once. Left
  // Ctrl before it has no lifecycle key and logs nothing.
  SDL_Event repeat = keyDown(SDLK_q);
  repeat.key.repeat = 1;
  send(repeat);
  EXPECT_EQ(log_, (std::vector<std::string>{"key 0", "key 1", "key 2", "key 3"}));
  EXPECT_FALSE(life_.quitRequested());
}

TEST_F(Router, BackNotPreventedClosesTheApp) {
  preventKeys_ = false;
  send(keyDown(SDLK_F1));
  EXPECT_FALSE(life_.quitRequested());
  send(keyDown(SDLK_BACKSPACE));
  // The key is offered first and deactivation follows because nobody prevented it. Plain
  // "deactivate" shows that quitting was not yet requested at that point. Menu, also not
  // prevented, closes nothing.
  EXPECT_EQ(log_, (std::vector<std::string>{"key 1", "key 0", "deactivate"}));
  EXPECT_TRUE(life_.quitRequested());
}

TEST_F(Router, WindowFocusAndMinimiseAreActivation) {
  send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // a repeat: dropped
  send(windowEvent(SDL_WINDOWEVENT_RESTORED));
  send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(log_, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate"}));
  EXPECT_FALSE(life_.quitRequested());
}

TEST_F(Router, ClosingDeactivatesBeforeQuitting) {
  // Pass 0 closes the window, pass 1 sends the application-wide quit; both must behave alike.
  for (Uint32 kind : {0u, 1u}) {
    SDL_Event e = kind == 0 ? windowEvent(SDL_WINDOWEVENT_CLOSE) : SDL_Event{};
    if (kind == 1) e.type = SDL_QUIT;
    platform::Lifecycle life;
    // Starts true so that the later check also fails if the callback never ran.
    bool quitSeen = true;
    life.onDeactivate([&] { quitSeen = life.quitRequested(); });
    router_.handle(e, 800, 480, stage_, life);
    EXPECT_FALSE(quitSeen) << kind;
    EXPECT_TRUE(life.quitRequested()) << kind;
  }
}

// The dummy video driver gives a real window and renderer with no display.
TEST_F(Router, WindowRunsUntilQuitAndClosesOnQuitEvent) {
  useDummyVideo();
  auto window = Window::open();
  ASSERT_TRUE(window);
  int w = 0, h = 0;
  SDL_GetWindowSize(window->sdlWindow(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 480);
  EXPECT_STREQ(SDL_GetWindowTitle(window->sdlWindow()), "Vorn Escape");

  test_support::FixedAds ads(/*bannerUp=*/true);
  std::vector<std::int64_t> polls;
  // The callback quits on the third poll, and the run must end without a fourth.
  EXPECT_EQ(window->run(stage_, life_, ads, [&](std::int64_t now) {
    polls.push_back(now);
    if (polls.size() == 3) life_.quit();
  }), 0);
  ASSERT_EQ(polls.size(), 3u);
  EXPECT_LE(polls.front(), polls.back());
  // Three polls have two gaps between them, each allowed 250 ms plus 100 ms of slack, so 700 ms in
  // all.
  EXPECT_LE(polls.back() - polls.front(), 2 * (250 + 100)) << "polled at least every quarter second";

  platform::Lifecycle closing;
  bool deactivated = false;
  closing.onDeactivate([&] { deactivated = true; });
  // Queued before the run starts, so the loop must handle it ahead of its first poll; that is why
  // no poll is expected below.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  int pollsAfter = 0;
  EXPECT_EQ(window->run(stage_, closing, ads, [&](std::int64_t) { ++pollsAfter; }), 0);
  EXPECT_TRUE(deactivated);
  EXPECT_EQ(pollsAfter, 0);
}

// The window draws a frame when something drawn changed and rests otherwise.
TEST_F(Router, WindowDrawsOnlyWhenSomethingChanged) {
  useDummyVideo();
  auto window = Window::open();
  ASSERT_TRUE(window);
  test_support::FixedAds ads(/*bannerUp=*/false);
  // Runs the window for about `ms`, counted from the first poll, and returns how many frames that
  // run drew. A start of -1 means no poll has come yet. The lifecycle is local because one that
  // has quit would end the next run.
  auto runFor = [&](stage::Ms ms) {
    stage::Ms start = -1;
    std::uint64_t before = window->framesDrawn();
    platform::Lifecycle life;
    window->run(stage_, life, ads, [&](std::int64_t now) {
      if (start < 0) start = now;
      if (now - start >= ms) life.quit();
    });
    return window->framesDrawn() - before;
  };
  EXPECT_EQ(runFor(600), 1u) << "a still stage: the first frame only";
  // Due 100 ms on, well inside the 400 ms run, so the change gets a frame of its own.
  stage_.setTimeout(100, [&] { stage_.root()->setAlpha(0.5); });
  stage_.setInterval(50, [] {});  // a timer that changes nothing draws nothing
  EXPECT_EQ(runFor(400), 2u) << "the first frame and the change";
  stage_.tween(*stage_.root(), 0.3, stage::TweenTo{}.scale(2), stage::Ease::Linear);
  std::uint64_t moving = runFor(500);
  EXPECT_GE(moving, 5u) << "a frame per tick while the tween runs";
  // The bound is the first frame, the ticks in 300 ms and two spare: at 30 frames a second, 1 + 9
  // + 2 = 12. The run goes on for 200 ms after the tween, so drawing that did not stop would
  // exceed it.
  EXPECT_LE(moving, 1 + 300 * stage_.app().fps / 1000 + 2) << "and none after it";
}

}  // namespace
}  // namespace frontend
