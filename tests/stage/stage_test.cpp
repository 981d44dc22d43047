// The runtime's ordering rules, on small symbols built in code.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/stage.h"

using namespace stage;

namespace {

// The rectangle is in the local coordinates of the clip that shows it, so a clip's position, scale
// and rotation move its hit area too. With hit set to false the look is still listed in
// currentLooks() but takes no pointer input.
Look box(double x, double y, double w, double h, bool hit = true) {
  Look l;
  l.kind = Look::Kind::Rect;
  l.x = x; l.y = y; l.w = w; l.h = h;
  l.hittable = hit;
  return l;
}

// Both first and last are inclusive and count from 1: a placement of 2, 2 exists on frame 2 alone,
// and one of 1, 2 is gone on frame 3.
Placement place(std::string name, std::string symbol, int first, int last, double x = 0, double y = 0) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.first = first;
  p.last = last;
  p.at.x = x;
  p.at.y = y;
  return p;
}

// The order of children is also their drawing order, later ones on top. cls selects the factory
// registered under that name; without one the instance is still a plain Clip, which the tests that
// need no journal rely on.
SymbolDef symbol(std::string name, int frames, std::vector<Placement> children = {}, std::string cls = {}) {
  SymbolDef d;
  d.name = name;
  d.frames = frames;
  d.children = std::move(children);
  d.className = std::move(cls);
  return d;
}

// A clip that logs its frame scripts into a shared journal; scripts per test are attached through
// `hooks` keyed by "name:frame".
struct Journal {
  // Entries are instance names with a frame, such as "leaf:1", in the order the scripts began.
  std::vector<std::string> lines;
  std::map<std::string, std::function<void(Clip&)>> hooks;
};

class Logger : public Clip {
 public:
  // The journal is held by reference, so it has to outlive the clips that write to it.
  Logger(Stage& s, const SymbolDef* d, Journal& j) : Clip(s, d), j_(j) {
    for (int f = 1; f <= totalFrames(); ++f) {
      addFrameScript(f, [this, f] {
        // name() is read when the script runs, not when it is added, so the key carries the
        // instance name from the placement. Two instances of one symbol therefore log, and can be
        // hooked, separately.
        std::string key = name() + ":" + std::to_string(f);
        // The line goes in before the hook runs. When a hook moves a clip and so starts further
        // scripts, their lines follow the line of the script that caused them.
        j_.lines.push_back(key);
        // Looking up with find leaves hooks unchanged for frames without one; operator[] would
        // insert an empty std::function, and calling that throws.
        auto it = j_.hooks.find(key);
        if (it != j_.hooks.end()) it->second(*this);
      });
    }
  }

 private:
  Journal& j_;
};

// The order of members matters. They are destroyed in reverse, so the stage and its clips go
// before the journal that the Loggers refer to.
struct Fixture {
  Library lib;
  ClassRegistry reg;
  Journal journal;
  std::unique_ptr<Stage> stage;

  Fixture() {
    // The factory captures this to reach the journal, so a Fixture has to stay where it was built
    // and must not be copied or moved.
    reg.add("Logger", [this](Stage& s, const SymbolDef* d) { return std::make_shared<Logger>(s, d, journal); });
  }
  // A symbol added under a name already in the library replaces the earlier one.
  void add(SymbolDef d) { lib.symbols[d.name] = std::move(d); }
  // The tests fill the library and set any hooks for first frames before this call, since the root
  // is built from its symbol here. A second call would replace the stage and leave earlier Clip
  // pointers dangling.
  Clip& start() {
    stage = std::make_unique<Stage>(lib, reg);
    return stage->start("Root");
  }
  // Walks down from the root by instance name, one clip per step. A missing step gives nullptr, so
  // a test can check that a clip is gone; an empty path gives the root itself. The stage must have
  // been started.
  Clip* at(std::initializer_list<const char*> path) {
    Clip* c = stage->root();
    for (const char* p : path) {
      if (!c) return nullptr;
      c = c->clip(p);
    }
    return c;
  }
};

}  // namespace

