/*
 * Gives game 2's close-ups, item targets, puzzles and exit door their behaviour as scripts
 * attached to frames in the constructors. A tap or a finished puzzle writes its progress to the
 * records first and then moves the timeline, so a clip entered again can read that progress and
 * jump ahead. Input is commonly switched off when an animation starts and on again by the script
 * of a frame named in the params, so those frame numbers must lie on the path the animation plays.
 * The static functions beside the constructors declare the params, read them into rows and list
 * the children they require, and must use the same names.
 */
#include "game2/kinds.h"

#include <algorithm>

#include "room/dials.h"

namespace game2 {

using controller::GameController;
using room::DialSet;
using stage::DisplayObject;
using stage::PointerEvent;
using stage::Value;

// The three scripts form a chain: frame 1 passes on to doneFrame, whose script passes on to
// laterFrame. With both flags set the clip ends on laterFrame; with only `later` set it stays on
// frame 1, because that flag is first looked at on doneFrame.
StagedCloseupClip::StagedCloseupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records,
                                     room::MirrorRow row)
    : ListClip(s, d, lists2(records)) {
  addFrameScript(1, [this, done = row.done, frame = row.doneFrame] {
    stop();
    if (done.isSet()) gotoAndStop(frame);
  });
  addFrameScript(row.doneFrame, [this, later = row.later, frame = row.laterFrame] {
    stop();
    if (later.isSet()) gotoAndStop(frame);
  });
  addFrameScript(row.laterFrame, [this, taken = row.hidesPt] {
    stop();
    if (taken.isSet())
      if (auto* pt = child("pt2")) pt->setVisible(false);
  });
}

std::vector<stage::ParamDecl> StagedCloseupClip::params() {
  using K = stage::ParamDecl::Kind;
  return {room::flagParam(2, "done"), {"doneFrame", K::Frame}, room::flagParam(2, "later"), {"laterFrame", K::Frame},
          room::flagParam(2, "hidesPt", true)};
}

std::vector<stage::NeededChild> StagedCloseupClip::needsOf(const stage::SymbolDef& d) {
  // pt2 is touched only through hidesPt, so without that param nothing is required.
  if (!d.params.count("hidesPt")) return {};
  return {{std::to_string(d.intParam("laterFrame")), "pt2"}};
}

ExitCloseupClip::ExitCloseupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, Flag finished)
    : ListClip(s, d, lists2(records)) {
  // The final frame is the symbol's own frame count, so d must not be null here.
  const int last = d->frames;
  addFrameScript(1, [this, finished, last] {
    stop();
    if (finished.isSet()) gotoAndStop(last);
  });
  // Reached only by a continued game saved after the exit was used: straight to the final frame.
  addFrameScript(last, [this] {
    stop();
    if (auto* g = game()) room::showFinalPages(*g);
  });
}

std::vector<stage::ParamDecl> ExitCloseupClip::params() { return {room::flagParam(2, "finished")}; }

// An item2 of 0 makes this a target of one use. The scripts for the second use are then left out,
// and with `last` at its default of 2 the move to frame 2 after the first use lands directly on
// the reward frame.
StagedTargetClip::StagedTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, StagedRow row)
    : ListClip(s, d, lists2(records)), row_(std::move(row)) {
  exposeStages(row_.item2 ? std::vector<int>{row_.item1, row_.item2} : std::vector<int>{row_.item1});
  exposeReward(row_.reward);
  addFrameScript(1, [this] {
    awaitItem(row_.flag1.isSet(), 2, "mc1", row_.item1, row_.flag1, [this] {
      fadeIn("d2", [this] {
        inputOn();
        gotoAndStop(2);
      });
    }, "d2");
  });
  if (row_.item2) {
    addFrameScript(2, [this] {
      stop();
      // Once the second item has been used the clip goes straight to the reward frame, without
      // arming mc2 again.
      if (row_.flag2.isSet()) {
        gotoAndStop(row_.last);
        return;
      }
      // Hidden here so that mc2_fun can fade it in.
      if (row_.fade2) setAlphaOf("d1", 0);
      onTap("mc2", [this] { mc2_fun(); });
    });
    if (row_.on)
      addFrameScript(row_.on, [this] {
        // Undoes the 0 that mc2_fun passes to release for an item not used up at once; an AtOnce
        // item was released without a value, so its icon is left alone.
        if (row_.use2 != Use::AtOnce)
          if (auto* ic = icon(row_.item2)) ic->setAlpha(1);
        inputOn();
      });
  }
  addRewardFrame(row_.last, row_.reward);
}

