/*
 * Supplies the building blocks of the list games' puzzle clips and the simpler kinds made from
 * them: pickups, item targets, fade switches and click-through clips. Constructors register frame
 * scripts, which read the record on entry and either skip to the finished look or arm a tap. A
 * successful tap typically sets its flag, deselects and consumes the item, and turns input off
 * until a later frame or the end of a fade gives it back. Rewards on the last frame go through
 * `armReward` and `takeReward`, which share the record's lists.
 */
#include "room/list_kinds.h"

#include <algorithm>

namespace room::list {

using controller::GameController;
using stage::DisplayObject;
using stage::PointerEvent;
using stage::Value;

namespace {

constexpr const char* kRewardPress = "pt2_fun_2";
constexpr double kFade = 0.3;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Helpers

void ListClip::showBack(bool shown) {
  if (auto* h = holder()) h->showBack(shown);
}

// Deselects the item and changes its icon only if an alpha is given; with none, the icon keeps the
// alpha it has.
void ListClip::release(int id, std::optional<double> alpha) {
  if (auto* g = game()) g->deselect(id);
  if (auto* ic = icon(id); ic && alpha) ic->setAlpha(*alpha);
}

// The two shared uses remove the item only once the other target's flag is set, so the first
// target solved leaves it for the second. An empty `other` counts as not set and removes nothing.
void ListClip::consume(Use use, const Flag& other) {
  auto* g = game();
  if (!g) return;
  switch (use) {
    case Use::AtOnce: g->coomonremo(); break;
    case Use::Shared:
    case Use::SharedHidden:
      if (other.isSet()) g->coomonremo();
      break;
    case Use::Stn: g->stn_fun(); break;
    case Use::Kn: g->kn_fun(); break;
    case Use::Frn: g->frn_fun(); break;
  }
}

void ListClip::inputOff() {
  if (auto* g = game()) g->DisabledFunc();
}
void ListClip::inputOn() {
  if (auto* g = game()) g->EnabledFunc();
}

// A child that is missing is skipped silently. The one handler name `kTap` is what lets `offTap`
// remove the handler without keeping the function.
void ListClip::onTap(const std::string& name, std::function<void()> fn) {
  if (auto* c = child(name)) c->on(PointerEvent::Tap, kTap, [fn = std::move(fn)](stage::Event&) { fn(); });
}
void ListClip::offTap(const std::string& name) {
  if (auto* c = child(name)) c->off(PointerEvent::Tap, kTap);
}

void ListClip::armOpen() {
  onTap("rc", [this] {
    showBack(false);
    gotoAndStop(2);
  });
}
// Going back to frame 1 runs its script again, which tests for completion and arms `rc` afresh.
void ListClip::armClose() {
  onTap("Down_btn", [this] {
    showBack(true);
    gotoAndStop(1);
  });
}

// A tap without the right item selected leaves the area armed. With it, the tap is removed and the
// flag set before the item goes, and `then` runs last, when the record is already up to date.
void ListClip::useOn(const std::string& area, int item, Flag done, std::function<void()> then) {
  onTap(area, [this, area, item, done, then = std::move(then)] {
    if (!selected(item)) return;
    offTap(area);
    done.set();
    release(item);
    consume(Use::AtOnce);
    then();
  });
}

// Leaves input off; `then` has to see that it comes back.
void ListClip::fadeIn(const std::string& layer, std::function<void()> then) {
  inputOff();
  fade(layer, 1, std::move(then));
}

void ListClip::addOpenFrame(std::function<bool()> done, int last) {
  addFrameScript(1, [this, done = std::move(done), last] {
    stop();
    if (done()) {
      gotoAndStop(last);
      return;
    }
    armOpen();
  });
}

void ListClip::addCloseUp(std::function<bool()> done, int last, std::function<void()> arm) {
  addOpenFrame(std::move(done), last);
  addFrameScript(2, [this, arm = std::move(arm)] {
    stop();
    armClose();
    arm();
  });
  // Frame 2 stops the clip, so frame 3 is reached by playing the opening; the back button that
  // `armOpen` hid returns here.
  addFrameScript(3, [this] { showBack(true); });
}

void ListClip::addRewardFrame(int last, Reward r) {
  addFrameScript(last, [this, r = std::move(r)] {
    stop();
    armReward(r);
  });
}

void ListClip::later(int ms, std::function<void()> fn) { stage().setTimeout(ms, std::move(fn), this); }

void ListClip::fade(const std::string& name, double to, std::function<void()> done) {
  auto* c = child(name);
  if (!c) {
    // A missing child still runs `done`, so a sequence that waits for the fade, such as one that
    // turns input back on, does not get stuck.
    if (done) done();
    return;
  }
  stage::TweenTo t;
  t.alpha = to;
  stage().tween(*c, kFade, t, stage::Ease::QuadOut, std::move(done));
}

void ListClip::setAlphaOf(const std::string& name, double a) {
  if (auto* c = child(name)) c->setAlpha(a);
}

// Names count from 1: items {7, 9} are exposed as Hcount1 = 7 and Hcount2 = 9.
void ListClip::exposeStages(std::vector<int> items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int id = items[i];
    expose("Hcount" + std::to_string(i + 1), [id] { return Value(id); });
  }
}

// A piece is exposed as 1 whichever piece it is, an item by its id; with both given, the piece
// wins.
void ListClip::exposeReward(const Reward& r) {
  if (r.piece) expose("Bcount1", [] { return Value(1); });
  else if (r.item) expose("Bcount2", [id = r.item] { return Value(id); });
}

void ListClip::exposeSolution(const std::vector<int>& faces) {
  // The extra first entry shifts the faces so that the index equals the dial number: for {3, 1},
  // d1's face 3 is at index 1 and d2's face 1 at index 2.
  stage::List list{Value("")};
  for (int f : faces) list.push_back(Value(f));
  expose("crctArr", [list] { return Value(list); });
}

// Asks one source only, in this order: the piece list, the reward's own flag, then `ObjArr`. In
// both lists 0 means taken. `takeReward` has to write to the same source, or a taken reward would
// be offered again.
bool ListClip::rewardTaken(const Reward& r) const {
  if (r.piece) return rec_.pieces && (*rec_.pieces)[r.piece] == 0;
  if (r.taken.exists()) return r.taken.isSet();
  return rec_.ObjArr[r.item] == 0;
}

// Has to run on the frame that holds `pt2`. With no reward in the row, `pt2` is left as it is.
void ListClip::armReward(const Reward& r) {
  auto* pt = child("pt2");
  if (!pt || !r.any()) return;
  if (rewardTaken(r)) {
    pt->setVisible(false);
    return;
  }
  pt->on(PointerEvent::Press, kRewardPress, [this, r](stage::Event&) { takeReward(r); });
}

void ListClip::takeReward(const Reward& r) {
  auto* g = game();
  auto* pt = child("pt2");
  if (!g || !pt) return;
  if (r.piece) {
    // Black pieces: no inventory-length guard; the first held piece brings item 1 into the strip.
    if (!rec_.pieces || !rec_.pieceCount) return;
    if (r.replaces) g->PanelSpliceFun(r.replaces);
    (*rec_.pieces)[r.piece] = 0;
    // Read before the count goes up. From 0, the count becomes 1 and item 1 enters the strip; from
    // 1, it becomes 2 and only the short animation runs.
    const bool first = *rec_.pieceCount <= 0;
    *rec_.pieceCount += 1;
    if (first) {
      g->subtakeInv(*pt, 1);
    } else {
      // The short animation shows `drops` as it stands; give it its resting look first.
      if (auto* f = g->drops()) {
        f->setAlpha(1);
        f->setScale(1);
      }
      g->subtakeInv1(*pt, 1);
    }
  } else {
    // Refusing here leaves `pt2` visible and armed, so the reward can be taken later. With
    // `INVCount` at 6, an array of 6 entries still accepts it and one of 7 does not.
    if (static_cast<int>(rec_.array.size()) > rec_.INVCount) return;
    pt->setVisible(false);
    if (r.taken.exists()) r.taken.set();
    else rec_.ObjArr[r.item] = 0;
    // The replaced item leaves before the new one is added.
    if (r.replaces) g->PanelSpliceFun(r.replaces);
    g->subtakeInv(*pt, r.item);
  }
  pt->off(PointerEvent::Press, kRewardPress);
  if (r.retire)
    if (auto* v = view()) v->arrSpliceFun(r.retire);
  if (r.replaces)
    if (auto* p = g->panel()) p->gotoAndStop(1);  // disposes this page after the step
}

// ---------------------------------------------------------------------------------------------------
// Pickups and mirrors

PickupClip::PickupClip(stage::Stage& s, const stage::SymbolDef* d, int item, const Lists& rec)
    : ListClip(s, d, rec) {
  expose("Bcount2", [this] { return Value(Bcount2); });
  addFrameScript(1, [this, item] {
    stop();
    // Set on entering frame 1; the exposed getter reads the member at call time and so sees the
    // new value.
    Bcount2 = item;
    armReward(Reward{.item = item});
  });
}

room::MirrorRow closeupRow(Cond finished, Cond pictureTaken) {
  // Both flags get an empty setter because the close-up only reads them. Without `pictureTaken`
  // the flag is never set, so the picture stays visible.
  return {.done = Flag(std::move(finished), {}),
          .hidesPt = pictureTaken ? Flag(std::move(pictureTaken), {}) : Flag(),
          .child = "pt2"};
}

// ---------------------------------------------------------------------------------------------------
// Item targets

ItemTargetClip::ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, TargetRow row, const Lists& rec)
    : ListClip(s, d, rec), row_(std::move(row)) {
  exposeStages({row_.item});
  exposeReward(row_.reward);
  addFrameScript(1, [this] {
    stop();
    if (row_.flag.isSet()) gotoAndStop(row_.last);
    else onTap("mc1", [this] { mc1_fun(); });
  });
  // `mc1_fun` may have hidden the icon of an item that is not used up at once, so it is shown
  // again together with the return of input.
  addFrameScript(row_.on, [this] {
    inputOn();
    if (row_.use != Use::AtOnce)
      if (auto* ic = icon(row_.item)) ic->setAlpha(1);
  });
  addRewardFrame(row_.last, row_.reward);
}