TEST(Timeline, GotoRunsFrameScriptThenChildrenFirstFramesParentsFirst) {
  Fixture f;
  f.add(symbol("Leaf", 2, {}, "Logger"));
  f.add(symbol("Mid", 2, {place("leaf", "Leaf", 1, 2)}, "Logger"));
  f.add(symbol("Root", 3, {place("a", "Mid", 2, 3), place("b", "Leaf", 2, 2)}, "Logger"));
  Clip& root = f.start();
  // Drops what the start itself logged, so that the expectation covers the one move to frame 2.
  f.journal.lines.clear();
  root.gotoAndStop(2);
  // The frame's own script, then the new children pre-order: a, a's leaf, b.
  EXPECT_EQ(f.journal.lines, (std::vector<std::string>{"Root:2", "a:1", "leaf:1", "b:1"}));
}

TEST(Timeline, ChildrenExistWhenTheFrameScriptRuns) {
  Fixture f;
  f.add(symbol("Leaf", 1, {}, "Logger"));
  f.add(symbol("Root", 2, {place("kid", "Leaf", 2, 2)}, "Logger"));
  bool seen = false;
  // The hook is the frame's own script, so what it sees is the state between building the children
  // and running their first-frame scripts.
  f.journal.hooks["Root:2"] = [&](Clip& c) { seen = c.child("kid") != nullptr; };
  f.start().gotoAndStop(2);
  EXPECT_TRUE(seen);
}

TEST(Timeline, SameFrameAgainRunsNothingAndUnknownLabelStays) {
  Fixture f;
  SymbolDef root = symbol("Root", 3, {}, "Logger");
  // A label is another name for a frame number, so going to "two" and then to 2 is a move to the
  // frame already shown.
  root.labels = {{"two", 2}};
  f.add(root);
  Clip& r = f.start();
  r.gotoAndStop("two");
  f.journal.lines.clear();
  r.gotoAndStop(2);
  r.gotoAndStop("nowhere");
  EXPECT_TRUE(f.journal.lines.empty());
  EXPECT_EQ(r.currentFrame(), 2);
  EXPECT_EQ(r.currentLabel(), "two");
}

TEST(Timeline, PersistingChildKeepsItsInstanceAndFreshOnReentry) {
  Fixture f;
  f.add(symbol("Leaf", 3, {}, "Logger"));
  f.add(symbol("Root", 3, {place("keep", "Leaf", 1, 2), place("fresh", "Leaf", 2, 2)}, "Logger"));
  Clip& r = f.start();
  Clip* keep = r.clip("keep");
  // Frame 3 marks this instance: had the move of the root rebuilt the child, it would be back on
  // frame 1.
  keep->gotoAndStop(3);
  r.gotoAndStop(2);
  EXPECT_EQ(r.clip("keep"), keep);
  EXPECT_EQ(keep->currentFrame(), 3);
  Clip* fresh = r.clip("fresh");
  fresh->gotoAndStop(3);
  r.gotoAndStop(3);
  EXPECT_EQ(r.clip("fresh"), nullptr);
  EXPECT_EQ(r.clip("keep"), nullptr);
  r.gotoAndStop(2);
  ASSERT_NE(r.clip("fresh"), nullptr);
  // The new instance is recognised by its frame, not its address, because a new allocation may
  // reuse the address of the old one. The old pointers dangle from frame 3 on and are not used
  // again.
  EXPECT_EQ(r.clip("fresh")->currentFrame(), 1);
}

TEST(Timeline, GotoInsideGotoAndScriptRemovingItsOwnClip) {
  Fixture f;
  f.add(symbol("Leaf", 2, {}, "Logger"));
  f.add(symbol("Root", 3, {place("kid", "Leaf", 2, 2)}, "Logger"));
  // The child's first-frame script sends its parent on to frame 3, which removes the child
  // while its own script still runs; the child's second script line must not run.
  f.journal.hooks["kid:1"] = [&](Clip& kid) {
    kid.parent()->gotoAndStop(3);
    kid.gotoAndStop(2);  // a call on a removed clip does nothing
  };
  Clip& r = f.start();
  f.journal.lines.clear();
  r.gotoAndStop(2);
  EXPECT_EQ(r.currentFrame(), 3);
  // Root:3 comes after kid:1 because the inner move runs while the child's script is still on the
  // stack. Had the call on the removed clip taken effect, the list would also hold kid:2.
  EXPECT_EQ(f.journal.lines, (std::vector<std::string>{"Root:2", "kid:1", "Root:3"}));
  EXPECT_EQ(r.child("kid"), nullptr);
}