StagedRow StagedTargetClip::rowOf(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return room::paramFlag(records, 2, d, name); };
  auto fade = d.params.find("fade2");
  // The fallback of 2 for `last` must stay equal to the one in needsOf, or pt2 would be looked for
  // on another frame than the reward's.
  return {.item1 = d.intParam("item1"), .flag1 = flag("flag1"), .item2 = d.intParam("item2"), .flag2 = flag("flag2"),
          .use2 = useNamed(d.textParam("use2")), .fade2 = fade != d.params.end() && fade->second.asBool(),
          .on = d.intParam("on"), .last = d.intParam("last", 2), .reward = rewardOf(d)};
}

std::vector<stage::ParamDecl> StagedTargetClip::params() {
  using K = stage::ParamDecl::Kind;
  auto p = rewardParams(2);
  p.insert(p.end(), {room::itemParam(2, "item1"), room::flagParam(2, "flag1"), room::itemParam(2, "item2", true),
                     room::flagParam(2, "flag2", true), useParam("use2", true), {"fade2", K::Bool, true},
                     {"on", K::Frame, true}, {"last", K::Frame, true}});
  return p;
}

std::vector<stage::NeededChild> StagedTargetClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n{{"1", "mc1"}, {"1", "d2"}};
  if (d.intParam("item2")) n.push_back({"2", "mc2"});
  if (auto f = d.params.find("fade2"); f != d.params.end() && f->second.asBool()) n.push_back({"2", "d1"});
  // Either kind of reward, an item or a piece, calls for pt2.
  if (d.intParam("reward") || d.intParam("piece")) n.push_back({std::to_string(d.intParam("last", 2)), "pt2"});
  return n;
}

// Runs on each tap of mc2, and does nothing unless item2 is selected. The tap is removed before
// anything else so that a second one cannot use the item again, and flag2 is set before the
// animation so that leaving midway keeps the progress. Input returns on frame `on`.
void StagedTargetClip::mc2_fun() {
  if (!selected(row_.item2)) return;
  offTap("mc2");
  row_.flag2.set();
  const bool shared = row_.use2 != Use::AtOnce;
  release(row_.item2, shared ? std::optional<double>(0) : std::nullopt);
  consume(row_.use2);
  inputOff();
  if (row_.fade2) fade("d1", 1, [this] { gotoAndPlay(3); });  // input stays off through the animation
  else gotoAndPlay(3);
}

// ---------------------------------------------------------------------------------------------------
// The three-stage target

ThreeStageTargetClip::ThreeStageTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records,
                                           ThreeStageRow row)
    : ListClip(s, d, lists2(records)), row_(std::move(row)) {
  // The path is frame 1 for item1, a2 for the pair in either order, a3 for the animation that
  // returns the pair, a4 for item3 and a5 for the reward.
  exposeStages({row_.item1, row_.pair[0].item, row_.pair[1].item, row_.item3});
  exposeReward(row_.reward);
  addFrameScript(1, [this] {
    awaitItem(hitFlag(row_.item1).isSet(), "a2", "mc1", row_.item1, hitFlag(row_.item1), [this] {
      inputOff();
      gotoAndPlay(2);
    });
  });
  addFrameScript(row_.on1, [this] { inputOn(); });
  addFrameScript("a2", [this] {
    stop();
    // With both items used there is nothing left to tap, so the clip moves on to a4.
    if (pairUsed()) {
      gotoAndStop("a4");
      return;
    }
    for (const auto& p : row_.pair) {
      // A used item keeps its picture showing. If item2a was used and item2b was not, d1 stays as
      // it is and only d2 is made transparent, ready for its fade.
      if (p.flag.isSet()) continue;
      setAlphaOf(p.picture, 0);
      onTap("mc2", [this] { mc2_fun(); });
    }
  });
  addFrameScript("a3", [this] {
    inputOff();
    // Normally adds nothing, since mc2_fun has already returned the items at the completing tap.
    // The loopFun call waits for the `relayout` frame.
    handBack(row_, v2().array);
  });
  addFrameScript(row_.relayout, [this] {
    if (auto* g = game()) g->loopFun();
  });
  addFrameScript(row_.on2, [this] { inputOn(); });
  addFrameScript("a4", [this] {
    stop();
    // A game saved between the use of the second item and the hand-back gets its items here.
    if (!enteredByPlayback() && handBack(row_, v2().array))
      if (auto* g = game()) g->loopFun();
    awaitItem(hitFlag(row_.item3).isSet(), "a5", "mc3", row_.item3, hitFlag(row_.item3), [this] { gotoAndStop("a5"); });
  });
  addFrameScript("a5", [this] {
    stop();
    armReward(row_.reward);
  });
}

