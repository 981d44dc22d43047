/*
 * Runs a clip as a chain of waiting frames and turns text params into that chain. The constructor
 * hooks each frame the row mentions; when one shows, runFrame switches input, lets the subclass
 * act, sets flags, then skips ahead, arms one tap or ends. An accepted tap goes through use, which
 * sets the step's flag, consumes the item, runs the effect and moves the clip, and the new frame
 * starts the cycle again. Progress lives in the flags, so a clip shown again finds its place by
 * skipping. The param half pairs checkers with readers, and the readers rely on values the
 * checkers accepted.
 */
#include "game1/steps.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/scene.h"

namespace game1 {

using controller::GameController;
using stage::ParamDecl;
using stage::PointerEvent;
using stage::Value;

// ---------------------------------------------------------------------------------------------------
// Staged item use

StepClip::StepClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, std::vector<int> hookFrames)
    : GameClip(s, d), row_(std::move(row)) {
  // A set, so a frame named in several places, say as a step and in `on`, gets one script and
  // runFrame runs once for it.
  std::set<int> frames(hookFrames.begin(), hookFrames.end());
  for (const auto& st : row_.steps) frames.insert(st.frame);
  frames.insert(row_.off.begin(), row_.off.end());
  frames.insert(row_.on.begin(), row_.on.end());
  for (const auto& [f, flag] : row_.sets) frames.insert(f);
  // 0 means the row has no end frame, so no script is added and endFrame is never reached.
  if (row_.end) frames.insert(row_.end);
  for (int f : frames) addFrameScript(f, [this, f] { runFrame(f); });
}

// The item of the first step that has a `shared` flag, or 0. runFrame uses it to make that item's
// icon visible again on `on` frames, after use has hidden it.
int StepClip::sharedItem() const {
  for (const auto& st : row_.steps)
    if (st.shared.exists()) return st.item;
  return 0;
}

void StepClip::runFrame(int frame) {
  auto* g = game();
  const bool off = std::find(row_.off.begin(), row_.off.end(), frame) != row_.off.end();
  const bool on = std::find(row_.on.begin(), row_.on.end(), frame) != row_.on.end();
  if (g && off) g->DisabledFunc();
  if (g && on) {
    g->EnabledFunc();
    if (int shared = sharedItem())
      if (auto* ic = g->icon(shared)) ic->setAlpha(1);
  }
  frameHook(frame);
  // The hook may dispose of the clip or move it to another frame; carrying on would then set flags
  // and arm taps for a frame no longer showing.
  if (disposed() || currentFrame() != frame) return;
  // Set before the steps are looked at, so a step on this same frame already sees the flag in its
  // skip test.
  for (const auto& [f, flag] : row_.sets)
    if (f == frame) flag.set();
  // The first step listed for a frame decides: it either skips or arms, and both return. A later
  // step on the same frame is not reached, nor is endFrame if the end frame also has a step.
  for (const auto& st : row_.steps) {
    if (st.frame != frame) continue;
    stop();
    // An entry step may have only `skip`, since its tap records nothing; an item step usually
    // relies on `done`, the flag its own use sets.
    const Flag& skip = st.skip.exists() ? st.skip : st.done;
    if (skip.isSet() && st.skipTo) {
      gotoAndStop(st.skipTo);
      return;
    }
    arm(st);
    return;
  }
  if (frame == row_.end) {
    stop();
    endFrame();
  }
}

void StepClip::arm(const Step& st) {
  auto* area = child(st.area);
  if (!area) return;
  // The handler keeps this pointer into row_.steps, so that vector must not be resized or replaced
  // after construction.
  const Step* step = &st;  // rows live as long as the clip
  area->on(PointerEvent::Tap, kTap, [this, step](stage::Event&) { use(*step); });
}

void StepClip::use(const Step& st) {
  auto* g = game();
  if (!g) return;
  // A refused tap returns before anything changes and leaves the area armed, so the player can
  // select the right item and tap again.
  if (st.item) {
    if (!selected(st.item)) return;
    if (st.needs.exists() && !st.needs.isSet()) return;
  }
  // Disarmed before any effect or frame change, so a second tap cannot run the same use twice.
  if (auto* area = child(st.area)) area->off(PointerEvent::Tap, kTap);
  st.done.set();
  if (st.item) {
    auto* ic = g->icon(st.item);
    g->deselect(st.item);
    if (st.shared.exists()) {
      if (ic) ic->setAlpha(0);
      // `done` was set just above, so whichever of the two uses comes second finds both flags set
      // and consumes the item. After the first use the icon is only hidden.
      if (st.done.isSet() && st.shared.isSet()) g->coomonremo();
    } else {
      g->coomonremo();
    }
    if (st.effect) st.effect(*this);
    g->panMdFun();
  } else if (st.effect) {
    st.effect(*this);
  }
  // The effect may have disposed of the clip, which must not be moved afterwards.
  if (disposed()) return;
  if (st.play) gotoAndPlay(st.go);
  else gotoAndStop(st.go);
}

