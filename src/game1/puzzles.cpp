/*
 * Runs game 1's three lock puzzles: dials set to a combination, pipe pieces turned upright, and
 * tiles swapped into order. Each has a puzzle frame where `frameHook` stops the clip and arms the
 * controls, and each change of a control leads to a test of the whole puzzle. Success sets the
 * `solved` flag, releases the controls and plays on from `openFrom`, and `endFrame` arms the
 * reward. The lower half turns symbol params into the rows that configure these clips, checks
 * their text forms and lists the children each puzzle needs.
 */
#include "game1/puzzles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/dials.h"
#include "room/scene.h"
#include "room/swaps.h"

namespace game1 {

using controller::GameController;
using room::DialSet;
using stage::ParamDecl;
using stage::PointerEvent;
using stage::Value;

// ---------------------------------------------------------------------------------------------------
// Dial locks

DialPuzzleClip::DialPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, DialRow row)
    : StepClip(s, d, row.steps, {row.dialsFrame, row.showBackFrame}), row_(std::move(row)) {
  // Publishes the dial last changed by name, such as "d3" when dclip_ is 3, and an empty value
  // while it is 0.
  expose("Dclip", [this] { return dclip_ ? stage::Value("d" + std::to_string(dclip_)) : stage::Value(); });
}

void DialPuzzleClip::frameHook(int frame) {
  // `showBack` is optional for a lock, and 0 stands for no such frame.
  if (frame == row_.showBackFrame && row_.showBackFrame)
    if (auto* h = holder()) h->showBack(true);
  if (frame != row_.dialsFrame) return;
  stop();
  // This form tests `solved` here because its entry step is tied to the item. The other forms give
  // the flag to ownBackEntry() when the row is built.
  if (row_.form == DialForm::ItemStage && row_.solved.isSet()) {
    gotoAndStop(steps().end);
    return;
  }
  DiscountFun();
  // The two forms without an item stage have their own way out: it brings the holder's back button
  // back and returns to frame 1.
  if (row_.form != DialForm::ItemStage)
    if (auto* own = child("Down_btn"))
      own->on(PointerEvent::Tap, "Down_btn_fun", [this](stage::Event&) {
        if (auto* h = holder()) h->showBack(true);
        gotoAndStop(1);
      });
}

// Arms one dial for each face in the solution and asks to be told the number of a dial that was
// changed.
void DialPuzzleClip::DiscountFun() {
  DialSet::arm(*this, *this, dials(), [this](int i) { DiscountFunDone(i); }, row_.click);
}

// Remembers the dial, then tests the combination. A correct combination whose prerequisite flag is
// not yet set does nothing, and it is tested again at the next dial change. A lock without a
// prerequisite depends on the combination alone.
void DialPuzzleClip::DiscountFunDone(int i) {
  dclip_ = i;
  if (DialSet::matches(*this, row_.solution) && (!row_.prerequisite.exists() || row_.prerequisite.isSet())) success();
}

// The forms share the same result but differ in order and timing, and the order is part of each
// form. Two of them wait before playing on, and one plays at once. `solved` is set before the
// wait, so the result is already recorded if the clip goes away in between.
void DialPuzzleClip::success() {
  auto* g = game();
  auto disarm = [this] { DialSet::disarm(*this, dials()); };
  switch (row_.form) {
    case DialForm::Template:
      row_.solved.set();
      g->loopFun();
      if (row_.effect) row_.effect(*g);
      disarm();
      stage().setTimeout(200, [this] { gotoAndPlay(row_.openFrom); }, this);
      break;
    case DialForm::InputOffAtOnce:
      disarm();
      row_.solved.set();
      g->loopFun();
      // Input goes off here, before the wait, instead of when the animation reaches its `off`
      // frame.
      g->DisabledFunc();
      stage().setTimeout(200, [this] { gotoAndPlay(row_.openFrom); }, this);
      break;
    case DialForm::ItemStage:
      disarm();
      row_.solved.set();
      // The effect runs before loopFun in this form and after it in Template; keep the two apart
      // when merging code.
      if (row_.effect) row_.effect(*g);
      g->loopFun();
      gotoAndPlay(row_.openFrom);
      break;
  }
}

void DialPuzzleClip::endFrame() { armPickup(*this, row_.reward); }

// ---------------------------------------------------------------------------------------------------
// Pipe (rotation) puzzle