namespace {
constexpr int kPieces = 4;        // game 2's black pieces
// Both the accepted param values and the lookup come from this table, so a new use can be chosen
// only once it has an entry here.
const std::vector<std::pair<std::string, Use>> kUses{{"AtOnce", Use::AtOnce}, {"Shared", Use::Shared},
                                                      {"SharedHidden", Use::SharedHidden}, {"Stn", Use::Stn},
                                                      {"Kn", Use::Kn}, {"Frn", Use::Frn}};
}  // namespace

stage::ParamDecl useParam(std::string name, bool optional) {
  std::vector<std::string> uses;
  for (const auto& u : kUses) uses.push_back(u.first);
  return choiceParam(std::move(name), uses, optional);
}

Use useNamed(const std::string& name) {
  for (const auto& [n, use] : kUses)
    if (n == name) return use;
  // An unknown name falls back to `AtOnce`.
  return Use::AtOnce;
}

std::vector<stage::ParamDecl> rewardParams(int game) {
  return {itemParam(game, "reward", true), intParam("piece", true, 1, kPieces),
          intParam("retire", true, 0, kMostHotspots), itemParam(game, "replaces", true)};
}

Reward rewardOf(const stage::SymbolDef& d) {
  return {.item = d.intParam("reward"), .piece = d.intParam("piece"), .retire = d.intParam("retire"),
          .replaces = d.intParam("replaces")};
}