// ---------------------------------------------------------------------------------------------------
// Reading params

std::optional<int> wholeNumber(std::string_view s) {
  // The number must fill the whole text: "12" gives 12 and "-3" gives -3, while "12a", " 12",
  // "+5", an empty text and a value too big for int give nothing. Range checks are left to the
  // caller.
  int n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return n;
}

std::vector<std::string> wordsOf(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

// The texts of a Texts param: one text, or each of a list.
std::vector<std::string> textsOf(const stage::SymbolDef& d, const std::string& name) {
  std::vector<std::string> t;
  auto it = d.params.find(name);
  if (it == d.params.end()) return t;
  // A single text is wrapped as a list of one, so both spellings of the param read alike.
  for (const auto& v : it->second.isList() ? it->second.asList() : stage::List{it->second}) t.push_back(v.asText());
  return t;
}

std::vector<int> intsOf(const stage::SymbolDef& d, const std::string& name) {
  std::vector<int> n;
  auto it = d.params.find(name);
  if (it != d.params.end())
    for (const auto& v : it->second.asList()) n.push_back(v.asInt());
  return n;
}

bool boolOf(const stage::SymbolDef& d, const std::string& name) {
  auto it = d.params.find(name);
  return it != d.params.end() && it->second.asBool();
}

Reward rewardOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  return {.item = d.intParam("reward"), .taken = paramFlag(records, game, d, "rewardTaken"),
          .retire = d.intParam("retire"), .replaces = d.intParam("replaces")};
}

std::vector<ParamDecl> rewardParams(int game) {
  return {itemParam(game, "reward"), flagParam(game, "rewardTaken"), intParam("retire", false, 1, kMostHotspots)};
}

std::vector<ParamDecl> joined(std::vector<ParamDecl> a, std::vector<ParamDecl> b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  return a;
}

std::string frameName(int f) { return std::to_string(f); }

// ---------------------------------------------------------------------------------------------------
// Staged uses and their effects

namespace {

// One staged use: "item N on AREA at F sets FLAG shows|plays G" or "tap on AREA at F sets FLAG shows|plays G";
// without "sets FLAG" the use sets no flag.
struct Use {
  int item = 0;
  std::string area, flag;
  int frame = 0, go = 0;
  bool play = false;
};

constexpr const char* kUseForm =
    "\"item N on AREA at F sets FLAG shows G\" (or plays G; \"tap on …\" for a press; \"sets FLAG\" optional)";

std::optional<Use> useOf(const std::string& text) {
  const auto w = wordsOf(text);
  Use u;
  std::size_t i = 0;
  if (w.size() >= 2 && w[0] == "item") {
    auto n = wholeNumber(w[1]);
    if (!n) return std::nullopt;
    u.item = *n;
    i = 2;
  } else if (!w.empty() && w[0] == "tap") {
    i = 1;
  } else {
    return std::nullopt;
  }
  // i is the index of "on": 2 after "item N", 1 after "tap". From there a use has 6 words, or 8
  // with "sets FLAG". "tap on mc at 1 shows 2" has 7 words, so i = 1 and k = 5 lands on "shows".
  // The length is settled first, which keeps every index below in range.
  const bool sets = w.size() == i + 8;
  if ((!sets && w.size() != i + 6) || w[i] != "on" || w[i + 2] != "at") return std::nullopt;
  std::size_t k = i + 4;
  if (sets) {
    if (w[k] != "sets") return std::nullopt;
    u.flag = w[k + 1];
    k += 2;
  }
  if (w[k] != "shows" && w[k] != "plays") return std::nullopt;
  auto f = wholeNumber(w[i + 3]);
  auto g = wholeNumber(w[k + 1]);
  if (!f || !g || *f < 1 || *g < 1) return std::nullopt;
  u.area = w[i + 1];
  u.frame = *f;
  u.play = w[k] == "plays";
  u.go = *g;
  return u;
}

// Texts that don't parse are dropped without a message; usesParam is where they are reported.
std::vector<Use> usesIn(const stage::SymbolDef& d, const std::string& name) {
  std::vector<Use> uses;
  for (const auto& t : textsOf(d, name))
    if (auto u = useOf(t)) uses.push_back(*u);
  return uses;
}

}  // namespace