// Puts back each item of the pair unless its allDone flag is set or it is already held, so calling
// it repeatedly adds no duplicates. Items go in at the front: with 7 held and a pair of 3 and 4
// the list becomes 4, 3, 7. The result says whether the list changed, which a4 uses to decide on a
// loopFun.
bool ThreeStageTargetClip::handBack(const ThreeStageRow& row, controller::IntList& held) {
  bool changed = false;
  for (const auto& p : row.pair) {
    if (p.allDone.isSet() || std::find(held.begin(), held.end(), p.item) != held.end()) continue;
    held.insert(held.begin(), p.item);
    changed = true;
  }
  return changed;
}

ThreeStageRow ThreeStageTargetClip::rowOf(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return room::paramFlag(records, 2, d, name); };
  ThreeStageRow row{.item1 = d.intParam("item1"),
                    .pair = {{d.intParam("item2a"), flag("flag2a"), "d1", flag("done2a")},
                             {d.intParam("item2b"), flag("flag2b"), "d2", flag("done2b")}},
                    .item3 = d.intParam("item3"),
                    .on1 = d.intParam("on1"),
                    .relayout = d.intParam("relayout"),
                    .on2 = d.intParam("on2"),
                    .reward = rewardOf(d)};
  // Replaces whatever rewardOf put there with the flag of this kind's own rewardTaken param.
  row.reward.taken = flag("rewardTaken");
  return row;
}

std::vector<stage::ParamDecl> ThreeStageTargetClip::params() {
  using K = stage::ParamDecl::Kind;
  auto p = rewardParams(2);
  p.insert(p.end(), {room::itemParam(2, "item1"), room::itemParam(2, "item2a"), room::flagParam(2, "flag2a"),
                     room::flagParam(2, "done2a"), room::itemParam(2, "item2b"), room::flagParam(2, "flag2b"),
                     room::flagParam(2, "done2b"), room::itemParam(2, "item3"), {"on1", K::Frame},
                     {"relayout", K::Frame}, {"on2", K::Frame}, room::flagParam(2, "rewardTaken", true)});
  return p;
}

void ThreeStageTargetClip::mc2_fun() {
  const PairItem* used = nullptr;
  // Takes the first item of the pair that is selected, so the two can be used in either order;
  // with neither selected the tap is ignored.
  for (const auto& p : row_.pair)
    if (!used && selected(p.item)) used = &p;
  if (!used) return;
  // Must come before the pairUsed test below, which has to count the item just used.
  used->flag.set();
  release(used->item);
  consume(Use::AtOnce);
  inputOff();
  // The items come back at the tap that completes the pair, so no save can catch them missing.
  if (pairUsed()) handBack(row_, v2().array);
  fade(used->picture, 1, [this] { fadeEnd(); });
}

void ThreeStageTargetClip::fadeEnd() {
  inputOn();
  // After the first item the player gets input back to use the other. After the second it goes off
  // again for the animation from a3 and returns on frame on2.
  if (pairUsed()) {
    inputOff();
    gotoAndPlay("a3");
  }
}

// ---------------------------------------------------------------------------------------------------
// The ring