TEST(Timeline, QueuedFirstFrameScriptSkippedWhenClipWasMovedFirst) {
  Fixture f;
  f.add(symbol("Leaf", 3, {}, "Logger"));
  f.add(symbol("Root", 2, {place("kid", "Leaf", 2, 2)}, "Logger"));
  // The root's script runs while the child's frame 1 script is still queued. Moving the child to
  // frame 3 runs kid:3 at once, and the queued kid:1 is then dropped because the child has left
  // that frame.
  f.journal.hooks["Root:2"] = [](Clip& r) { r.clip("kid")->gotoAndStop(3); };
  Clip& r = f.start();
  f.journal.lines.clear();
  r.gotoAndStop(2);
  EXPECT_EQ(f.journal.lines, (std::vector<std::string>{"Root:2", "kid:3"}));
}

TEST(Timeline, PlaybackAdvancesOneFramePerTickAndStops) {
  Fixture f;
  f.add(symbol("Root", 5, {}, "Logger"));
  f.journal.hooks["Root:4"] = [](Clip& c) { c.stop(); };
  Clip& r = f.start();
  r.gotoAndPlay(2);
  f.stage->advance(34);  // one tick at 30 fps
  EXPECT_EQ(r.currentFrame(), 3);
  // One second holds about 30 ticks, far more than the five frames, so resting on frame 4 shows
  // that stop() called from a frame script ends playback there.
  f.stage->advance(1000);
  EXPECT_EQ(r.currentFrame(), 4);
  EXPECT_FALSE(r.playing());
}

TEST(Timeline, NextFrameStaysOnTheLastFrameAndMotionInterpolates) {
  Fixture f;
  Placement bar = place("bar", "Leaf", 1, 5, 0, 10);
  // Copying the start first keeps y at 10, so the motion changes x alone: from 0 on frame 1 to 100
  // on frame 5.
  bar.to = bar.at;
  bar.to->x = 100;
  f.add(symbol("Leaf", 1));
  f.add(symbol("Root", 5, {bar}));
  Clip& r = f.start();
  // Four of the six steps reach frame 5 from frame 1; the other two must neither wrap to the start
  // nor run past the end.
  for (int i = 0; i < 6; ++i) r.nextFrame();
  EXPECT_EQ(r.currentFrame(), 5);
  EXPECT_DOUBLE_EQ(r.child("bar")->x(), 100);
  r.gotoAndStop(2);
  // Frame 2 is one of four steps along the motion, so x is 100 * 1/4 = 25. Frame 3 would give 50,
  // which is why the 7 seen there proves that the written value held.
  EXPECT_DOUBLE_EQ(r.child("bar")->x(), 25);
  r.child("bar")->setX(7);  // code's write wins over the motion from now on
  r.gotoAndStop(3);
  EXPECT_DOUBLE_EQ(r.child("bar")->x(), 7);
}

// The range is above -180 up to and including 180. So 210 becomes 210 - 360 = -150, 540 becomes
// 180, and -180 is written as 180, leaving one value for each direction.
TEST(Display, RotationIsNormalisedOnEveryWrite) {
  struct Case { double in, out; };
  for (Case c : {Case{270, -90}, Case{180, 180}, Case{-180, 180}, Case{210, -150}, Case{360, 0}, Case{-270, 90}, Case{540, 180}}) {
    Fixture f;
    f.add(symbol("Root", 1));
    Clip& r = f.start();
    r.setRotation(c.in);
    EXPECT_DOUBLE_EQ(r.rotation(), c.out) << c.in;
  }
}