std::vector<stage::NeededChild> rewardNeeds(const stage::SymbolDef& d) {
  // Only a reward or a piece calls for `pt2`; "retire" or "replaces" alone does not.
  if (d.intParam("reward") == 0 && d.intParam("piece") == 0) return {};
  return {{std::to_string(d.intParam("last")), "pt2"}};
}

TargetRow ItemTargetClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  TargetRow row{.item = d.intParam("item"), .flag = paramFlag(records, game, d, "flag"),
                .use = useNamed(d.textParam("use")), .on = d.intParam("on"), .last = d.intParam("last"),
                .reward = rewardOf(d)};
  if (d.params.count("other")) row.other = paramFlag(records, game, d, "other");
  return row;
}

std::vector<stage::ParamDecl> ItemTargetClip::params(int game) {
  using K = stage::ParamDecl::Kind;
  auto p = rewardParams(game);
  p.insert(p.end(), {itemParam(game), flagParam(game, "flag"), useParam("use"), {"on", K::Frame}, {"last", K::Frame},
                     flagParam(game, "other", true)});
  return p;
}

std::vector<stage::NeededChild> ItemTargetClip::needsOf(const stage::SymbolDef& d) {
  auto n = rewardNeeds(d);
  n.insert(n.begin(), {"1", "mc1"});
  return n;
}