SwapPuzzleClip::SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, RingRow row)
    : ListClip(s, d, lists2(records)),
      row_(std::move(row)),
      ring_(*this, {.pieces = static_cast<int>(row_.faces.size()),
                    .neighbours = room::ringNeighbours(static_cast<int>(row_.faces.size())),
                    .glow = {0xFFFF00, 1, 4, 4, 3, 2},
                    .tap = "fun1",
                    .sliding = [this](int a, int b) { sliding(a, b); },
                    .swapped = [this] { swapped(); }}) {
  // Holds the number of buttons pressed correctly so far, from 0 up to buttons().
  expose("rCount", [this] { return Value(rCount_); });
  ring_.expose();
  exposeReward(row_.reward);
  addOpenFrame([this] { return row_.solved.isSet(); }, row_.last);
  // Each arrival on frame 2 starts the attempt afresh: the count returns to 0 and the r and s
  // clips go back to frame 1, so a half-entered sequence is not kept.
  addFrameScript(2, [this] {
    stop();
    ring_.clear();
    rCount_ = 0;
    dead_ = false;
    for (int k = 1; k <= buttons(); ++k) {
      if (auto* r = clip("r" + std::to_string(k))) r->gotoAndStop(1);
      if (auto* l = clip("s" + std::to_string(k))) l->gotoAndStop(1);
    }
    // Pieces and buttons are armed after a short delay, and not at all once the puzzle is solved.
    if (!row_.solved.isSet()) later(2, [this] { MoveFun1(); });
    armClose();
  });
  addFrameScript(3, [this] { showBack(true); });
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

RingRow SwapPuzzleClip::rowOf(controller::Records& records, const stage::SymbolDef& d) {
  // `buttons` lists, press by press, the frame m1 must show; `faces` sets the number of pieces as
  // well as what the ring is armed with.
  auto ints = [&](const char* name) {
    std::vector<int> v;
    for (const auto& x : d.params.at(name).asList()) v.push_back(x.asInt());
    return v;
  };
  return {.faces = ints("faces"), .buttons = ints("buttons"), .solved = room::paramFlag(records, 2, d, "solved"),
          .needs = room::paramFlag(records, 2, d, "needs"), .spend = d.intParam("spend"), .on = d.intParam("on"),
          .last = d.intParam("last"), .reward = rewardOf(d)};
}

std::vector<stage::ParamDecl> SwapPuzzleClip::params() {
  using K = stage::ParamDecl::Kind;
  auto p = rewardParams(2);
  p.insert(p.end(), {{"faces", K::IntList}, {"buttons", K::IntList}, room::flagParam(2, "solved"),
                     room::flagParam(2, "needs"), room::itemParam(2, "spend", true), {"on", K::Frame},
                     {"last", K::Frame}});
  return p;
}

std::vector<stage::NeededChild> SwapPuzzleClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n{{"1", "rc"}, {"2", "Down_btn"}, {"2", "d1"}};
  // The two lists set the counts: six faces and three buttons require m1 to m6, r1 to r3 and s1 to
  // s3, all on frame 2.
  for (std::size_t i = 1; i <= d.params.at("faces").asList().size(); ++i) n.push_back({"2", "m" + std::to_string(i)});
  for (std::size_t k = 1; k <= d.params.at("buttons").asList().size(); ++k) {
    n.push_back({"2", "r" + std::to_string(k)});
    n.push_back({"2", "s" + std::to_string(k)});
  }
  for (auto& r : rewardNeeds(d)) n.push_back(std::move(r));
  return n;
}

void SwapPuzzleClip::MoveFun1() {
  ring_.arm(row_.faces);
  for (int k = 1; k <= buttons(); ++k)
    if (auto* r = clip("r" + std::to_string(k)))
      r->on(PointerEvent::Tap, "r_fun1", [this, k](stage::Event&) { r_fun1(k); });
}

// The marker d1 goes dark while m1 moves and lights again after each swap; input stays off meanwhile.
void SwapPuzzleClip::sliding(int a, int b) {
  if (a == 1 || b == 1)
    if (auto* mk = clip("d1")) mk->gotoAndStop(1);
  inputOff();
}

void SwapPuzzleClip::swapped() {
  if (auto* mk = clip("d1")) mk->gotoAndStop(2);
  inputOn();
}

// Accepts button k only as the next in turn and only while m1 shows the frame listed for it. With
// buttons 3, 1, 2, r1 counts while m1 is on frame 3, then r2 while it is on 1, then r3 while it is
// on 2. A press out of turn or on the wrong frame is ignored and leaves the count as it was.
void SwapPuzzleClip::r_fun1(int k) {
  if (dead_ || !row_.needs.isSet()) return;
  auto* m1 = clip("m1");
  // k runs from 1 while the list runs from 0, hence k - 1 both for the presses already made and
  // for the expected frame.
  if (rCount_ != k - 1 || !m1 || m1->currentFrame() != row_.buttons[k - 1]) return;
  ++rCount_;
  if (auto* l = clip("s" + std::to_string(k))) l->gotoAndStop(2);
  if (auto* r = clip("r" + std::to_string(k))) r->gotoAndStop(2);
  if (k < buttons()) return;
  // The steps from here on run only for the last button. The flag is recorded before the check for
  // the game, so the solution is kept even when there is none.
  row_.solved.set();
  auto* g = game();
  if (!g) return;
  g->DisabledFunc();
  if (row_.spend) g->PanelSpliceFun(row_.spend);
  g->loopFun();
  // Blocks further presses during the wait before the success animation on frame 3.
  dead_ = true;
  ring_.disarm();
  for (int b = 1; b <= buttons(); ++b)
    if (auto* r = clip("r" + std::to_string(b))) r->off(PointerEvent::Tap, "r_fun1");
  later(300, [this] { gotoAndPlay(3); });
}