TEST(Display, LocalAndStageCoordinatesRoundTrip) {
  Fixture f;
  f.add(symbol("Leaf", 1));
  f.add(symbol("Root", 1, {place("kid", "Leaf", 1, 1, 100, 50)}));
  Clip& r = f.start();
  DisplayObject* kid = r.child("kid");
  kid->setRotation(90);
  kid->setScale(2);
  // Scale comes first, then rotation, then position: (10, 0) becomes (20, 0), turns to (0, 20),
  // and lands at (100, 70). The comparison allows a tiny error because the cosine of 90 degrees is
  // not exactly zero in floating point.
  Point s = kid->localToStage({10, 0});
  EXPECT_NEAR(s.x, 100, 1e-9);
  EXPECT_NEAR(s.y, 70, 1e-9);
  Point back = kid->stageToLocal(s);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(Display, ChildOrderOperations) {
  Fixture f;
  f.add(symbol("Leaf", 1));
  f.add(symbol("Root", 1, {place("a", "Leaf", 1, 1), place("b", "Leaf", 1, 1), place("c", "Leaf", 1, 1)}));
  Clip& r = f.start();
  DisplayObject* a = r.child("a");
  r.setChildIndex(*a, r.numChildren() - 1);
  EXPECT_EQ(r.childIndex(*a), 2);
  // Moving a child shifts the others down: a, b, c becomes b, c, a. Swapping a with the last child
  // would give c, b, a and put c here.
  EXPECT_EQ(r.childAt(0)->name(), "b");
  r.setChildIndex(*a, 0);
  EXPECT_EQ(r.childAt(0)->name(), "a");
}

// ---- events ----

namespace {
// Two buttons of the same size lie on each other, "over" on top, and cover (100, 100) to (200,
// 200) on the stage. The tests press at (150, 150), in the middle of both. The constructor starts
// the stage, so clips can be looked up at once.
struct EventFixture : Fixture {
  EventFixture() {
    SymbolDef button = symbol("Button", 2);
    button.looks.push_back({1, 1, {box(0, 0, 100, 100)}});  // frame 2 has no hit area
    add(button);
    SymbolDef panel = symbol("Panel", 1, {place("under", "Button", 1, 1, 0, 0), place("over", "Button", 1, 1, 0, 0)});
    add(panel);
    add(symbol("Root", 1, {place("panel", "Panel", 1, 1, 100, 100)}));
    start();
  }
};
}  // namespace

TEST(Events, ListenerAttachedTwiceRunsOnceAndInOrder) {
  EventFixture f;
  Clip* over = f.at({"panel", "over"});
  std::vector<std::string> calls;
  over->on(PointerEvent::Tap, "one", [&](Event&) { calls.push_back("one"); });
  over->on(PointerEvent::Tap, "two", [&](Event&) { calls.push_back("two"); });
  // The string identifies the listener for that event. Adding "one" again keeps the first handler
  // and its place in the order, so "again" is never logged.
  over->on(PointerEvent::Tap, "one", [&](Event&) { calls.push_back("again"); });
  over->off(PointerEvent::Tap, "absent");
  f.stage->pointerDown({150, 150});
  f.stage->pointerUp({150, 150});
  EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
}

TEST(Events, PressAtDownTapAtUpOnTheSameObjectAndBubbling) {
  EventFixture f;
  Clip* over = f.at({"panel", "over"});
  Clip* panel = f.at({"panel"});
  std::vector<std::string> calls;
  over->on(PointerEvent::Press, "p", [&](Event& e) { calls.push_back("press:" + e.target->name()); });
  // While an event bubbles, target stays the object that was hit and currentTarget is the clip
  // whose listener is running, which gives "tap:over@panel".
  panel->on(PointerEvent::Tap, "t", [&](Event& e) { calls.push_back("tap:" + e.target->name() + "@" + e.currentTarget->name()); });
  f.stage->pointerDown({150, 150});
  EXPECT_EQ(calls, (std::vector<std::string>{"press:over"}));
  f.stage->pointerUp({400, 400});  // released elsewhere: no tap
  f.stage->pointerDown({150, 150});
  // The release is 10 units away from the press but still on the same button, and that is enough
  // for a tap.
  f.stage->pointerUp({160, 160});
  EXPECT_EQ(calls, (std::vector<std::string>{"press:over", "press:over", "tap:over@panel"}));
}

TEST(Events, InputGateAndInactiveHitAreaLetTheObjectBeneathBePressed) {
  EventFixture f;
  Clip* under = f.at({"panel", "under"});
  Clip* over = f.at({"panel", "over"});
  int pressed = 0;
  under->on(PointerEvent::Press, "p", [&](Event&) { ++pressed; });
  f.stage->pointerDown({150, 150});
  // "over" has no listener, yet it still takes the press. Events bubble to parents, not to
  // siblings lying beneath.
  EXPECT_EQ(pressed, 0);  // covered
  over->gotoAndStop(2);   // the inactive look has no hit area
  f.stage->pointerDown({150, 150});
  EXPECT_EQ(pressed, 1);
  over->gotoAndStop(1);
  over->setInputEnabled(false);  // input off: transparent
  f.stage->pointerDown({150, 150});
  EXPECT_EQ(pressed, 2);
  f.at({"panel"})->setInputEnabled(false);  // off for the whole subtree
  f.stage->pointerDown({150, 150});
  EXPECT_EQ(pressed, 2);
  // takesInput() also considers the clips above, while inputEnabled() reports the clip's own flag.
  // Switching off the panel thus leaves the flag of "under" true.
  EXPECT_FALSE(under->takesInput());
  EXPECT_TRUE(under->inputEnabled());
}

// A held clip shows the down looks of its frame instead of the others, until the pointer comes up;
// a frame without down looks, and every clip not held, keeps its looks.
TEST(Events, AHeldClipShowsItsDownLooksUntilThePointerComesUp) {
  Fixture f;
  SymbolDef key = symbol("Key", 2);
  key.looks.push_back({1, 2, {box(0, 0, 100, 100)}});
  // The down looks sit at y 2 and 12 and the normal look at y 0, so the list of y values tells
  // which set is showing.
  LookSpan pressed{1, 1, {box(0, 2, 100, 100), box(10, 12, 20, 20, false)}};
  pressed.down = true;
  key.looks.push_back(pressed);
  f.add(key);
  f.add(symbol("Root", 1, {place("key", "Key", 1, 1, 100, 100), place("other", "Key", 1, 1, 300, 100)}));
  f.start();
  Clip* held = f.at({"key"});
  Clip* other = f.at({"other"});
  auto ys = [](const Clip* c) {
    std::vector<double> out;
    for (const Look* l : c->currentLooks()) out.push_back(l->y);
    return out;
  };
  const std::vector<double> up{0}, down{2, 12};
  EXPECT_EQ(ys(held), up);
  f.stage->pointerDown({150, 150});
  EXPECT_TRUE(f.stage->held(*held));
  EXPECT_TRUE(f.stage->held(*f.stage->root()));  // the chain above the target is held too
  EXPECT_EQ(ys(held), down);
  EXPECT_EQ(ys(other), up);
  // The key stands at y 100. Its normal box ends at 200 and its down box, shifted by 2, ends at
  // 202, so a point at 201 hits it only while it is held.
  EXPECT_EQ(f.stage->hitTest({150, 201}), held);  // the down look's own hit area answers while held
  held->gotoAndStop(2);                            // no down look on frame 2
  EXPECT_EQ(ys(held), up);
  held->gotoAndStop(1);
  f.stage->pointerUp({400, 400});  // released elsewhere: up again all the same
  EXPECT_FALSE(f.stage->held(*held));
  EXPECT_EQ(ys(held), up);
}

TEST(Events, APictureTakesTapsOverItsBoxWhenMarkedHittable) {
  Fixture f;
  auto picture = [](bool hit) {
    Look l = box(10, 10, 40, 30, hit);
    l.kind = Look::Kind::Image;
    l.image = "art/door.svg";
    return l;
  };
  SymbolDef door = symbol("Door", 1);
  door.looks.push_back({1, 1, {picture(true)}});
  f.add(door);
  SymbolDef backdrop = symbol("Backdrop", 1);  // drawn over the door, takes no taps
  backdrop.looks.push_back({1, 1, {picture(false)}});
  f.add(backdrop);
  Placement doubled = place("door", "Door", 1, 1, 100, 100);
  // At position (100, 100) and scale 2, the box from (10, 10) to (50, 40) covers (120, 120) to
  // (200, 180) on the stage. The cases below lie one unit inside or outside those edges.
  doubled.at.scaleX = doubled.at.scaleY = 2;
  Placement over = place("backdrop", "Backdrop", 1, 1, 100, 100);
  over.at.scaleX = over.at.scaleY = 2;
  f.add(symbol("Root", 1, {doubled, over}));
  f.start();
  struct Case {
    Point at;
    bool hits;
  } cases[] = {{{121, 121}, true}, {{199, 179}, true}, {{119, 150}, false}, {{150, 181}, false}, {{201, 150}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(f.stage->hitTest(c.at) == f.at({"door"}), c.hits) << c.at.x << "," << c.at.y;
}

TEST(Events, AGateForOneNameLetsOnlyThoseDescendantsTakeInput) {
  EventFixture f;
  Clip* panel = f.at({"panel"});
  Clip* under = f.at({"panel", "under"});
  Clip* over = f.at({"panel", "over"});
  panel->setInputOnlyFor("under");
  EXPECT_EQ(f.stage->hitTest({150, 150}), under);  // "over" is passed over, "under" beneath it is hit
  EXPECT_TRUE(under->takesInput());
  EXPECT_FALSE(over->takesInput());
  panel->setInputOnlyFor("nothing here");
  // The gate names no descendant here, and the panel has no look of its own to hit, so nothing
  // answers.
  EXPECT_EQ(f.stage->hitTest({150, 150}), nullptr);
  panel->setInputOnlyFor("");
  EXPECT_EQ(f.stage->hitTest({150, 150}), over);
  EXPECT_TRUE(over->takesInput());
}

// The stage counts changes to what is drawn, so a window can draw only when one happened.
TEST(Changes, AreCountedForWhatIsDrawnOnly) {
  struct Case {
    const char* what;
    std::function<void(EventFixture&)> act;
    bool changes;
  };
  const Case cases[] = {
      {"moving a clip", [](EventFixture& f) { f.at({"panel"})->setX(5); }, true},
      {"setting the same position", [](EventFixture& f) { f.at({"panel"})->setX(100); }, false},
      {"hiding a clip", [](EventFixture& f) { f.at({"panel"})->setVisible(false); }, true},
      {"another frame", [](EventFixture& f) { f.at({"panel", "over"})->gotoAndStop(2); }, true},
      {"the frame it shows", [](EventFixture& f) { f.at({"panel", "over"})->gotoAndStop(1); }, false},
      {"a glow", [](EventFixture& f) { f.at({"panel"})->setGlow(Glow{}); }, true},
      {"a new child", [](EventFixture& f) { f.at({"panel"})->addChild(f.stage->create("Button")); }, true},
      {"a press (down looks may show)", [](EventFixture& f) { f.stage->pointerDown({150, 150}); }, true},
      {"a press beside everything", [](EventFixture& f) { f.stage->pointerDown({5, 5}); }, false},
      {"a timer that changes nothing", [](EventFixture& f) {
         f.stage->setTimeout(10, [] {});
         f.stage->advance(20);
       }, false},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps one action from affecting the next, and the count is read
    // after the start so that building the stage does not matter. Only whether the count differs
    // is compared, not by how much.
    EventFixture f;
    std::uint64_t before = f.stage->changes();
    c.act(f);
    EXPECT_EQ(f.stage->changes() != before, c.changes) << c.what;
  }
}

TEST(Changes, NextDueIsTheNextTimerOrTickWhileSomethingMoves) {
  EventFixture f;
  EXPECT_FALSE(f.stage->nextDue().has_value()) << "nothing scheduled, nothing playing";
  f.stage->setTimeout(500, [] {});
  EXPECT_EQ(f.stage->nextDue(), 500);
  // Tween durations are in seconds while timers use milliseconds. The running tween needs frame
  // ticks, about 33 ms apart, so the next due time falls well before the timer at 500.
  f.stage->tween(*f.at({"panel"}), 1, TweenTo{}.moveTo(0, 0));
  EXPECT_LT(*f.stage->nextDue(), 100) << "a frame tick while the tween runs";
}

TEST(Events, HandlerRemovingItsOwnClipIsSafe) {
  EventFixture f;
  Clip* over = f.at({"panel", "over"});
  bool bubbled = false;
  // The removal happens in the middle of dispatch: the clip's remaining listeners are skipped, but
  // the event still bubbles to the panel, its former parent. The pointer over must not be used
  // after this.
  over->on(PointerEvent::Tap, "remove", [&](Event&) { over->parent()->removeChild(*over); });
  over->on(PointerEvent::Tap, "after", [&](Event&) { ADD_FAILURE() << "listener of a removed clip ran"; });
  f.at({"panel"})->on(PointerEvent::Tap, "b", [&](Event&) { bubbled = true; });
  f.stage->pointerDown({150, 150});
  f.stage->pointerUp({150, 150});
  EXPECT_EQ(f.at({"panel", "over"}), nullptr);
  EXPECT_TRUE(bubbled);
}

// ---- timers and tweens ----

TEST(Timers, IntervalsDelaysIdsAndClearingInsideTheCallback) {
  Fixture f;
  f.add(symbol("Root", 1));
  f.start();
  Stage& s = *f.stage;
  std::vector<std::string> log;
  TimerId tick = 0;
  int n = 0;
  // The callback captures tick by reference because the id is assigned only after setInterval
  // returns; the callback first runs later, inside advance().
  tick = s.setInterval(1000, [&] {
    log.push_back("tick@" + std::to_string(s.now()));
    if (++n == 3) s.clearTimer(tick);
  });
  s.setTimeout(1500, [&] { log.push_back("delay@" + std::to_string(s.now())); });
  EXPECT_NE(tick, 0u);
  // Clearing 0 or an unknown id does nothing. Since a real timer's id is not 0, as checked above,
  // 0 can stand for no timer.
  s.clearTimer(0);
  s.clearTimer(9999);
  s.advance(10000);
  // One advance over 10 seconds still runs callbacks in order of time, and now() inside each gives
  // its own due time, not the end of the advance.
  EXPECT_EQ(log, (std::vector<std::string>{"tick@1000", "delay@1500", "tick@2000", "tick@3000"}));
  EXPECT_FALSE(s.timerRunning(tick));
}

TEST(Timers, DelayAndTweenOfARemovedOwnerAreDropped) {
  Fixture f;
  f.add(symbol("Leaf", 1));
  f.add(symbol("Root", 2, {place("kid", "Leaf", 1, 1)}));
  Clip& r = f.start();
  DisplayObject* kid = r.child("kid");
  bool fired = false, done = false;
  // The last argument makes kid the owner of the delay; a tween belongs to the object it moves.
  // Frame 2 removes kid before either is due, at 100 and 500 ms, so neither callback may run.
  f.stage->setTimeout(100, [&] { fired = true; }, kid);
  f.stage->tween(*kid, 0.5, TweenTo{}.moveTo(10, 10), Ease::QuadOut, [&] { done = true; });
  r.gotoAndStop(2);
  f.stage->advance(1000);
  EXPECT_FALSE(fired);
  EXPECT_FALSE(done);
  EXPECT_EQ(f.stage->timerCount(), 0u);
  EXPECT_EQ(f.stage->tweenCount(), 0u);
}

TEST(Tweens, EndExactlyOnTimeWithTheirTargetsAndCallback) {
  Fixture f;
  f.add(symbol("Root", 1));
  Clip& r = f.start();
  r.setRotation(180);
  // Starting at -1 tells a callback that never ran apart from one that ran at time 0.
  Ms doneAt = -1;
  TweenTo to;
  to.rotation = 270;
  f.stage->tween(r, 0.3, to, Ease::QuadOut, [&] { doneAt = f.stage->now(); });
  f.stage->advance(150);
  EXPECT_GT(r.rotation(), 180 - 1e-9 - 360);  // normalised on the way
  f.stage->advance(150);
  EXPECT_EQ(doneAt, 300);
  // The target of 270 is reached as given, a quarter turn on from 180, and then reads as 270 - 360
  // = -90 through the normalising write.
  EXPECT_DOUBLE_EQ(r.rotation(), -90);
}

TEST(Tweens, EasingCurvesStartAndEndAtTheirEnds) {
  for (Ease e : {Ease::Linear, Ease::QuadOut, Ease::SineIn, Ease::BounceOut}) {
    EXPECT_NEAR(ease(e, 0), 0, 1e-9);
    EXPECT_NEAR(ease(e, 1), 1, 1e-9);
  }
  // An ease-out curve is past the middle at half time and an ease-in curve is still short of it,
  // so these two checks catch curves that were swapped.
  EXPECT_GT(ease(Ease::QuadOut, 0.5), 0.5);
  EXPECT_LT(ease(Ease::SineIn, 0.5), 0.5);
}

TEST(Timeline, GotoAndPlayFromADelayDueWithAFrameTickAdvancesAtTheNextTick) {
  Fixture f;
  f.add(symbol("Root", 5, {}, "Logger"));
  Clip& r = f.start();
  // 1000 ms is also the instant of the 30th frame tick.
  f.stage->setTimeout(1000, [&] { r.gotoAndPlay(2); });
  f.stage->advance(1000);
  // The tick due at the same instant must not carry the clip on to frame 3. The next tick falls at
  // about 1033.3 ms, so another 34 ms is enough to reach it.
  EXPECT_EQ(r.currentFrame(), 2);
  f.stage->advance(34);
  EXPECT_EQ(r.currentFrame(), 3);
}