void ItemTargetClip::mc1_fun() {
  if (!selected(row_.item)) return;
  offTap("mc1");
  row_.flag.set();
  // Shared hides the icon only while the other target is open: with `other` unset the icon goes to
  // alpha 0 and the item is kept, with `other` set the alpha is left alone and `consume` removes
  // the item. The remaining uses hide it in either case, except `AtOnce`.
  const bool hidden = row_.use == Use::Shared ? !row_.other.isSet() : row_.use != Use::AtOnce;
  release(row_.item, hidden ? std::optional<double>(0) : std::nullopt);
  consume(row_.use, row_.other);
  inputOff();
  gotoAndPlay(2);
}

// ---------------------------------------------------------------------------------------------------
// Switches and click-through

FadeSwitchClip::FadeSwitchClip(stage::Stage& s, const stage::SymbolDef* d, SwitchRow row, const Lists& rec)
    : ListClip(s, d, rec) {
  addFrameScript(1, [this, row] {
    stop();
    if (row.flag.isSet()) {
      gotoAndStop(2);
      return;
    }
    setAlphaOf(row.after, 0);
    onTap(row.area, [this, row] {
      offTap(row.area);
      // Set before the fades start, so a clip left halfway shows the switched look on its next
      // visit.
      row.flag.set();
      inputOff();
      fade(row.before, 0);
      // Only this fade carries the follow-up, so input returns and frame 2 shows once, when
      // `after` has finished.
      fade(row.after, 1, [this] {
        inputOn();
        gotoAndStop(2);
      });
    });
  });
  addFrameScript(2, [this] { stop(); });
}

namespace {
// The switch's children from its params, on top of the defaults.
SwitchRow switchChildren(const stage::SymbolDef& d) {
  SwitchRow row;
  // Each name is paired with a pointer to its field, so a param that is absent leaves that field's
  // default.
  for (auto [name, into] : {std::pair{"area", &row.area}, {"before", &row.before}, {"after", &row.after}})
    if (d.params.count(name)) *into = d.textParam(name);
  return row;
}
}  // namespace

SwitchRow FadeSwitchClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  SwitchRow row = switchChildren(d);
  row.flag = paramFlag(records, game, d, "flag");
  return row;
}

std::vector<stage::ParamDecl> FadeSwitchClip::params(int game) {
  using K = stage::ParamDecl::Kind;
  return {flagParam(game, "flag"), {"area", K::Text, true}, {"before", K::Text, true}, {"after", K::Text, true}};
}

std::vector<stage::NeededChild> FadeSwitchClip::needsOf(const stage::SymbolDef& d) {
  // Needs only the child names, so it reads them without the records that `rowOf` requires for the
  // flag.
  const SwitchRow row = switchChildren(d);
  return {{"1", row.area}, {"1", row.before}, {"1", row.after}};
}

ClickThroughClip::ClickThroughClip(stage::Stage& s, const stage::SymbolDef* d) : GameClip(s, d) {
  // Applied on entering frame 1, and nothing in this class turns the clip's input on again.
  addFrameScript(1, [this] { setInputEnabled(false); });
}

}  // namespace room::list