// The effect runs only on a tap. When `solved` already holds, the clip jumps to `end` and the
// holder's back button is left as it was.
Step ownBackEntry(Flag solved, int end) {
  return Step{.frame = 1, .area = "mc", .skip = std::move(solved), .skipTo = end, .go = 2, .effect = [](StepClip& c) {
                if (auto* h = room::holderOf(c)) h->showBack(false);
              }};
}

// With stageFrame 3, a tap on frame 1 shows 2 and the item on frame 2 sets `used` and shows 3.
// Once `used` holds, frame 1 goes straight to 3. The first step has no `done`, so opening the clip
// does not count as using the item.
std::vector<Step> itemStage(int item, Flag used, int stageFrame) {
  return {Step{.frame = 1, .area = "mc", .skip = used, .skipTo = stageFrame, .go = 2},
          Step{.frame = 2, .area = "mc1", .item = item, .done = used, .skipTo = stageFrame, .go = stageFrame}};
}

ParamDecl usesParam(int game, std::string name) {
  // The check returns the complaint, or an empty string when the value is accepted.
  return {std::move(name), ParamDecl::Kind::Texts, false, [game](const Value& v) {
            const auto u = useOf(v.asText());
            if (!u) return "has \"" + v.asText() + "\", which is not of the form " + kUseForm;
            if (u->item)
              if (auto p = itemParam(game).check(Value(u->item)); !p.empty()) return "\"" + v.asText() + "\": item " + p;
            if (!u->flag.empty())
              if (auto p = flagParam(game, "sets").check(Value(u->flag)); !p.empty()) return "\"" + v.asText() + "\" " + p;
            return std::string();
          }};
}

std::vector<Step> usesOf(controller::Records& records, int game, const stage::SymbolDef& d, int end,
                         const std::string& name) {
  const auto uses = usesIn(d, name);
  std::vector<Step> steps;
  for (std::size_t i = 0; i < uses.size(); ++i) {
    const Use& u = uses[i];
    // List order matters for skipping: with uses on frames 1 and 2 and end 4, a finished first use
    // skips to 2 and a finished second one to 4, whatever their `go` says.
    steps.push_back(Step{.frame = u.frame, .area = u.area, .item = u.item, .done = u.flag.empty() ? Flag() : namedFlag(records, game, u.flag),
                         .skipTo = i + 1 < uses.size() ? uses[i + 1].frame : end, .go = u.go, .play = u.play});
  }
  return steps;
}

std::vector<stage::NeededChild> usesNeeds(const stage::SymbolDef& d, const std::string& name) {
  std::vector<stage::NeededChild> n;
  for (const auto& u : usesIn(d, name)) n.push_back({frameName(u.frame), u.area});
  return n;
}

ParamDecl sceneHotspotsParam(int game, std::string name, bool one) {
  return {std::move(name), ParamDecl::Kind::IntList, true, [game, one](const Value& v) {
            const auto& l = v.asList();
            const int scene = l.empty() ? 0 : l[0].asInt();
            // The scene is range-checked before it indexes the hotspot counts, as the loop below
            // runs only while ok holds. An empty list gives scene 0 and fails.
            bool ok = l.size() >= 2 && (!one || l.size() == 2) && scene >= 1 && scene <= controller::kSceneCount[game];
            for (std::size_t i = 1; ok && i < l.size(); ++i)
              ok = l[i].asInt() >= 1 && l[i].asInt() <= controller::kSceneHotspots[game][scene];
            if (ok) return std::string();
            return "is " + stage::toString(v) + ", which is not [scene, hotspot" + (one ? "" : ", …") +
                   "] of one of the game's scene views";
          }};
}

// `spend` wins when both params are present. With neither, the returned function is empty and must
// be tested before it is called.
std::function<void(GameController&)> successEffectOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  if (const int id = d.intParam("spend")) return [id](GameController& g) { g.PanelSpliceFun(id); };
  auto it = d.params.find("retireIn");
  if (it == d.params.end()) return {};
  // The list is looked up now and its address captured, so the records must outlive the returned
  // function. [3, 5] takes hotspot 5 from the list of scene 3; the two indexes rely on the exact
  // length successEffectParams demands.
  auto* list = controller::recordOf(records, game).MArr[it->second.asList()[0].asInt()];
  const int hotspot = it->second.asList()[1].asInt();
  return [list, hotspot](GameController& g) { g.MarrSpliceFun40(hotspot, *list); };
}

std::vector<ParamDecl> successEffectParams(int game) {
  return {itemParam(game, "spend", true), sceneHotspotsParam(game, "retireIn", true)};
}

}  // namespace game1