RotationPuzzleClip::RotationPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, RotationRow row)
    : StepClip(s, d, row.steps, {2, row.showBackFrame}), row_(std::move(row)) {
  expose("mclip", [this] { return mclip_ ? stage::Value("m" + std::to_string(mclip_)) : stage::Value(); });
}

// Unlike the dial lock, `showBack` is a required param here, so it is compared without a test for
// 0. Both tests can match the same frame.
void RotationPuzzleClip::frameHook(int frame) {
  if (frame == row_.showBackFrame)
    if (auto* h = holder()) h->showBack(true);
  if (frame == 2) {
    stop();
    rotates();
  }
}

int RotationPuzzleClip::angle(int piece) {
  auto* p = child("m" + std::to_string(piece));
  // Rounds to whole degrees, because a tween can leave 179.9999 where 180 is meant and a plain
  // cast would give 179. A missing piece reads as 0, which counts as upright.
  return p ? static_cast<int>(std::lround(p->rotation())) : 0;
}

// Sets up the puzzle afresh on each arrival at frame 2: pieces return to their start angles, so
// earlier turns are not kept when the player leaves and comes back.
void RotationPuzzleClip::rotates() {
  for (const auto& [piece, deg] : row_.start)
    if (auto* p = child("m" + std::to_string(piece))) {
      p->setRotation(deg);
      p->on(PointerEvent::Tap, "on_rotates", [this, piece = piece](stage::Event&) { on_rotates(piece); });
    }
  // Starts at 2, so f1 keeps the look it has on the stage. Input is switched off on the segments
  // so that one lying over a piece does not take its taps.
  for (int f = 2; f <= row_.segments; ++f)
    if (auto* seg = child("f" + std::to_string(f))) {
      seg->setVisible(false);
      seg->setInputEnabled(false);
    }
  // Shows the water that already flows at the start angles, after the loop above has hidden the
  // segments.
  checks();
  if (auto* own = child("Down_btn"))
    own->on(PointerEvent::Tap, "Down_btn_fun", [this](stage::Event&) {
      if (auto* h = holder()) h->showBack(true);
      gotoAndStop(1);
    });
}

// Turns one piece by a step. Input is off during the tween, because the target is computed from
// the current rotation: with a step of 90, a second tap at 45 degrees would aim for 135 and leave
// the piece crooked.
void RotationPuzzleClip::on_rotates(int piece) {
  auto* g = game();
  auto* p = child("m" + std::to_string(piece));
  if (!g || !p) return;
  mclip_ = piece;
  g->DisabledFunc();
  stage::TweenTo to;
  // The sum is not wrapped here. checks() compares exact degrees, so a piece that starts at 180
  // and is turned twice by 90 has to read 0, not 360.
  to.rotation = p->rotation() + row_.step;
  stage().tween(*p, row_.seconds, to, stage::Ease::QuadOut, [this] { enable(); });
}

void RotationPuzzleClip::enable() {
  // Input must come back before checks(), which switches it off again when the puzzle is solved.
  // The other way round, the player could tap during the closing wait.
  if (auto* g = game()) g->EnabledFunc();
  checks();
}

// Updates the water, then tests for the solution. A segment shows when all its pieces stand at the
// given angles: "f5: m2=0 m4=180" needs both. If two rules name the same segment, the later one
// decides.
void RotationPuzzleClip::checks() {
  for (const auto& rule : row_.flow) {
    bool shown = true;
    for (const auto& [piece, deg] : rule.pieces) shown = shown && angle(piece) == deg;
    if (auto* seg = child("f" + std::to_string(rule.segment))) seg->setVisible(shown);
  }
  bool solved = true;
  // The start angles are ignored here; the solution is each turnable and each fixed piece at 0.
  for (const auto& [piece, deg] : row_.start) solved = solved && angle(piece) == 0;
  for (int piece : row_.fixed) solved = solved && angle(piece) == 0;
  // A tween can finish after the clip has left frame 2, and the puzzle must not be closed from
  // another frame.
  if (!solved || currentFrame() != 2) return;
  // The closing picture is set by hand and overrides what the flow rules have just shown or
  // hidden.
  for (int f : row_.solvedShown)
    if (auto* seg = child("f" + std::to_string(f))) seg->setVisible(true);
  for (int f : row_.solvedHidden)
    if (auto* seg = child("f" + std::to_string(f))) seg->setVisible(false);
  for (const auto& [piece, deg] : row_.start)
    if (auto* p = child("m" + std::to_string(piece))) p->off(PointerEvent::Tap, "on_rotates");
  row_.solved.set();
  if (auto* g = game()) {
    g->loopFun();
    g->DisabledFunc();
  }
  // Plays on after a pause, with input still off from the call above.
  stage().setTimeout(200, [this] { gotoAndPlay(row_.openFrom); }, this);
}