// ---------------------------------------------------------------------------------------------------
// Click-order puzzles

ClickOrderPuzzleClip::ClickOrderPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ClickRow row)
    : ListClip(s, d, lists2(records)), row_(std::move(row)) {
  expose("str", [this] { return Value(str); });
  expose("str1", [this] { return Value(str1); });
  exposeReward(row_.reward);
  auto solved = [this] { return v2().PuzzleArr[row_.puzzle] == "Done"; };
  // With `inner` the presses start through the shared close-up opening; otherwise the buttons sit
  // on frame 1 and start runs as soon as the clip gets there.
  if (row_.inner) {
    addCloseUp(solved, row_.last, [this] { start(); });
  } else {
    addFrameScript(1, [this] {
      stop();
      start();
    });
  }
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

// Clears the presses made so far and arms the buttons. An already solved puzzle goes to its last
// frame instead, with no buttons armed.
void ClickOrderPuzzleClip::start() {
  str.clear();
  str1 = row_.answer;
  if (v2().PuzzleArr[row_.puzzle] == "Done") {
    gotoAndStop(row_.last);
    return;
  }
  dead_ = false;
  later(2, [this] {
    for (int b = 1; b <= row_.buttons; ++b) {
      const std::string name = "m" + std::to_string(b);
      // The name is captured by value because the handler outlives this loop.
      onTap(name, [this, name] { tap(name); });
    }
  });
}

void ClickOrderPuzzleClip::tap(const std::string& name) {
  if (dead_) return;
  // Presses are joined by name and compared whole: for the answer "m2m1", m2 then m1 matches, but
  // m1, m2, m1 gives "m1m2m1" and does not. Nothing is dropped after a wrong press; only start
  // empties the string.
  str += name;
  if (str != str1 || !row_.cond()) return;
  dead_ = true;
  // Written before the wait and the animation, so leaving in between still counts as solved.
  v2().PuzzleArr[row_.puzzle] = "Done";
  auto* g = game();
  if (!g) return;
  if (row_.inputOffAtSuccess) g->DisabledFunc();
  if (row_.effect) row_.effect(*g);
  later(row_.delay, [this] { gotoAndPlay(row_.playFrom); });
}

// ---------------------------------------------------------------------------------------------------
// The piece slot puzzle

PieceSlotPuzzleClip::PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records,
                                         PieceSlotRow row)
    : ListClip(s, d, lists2(records)), row_(std::move(row)) {
  // The piece is item 1, the same number mc1_fun tests and releases.
  exposeStages({1});
  exposeSolution(row_.solution);
  exposeReward(Reward{.item = row_.reward.item});
  addOpenFrame([this] { return row_.solved.isSet(); }, row_.last);
  addFrameScript(2, [this] {
    stop();
    armClose();
    if (allPlaced()) {
      gotoAndStop(3);
      return;
    }
    // In BlackArr a 0 means the slot is filled, so filled slots are shown and the others stay
    // transparent until mc1_fun fades them in.
    for (int n : row_.slots) setAlphaOf("s" + std::to_string(n), v2().BlackArr[n] == 0 ? 1 : 0);
    onTap("mc1", [this] { mc1_fun(); });
  });
  addFrameScript(3, [this] {
    stop();
    armClose();
    // Allows check to fire again on a new arrival at the dials.
    solved_ = false;
    DialSet::arm(*this, *this, 4, [this](int) { check(); });
  });
  addFrameScript(4, [this] { showBack(true); });
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

bool PieceSlotPuzzleClip::allPlaced() const {
  // True for an empty slot list as well, in which case frame 2 passes straight on to the dials.
  return std::all_of(row_.slots.begin(), row_.slots.end(), [this](int n) { return v2().BlackArr[n] == 0; });
}

void PieceSlotPuzzleClip::mc1_fun() {
  auto* g = game();
  if (!g || !selected(1)) return;
  release(1);
  // Fills the first open slot in the order of the param, wherever the player tapped. With slots 4,
  // 2, 7 and slot 4 filled, the piece goes to 2.
  auto slot = std::find_if(row_.slots.begin(), row_.slots.end(), [this](int n) { return v2().BlackArr[n] != 0; });
  if (slot == row_.slots.end()) return;
  // The slot and the count of pieces change together, before BtextFun is called and the fade
  // starts, so the records are complete even if the clip is left during the fade.
  v2().BlackArr[*slot] = 0;
  v2().BlackCount -= 1;
  g->BtextFun();
  g->DisabledFunc();
  fade("s" + std::to_string(*slot), 1, [this] {
    inputOn();
    // The last piece leads on to the dials; before that the clip stays on frame 2 for the next
    // one.
    if (allPlaced()) gotoAndStop(3);
  });
}

void PieceSlotPuzzleClip::check() {
  // A correct setting has no effect while `needs` is not met, and solved_ is still false then, so
  // a later call can succeed.
  if (solved_ || !DialSet::matches(*this, row_.solution) || !row_.needs.isSet()) return;
  solved_ = true;
  row_.solved.set();
  auto* g = game();
  if (!g) return;
  g->DisabledFunc();
  if (row_.inScene) g->MarrSpliceFun40(row_.solvedRetires, *row_.inScene);
  // The dials are disarmed with the same number they were armed with, so they no longer respond
  // during the wait before frame 4.
  DialSet::disarm(*this, 4);
  later(200, [this] { gotoAndPlay(4); });
}

// ---------------------------------------------------------------------------------------------------
// Reveals, exit

ClueRevealClip::ClueRevealClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, RevealRow row)
    : ListClip(s, d, lists2(records)) {
  // The row is a constructor argument and is not kept, so the scripts capture the flags and items
  // they need by value.
  addFrameScript(1, [this, first = row.first] {
    stop();
    if (first.isSet()) {
      gotoAndStop("a2");
      return;
    }
    onTap("mc1", [this, first] {
      // Set before the animation plays, so a return to the clip starts at a2 even if the reveal
      // was cut short.
      first.set();
      gotoAndPlay(2);
    });
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(row.on, [this] { inputOn(); });
  addFrameScript("a2", [this] {
    stop();
    onTap("mc2", [this] { gotoAndStop("a3"); });
  });
  addFrameScript("a3", [this, second = row.second] {
    stop();
    // The second flag is set by arriving on a3, not by the tap itself.
    second.set();
  });
}

RevealRow ClueRevealClip::rowOf(controller::Records& records, const stage::SymbolDef& d) {
  return {room::paramFlag(records, 2, d, "first"), room::paramFlag(records, 2, d, "second"), d.intParam("on")};
}

std::vector<stage::ParamDecl> ClueRevealClip::params() {
  return {room::flagParam(2, "first"), room::flagParam(2, "second"), {"on", stage::ParamDecl::Kind::Frame}};
}

ExitDoorClip::ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ExitRow row)
    : ListClip(s, d, lists2(records)) {
  exposeStages({row.item1, row.item2});
  // item1 opens the way from frame 1 to a2, and item2 on mc2 plays the exit from a3. If the first
  // item's hit flag is already set, the clip skips to a2.
  addFrameScript(1, [this, item = row.item1] {
    awaitItem(hitFlag(item).isSet(), "a2", "mc1", item, hitFlag(item), [this] {
      inputOff();
      gotoAndPlay(2);
    });
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(row.on, [this] { inputOn(); });
  addFrameScript("a2", [this, item = row.item2, retire = row.retire] {
    stop();
    useOn("mc2", item, hitFlag(item), [this, retire] {
      // Hotspot `retire` goes from the view at the moment the second item is used, before the exit
      // animation starts.
      if (auto* v = view()) v->arrSpliceFun(retire);
      inputOff();
      gotoAndPlay("a3");
    });
  });
  addFrameScript("a3", [this] { inputOff(); });
  // Input went off at a3 and this script does not turn it back on; the clip stops and hands over
  // to the completion overlay.
  addFrameScript(row.last, [this] {
    stop();
    room::startCompletionOverlay(*this);
  });
}

ExitRow ExitDoorClip::rowOf(const stage::SymbolDef& d) {
  return {.item1 = d.intParam("item1"), .item2 = d.intParam("item2"), .on = d.intParam("on"),
          .retire = d.intParam("retire"), .last = d.intParam("last")};
}

std::vector<stage::ParamDecl> ExitDoorClip::params() {
  using K = stage::ParamDecl::Kind;
  return {room::itemParam(2, "item1"), room::itemParam(2, "item2"), {"on", K::Frame},
          room::intParam("retire", false, 1, 7), {"last", K::Frame}};
}

}  // namespace game2