void RotationPuzzleClip::endFrame() { armPickup(*this, row_.reward); }

// ---------------------------------------------------------------------------------------------------
// Tile (swap) puzzle

SwapPuzzleClip::SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, SwapRow row)
    : StepClip(s, d, row.steps, {row.tilesFrame}),
      row_(std::move(row)),
      tiles_(*this, {.pieces = static_cast<int>(row_.start.size()),
                     .neighbours = room::gridNeighbours(static_cast<int>(row_.start.size()), row_.columns),
                     .glow = {0x00FFFF, 1, 15, 15, 3, 2},
                     .tap = "funs",
                     .swapped = [this] { checkFun(); }}) {
  // `tiles_` takes its size and grid from `row_`, because the parameter has already been moved
  // from. `row_` therefore has to be declared before `tiles_` in the class.
  tiles_.expose();
}

void SwapPuzzleClip::frameHook(int frame) {
  if (frame != row_.tilesFrame) return;
  stop();
  // Cleared before the solved test, so the swap state is reset on both paths.
  tiles_.clear();
  if (row_.solved.isSet()) {
    gotoAndStop(steps().end);
    return;
  }
  lovefun();
}

// Lays the tiles out in their start order, which discards swaps made on an earlier visit, and
// numbers each tile clip by its position.
void SwapPuzzleClip::lovefun() {
  tiles_.arm(row_.start);
  for (int i = 1; i <= tiles_.pieces(); ++i)
    if (auto* t = clip("m" + std::to_string(i))) t->props()["num"] = stage::Value(i);
}

// Called after a swap. The puzzle is solved when tile i shows face i for each position: from 2, 1,
// 3 a swap of the first two gives 1, 2, 3. A missing tile counts as wrong.
void SwapPuzzleClip::checkFun() {
  for (int i = 1; i <= tiles_.pieces(); ++i) {
    auto* t = clip("m" + std::to_string(i));
    if (!t || t->currentFrame() != i) return;
  }
  // Tiles are released before the wait, so no further swap can disturb the solved picture.
  tiles_.disarm();
  row_.solved.set();
  stage().setTimeout(200, [this] { gotoAndPlay(row_.openFrom); }, this);
}

void SwapPuzzleClip::endFrame() { armPickup(*this, row_.reward); }

// ---------------------------------------------------------------------------------------------------
// The kinds' params

namespace {

// The forms of a lock's entry.
constexpr std::pair<const char*, DialForm> kLockForms[] = {
    {"Template", DialForm::Template}, {"InputOffAtOnce", DialForm::InputOffAtOnce}, {"ItemStage", DialForm::ItemStage}};

// Takes the names from the same table that lockRow() searches, so the accepted choices and the
// parsed ones stay equal.
std::vector<std::string> formNames() {
  std::vector<std::string> names;
  for (const auto& e : kLockForms) names.push_back(e.first);
  return names;
}

// A piece at an angle, "m2=180".
std::optional<std::pair<int, int>> pieceAt(const std::string& w) {
  const auto eq = w.find('=');
  // The shortest valid form has four characters, as in "m1=0". Since the first character is 'm',
  // the '=' is at index 1 or later and `eq - 1` below cannot wrap around.
  if (w.size() < 4 || w[0] != 'm' || eq == std::string::npos) return std::nullopt;
  // For "m2=180" the '=' is at index 2, so the piece is the one character "2" and the angle is
  // "180".
  auto p = wholeNumber(std::string_view(w).substr(1, eq - 1));
  auto a = wholeNumber(std::string_view(w).substr(eq + 1));
  if (!p || !a || *p < 1) return std::nullopt;
  return std::pair{*p, *a};
}

// A water segment and the pieces it needs, "f5: m2=0 m4=180".
std::optional<FlowRule> flowOf(const std::string& text) {
  const auto w = wordsOf(text);
  // At least one piece is required, because a rule without pieces would always show its segment.
  if (w.size() < 2 || w[0].size() < 3 || w[0][0] != 'f' || w[0].back() != ':') return std::nullopt;
  // Drops the leading 'f' and the closing colon: "f5:" has three characters, so one is taken from
  // index 1, giving "5".
  auto seg = wholeNumber(std::string_view(w[0]).substr(1, w[0].size() - 2));
  if (!seg || *seg < 1) return std::nullopt;
  FlowRule r{*seg, {}};
  for (std::size_t i = 1; i < w.size(); ++i) {
    auto p = pieceAt(w[i]);
    // One malformed piece rejects the whole rule; dropping it would loosen the condition for the
    // segment.
    if (!p) return std::nullopt;
    r.pieces.push_back(*p);
  }
  return r;
}

// Declares a list of texts whose entries must each parse. The check returns a complaint, or no
// text when the entry is valid. It captures by value because it is kept in the declaration after
// this call returns.
ParamDecl formParam(std::string name, bool (*valid)(const std::string&), std::string form) {
  return {std::move(name), ParamDecl::Kind::Texts, false, [valid, form](const Value& v) {
            if (valid(v.asText())) return std::string();
            return "has \"" + v.asText() + "\", which is not of the form " + form;
          }};
}

}  // namespace

DialRow lockRow(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return paramFlag(records, 1, d, name); };
  DialRow row;
  // The form has to be known before the steps are built, as it decides the entry. A name outside
  // the table leaves the row's default form.
  for (const auto& [name, form] : kLockForms)
    if (d.textParam("form") == name) row.form = form;
  row.dialsFrame = d.intParam("dials");
  row.solved = flag("solved");
  const int end = d.intParam("end");
  // An item stage leads to the dials through its item and `used` flag; the other forms enter from
  // frame 1 by their own step. A lock without `off` gets an empty list.
  row.steps = StepRow{row.form == DialForm::ItemStage ? itemStage(d.intParam("item"), flag("used"), row.dialsFrame)
                                                      : std::vector<Step>{ownBackEntry(row.solved, end)},
                      d.params.count("off") ? std::vector<int>{d.intParam("off")} : std::vector<int>{},
                      {d.intParam("on")}, {}, end};
  // The length of the solution also sets how many dials the lock has.
  for (const auto& face : d.params.at("solution").asList()) row.solution.push_back(face.asInt());
  // Optional; the success test asks exists() first, so a lock without it is not held shut.
  row.prerequisite = flag("needs");
  row.click = d.params.count("click") && d.params.at("click").asBool();
  row.effect = successEffectOf(records, 1, d);
  row.openFrom = d.intParam("openFrom");
  row.showBackFrame = d.intParam("showBack");
  row.reward = rewardOf(records, 1, d);
  return row;
}

// `item` and `used` are optional because just the ItemStage form has a use for them.
std::vector<stage::ParamDecl> lockParams() {
  using K = stage::ParamDecl::Kind;
  auto p = successEffectParams(1);
  p.insert(p.end(), {choiceParam("form", formNames()),
          {"dials", K::Frame},
          itemParam(1, "item", true),
          flagParam(1, "used", true),
          {"off", K::Frame, true},
          {"on", K::Frame},
          {"end", K::Frame},
          {"solution", K::IntList},
          flagParam(1, "needs", true),
          flagParam(1, "solved"),
          {"click", K::Bool, true},
          {"openFrom", K::Frame},
          {"showBack", K::Frame, true},
          itemParam(1, "reward"),
          flagParam(1, "rewardTaken"),
          intParam("retire", false, 1, 7)});
  return p;
}

std::vector<stage::NeededChild> lockNeeds(const stage::SymbolDef& d) {
  const bool itemStage = d.textParam("form") == "ItemStage";
  const std::string dials = std::to_string(d.intParam("dials"));
  std::vector<stage::NeededChild> n{{"1", "mc"}};
  if (itemStage) n.push_back({"2", "mc1"});
  n.push_back({std::to_string(d.intParam("end")), "pt1"});
  // One dial per face of the solution: four faces need d1 to d4 on the dials frame.
  for (std::size_t i = 1; i <= d.params.at("solution").asList().size(); ++i) n.push_back({dials, "d" + std::to_string(i)});
  if (!itemStage) n.push_back({dials, "Down_btn"});
  return n;
}

// Fills the row from the params; fields not assigned here, such as `step` and `seconds`, keep
// their defaults.
RotationRow RotationPuzzleClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  RotationRow r;
  r.solved = paramFlag(records, game, d, "solved");
  const int end = d.intParam("end");
  r.steps = StepRow{{ownBackEntry(r.solved, end)}, {}, {d.intParam("on")}, {}, end};
  // An entry that does not parse is skipped without a message here; params() is where it gets
  // reported.
  for (const auto& t : textsOf(d, "start"))
    if (auto p = pieceAt(t)) r.start.push_back(*p);
  r.fixed = intsOf(d, "fixed");
  r.segments = d.intParam("segments");
  for (const auto& t : textsOf(d, "flow"))
    if (auto f = flowOf(t)) r.flow.push_back(*f);
  r.solvedShown = intsOf(d, "solvedShown");
  r.solvedHidden = intsOf(d, "solvedHidden");
  r.openFrom = d.intParam("openFrom");
  r.showBackFrame = d.intParam("showBack");
  r.reward = rewardOf(records, game, d);
  return r;
}

std::vector<ParamDecl> RotationPuzzleClip::params(int game) {
  using K = ParamDecl::Kind;
  // The two checks use the same parsers as rowOf(), so what passes here is also what gets read.
  // They capture nothing, which lets them convert to the plain function pointer formParam takes.
  return joined({flagParam(game, "solved"),
                 formParam("start", [](const std::string& t) { return pieceAt(t).has_value(); }, "\"m2=180\""),
                 {"fixed", K::IntList, true},
                 intParam("segments", false, 1),
                 formParam("flow", [](const std::string& t) { return flowOf(t).has_value(); }, "\"f5: m2=0 m4=180\""),
                 {"solvedShown", K::IntList},
                 {"solvedHidden", K::IntList},
                 {"on", K::Frame},
                 {"end", K::Frame},
                 {"openFrom", K::Frame},
                 {"showBack", K::Frame}},
                rewardParams(game));
}

std::vector<stage::NeededChild> RotationPuzzleClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n{{"1", "mc"}, {frameName(d.intParam("end")), "pt1"}};
  auto piece = [&](int p) { n.push_back({"2", "m" + std::to_string(p)}); };
  for (const auto& t : textsOf(d, "start"))
    if (auto p = pieceAt(t)) piece(p->first);
  for (int p : intsOf(d, "fixed")) piece(p);
  // Counts from f1 although rotates() hides from f2 on, since the first segment must be on the
  // stage too.
  for (int f = 1; f <= d.intParam("segments"); ++f) n.push_back({"2", "f" + std::to_string(f)});
  n.push_back({"2", "Down_btn"});
  return n;
}

// `tilesFrame` is read first because the item stage built next leads to it.
SwapRow SwapPuzzleClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  SwapRow r;
  r.tilesFrame = d.intParam("tiles");
  r.steps = StepRow{itemStage(d.intParam("item"), paramFlag(records, game, d, "used"), r.tilesFrame),
                    {d.intParam("off")}, {d.intParam("on")}, {}, d.intParam("end")};
  r.start = intsOf(d, "start");
  r.columns = d.intParam("columns");
  r.solved = paramFlag(records, game, d, "solved");
  r.openFrom = d.intParam("openFrom");
  r.reward = rewardOf(records, game, d);
  return r;
}

std::vector<ParamDecl> SwapPuzzleClip::params(int game) {
  using K = ParamDecl::Kind;
  // Sorts the faces and compares them with 1 to n. {2, 1, 3} passes; {1, 1, 3} fails because its
  // second sorted face is 1, not 2. Such a start could never be solved, as swaps only reorder the
  // faces and checkFun() wants each one once.
  auto eachFaceOnce = [](const Value& v) {
    std::vector<int> faces;
    for (const auto& f : v.asList()) faces.push_back(f.asInt());
    std::sort(faces.begin(), faces.end());
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (faces[i] != static_cast<int>(i) + 1)
        return "is " + stage::toString(v) + ", which does not show each face 1 to " + std::to_string(faces.size()) + " once";
    return std::string();
  };
  return joined({itemParam(game),
                 flagParam(game, "used"),
                 {"tiles", K::Frame},
                 {"start", K::IntList, false, eachFaceOnce},
                 intParam("columns", false, 1),
                 flagParam(game, "solved"),
                 {"off", K::Frame},
                 {"on", K::Frame},
                 {"end", K::Frame},
                 {"openFrom", K::Frame}},
                rewardParams(game));
}

std::vector<stage::NeededChild> SwapPuzzleClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n{{"1", "mc"}, {"2", "mc1"}, {frameName(d.intParam("end")), "pt1"}};
  // The start list sets the number of tiles, so nine faces need m1 to m9 on the tiles frame.
  for (std::size_t i = 1; i <= intsOf(d, "start").size(); ++i)
    n.push_back({frameName(d.intParam("tiles")), "m" + std::to_string(i)});
  return n;
}

}  // namespace game1
