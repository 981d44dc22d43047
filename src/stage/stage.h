#pragma once
// The stage: owns the root clip, the virtual clock, timers, tweens and the class registry, and
// delivers pointer input. One thread runs everything in turn.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/display.h"
#include "stage/params.h"
#include "stage/symbol.h"

namespace stage {

using Ms = std::int64_t;
using TimerId = std::uint32_t;  // 0 is never a running timer

enum class Ease { Linear, QuadOut, SineIn, BounceOut };
double ease(Ease e, double t);

struct TweenTo {
  std::optional<double> x, y, scaleX, scaleY, alpha, rotation;
  TweenTo& moveTo(double px, double py) { x = px; y = py; return *this; }
  TweenTo& scale(double s) { scaleX = s; scaleY = s; return *this; }
};

// What a behaviour class needs of its symbol: a child on a frame ("*" for every frame, a number, or a
// label), with the labels of that child's own symbol that the class sends it to; or, with no child, the
// label `frame` itself, which the class goes to.
struct NeededChild {
  std::string frame;
  std::string child;
  std::vector<std::string> labels;
};
inline NeededChild neededLabel(std::string label) { return {std::move(label), {}, {}}; }

using ClipFactory = std::function<std::shared_ptr<Clip>(Stage&, const SymbolDef*)>;

using ScopedParams = std::function<std::optional<std::vector<ParamDecl>>(const SymbolDef&)>;

struct ClassInfo {
  ClipFactory make;
  std::vector<NeededChild> needs;
  std::vector<ParamDecl> params;  // what the class reads from its symbol's params
  // Or, for a class whose parameters' rules depend on the symbol's scope, those of one symbol; none
  // when the class does not serve that scope.
  ScopedParams paramsOf;
  // The children an instance needs by its params (a reward pickup on the frame its params name).
  std::function<std::vector<NeededChild>(const SymbolDef&)> paramNeeds;
};

class ClassRegistry {
 public:
  void add(const std::string& name, ClipFactory make, std::vector<NeededChild> needs = {});
  template <class T>
  void add(const std::string& name, std::vector<NeededChild> needs = {}) {
    add(name, [](Stage& s, const SymbolDef* d) { return std::make_shared<T>(s, d); }, std::move(needs));
  }
  // The parameters the class registered under `name` reads (none unless declared).
  void declareParams(const std::string& name, std::vector<ParamDecl> params,
                     std::function<std::vector<NeededChild>(const SymbolDef&)> paramNeeds = {});
  void declareParams(const std::string& name, ScopedParams paramsOf,
                     std::function<std::vector<NeededChild>(const SymbolDef&)> paramNeeds = {});
  const ClassInfo* find(const std::string& name) const;
  bool has(const std::string& name) const { return find(name) != nullptr; }

 private:
  std::map<std::string, ClassInfo> classes_;
};

class Stage {
 public:
  Stage(const Library& library, const ClassRegistry& registry);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  const Library& library() const { return library_; }
  const AppSettings& app() const { return library_.app; }

  // Creates the root clip from its symbol and shows its frame 1.
  Clip& start(const std::string& rootSymbol);
  Clip* root() const { return root_.get(); }

  // An instance of a symbol with its behaviour class, on frame 1, its frame-1 scripts run.
  std::shared_ptr<Clip> create(const std::string& symbol);
  // The object for a placement, used by clips building their frames. Returns null for an unknown symbol.
  std::shared_ptr<DisplayObject> instantiate(const std::string& symbol, std::vector<std::weak_ptr<Clip>>& created);

  Ms now() const { return now_; }
  std::uint64_t tickCount() const { return ticks_; }

  // Timers. An owner, when given, takes the timer with it when it is disposed.
  TimerId setInterval(Ms period, std::function<void()> fn, DisplayObject* owner = nullptr);
  TimerId setTimeout(Ms delay, std::function<void()> fn, DisplayObject* owner = nullptr);
  void clearTimer(TimerId id);  // unknown or 0: nothing
  bool timerRunning(TimerId id) const;
  std::size_t timerCount() const { return timers_.size(); }

  // Tweens move display properties to targets over a duration; dropped without callback when the
  // object is disposed. A new tween on a property takes that property from a running one.
  void tween(DisplayObject& obj, double seconds, TweenTo to, Ease e = Ease::QuadOut, std::function<void()> done = {});
  std::size_t tweenCount() const { return tweens_.size(); }

  // Driving. Each call is one step: objects removed during it are released after it.
  void advance(Ms ms);
  void pointerDown(Point stagePos);
  void pointerUp(Point stagePos);
  void step(const std::function<void()>& fn);

  // A count that grows whenever anything drawn may have changed (a property, a text, a frame, the
  // children), so a window draws only when it moved.
  std::uint64_t changes() const { return changes_; }
  void noteChange() { ++changes_; }
  // The stage time of the next thing advancing would do: the earliest timer, or the next frame tick
  // while a tween runs or a clip plays; nullopt when nothing is scheduled.
  std::optional<Ms> nextDue() const;

  // The clip a pointer at stagePos would reach (the deepest clip whose look is hit), or null.
  DisplayObject* hitTest(Point stagePos) const;
  Point lastPointer() const { return pointer_; }
  // Whether the pointer went down on obj or inside it and has not come up yet.
  bool held(const DisplayObject& obj) const;

  // Holds a removed object until the current step ends, so a script may remove its own clip.
  void retire(std::shared_ptr<DisplayObject> obj);

 private:
  struct Timer {
    TimerId id;
    Ms due;
    Ms period;  // 0 for a one-shot delay
    std::uint64_t seq;
    std::function<void()> fn;
    std::weak_ptr<DisplayObject> owner;
    bool owned;
  };
  struct Tween {
    std::uint64_t seq;
    std::weak_ptr<DisplayObject> obj;
    Ms start, end;
    Ease ease;
    Transform from;
    TweenTo to;
    std::function<void()> done;
  };
  void frameTick();
  Ms nextTickAt() const;
  void updateTween(Tween& tw, Ms at) const;
  void finishStep();
  void collectPlaying(Clip& c, std::vector<std::weak_ptr<Clip>>& out);
  DisplayObject* hitIn(DisplayObject& obj, Point p, const std::string* only = nullptr) const;

  const Library& library_;
  const ClassRegistry& registry_;
  std::shared_ptr<Clip> root_;
  Ms now_ = 0;
  std::uint64_t ticks_ = 0;
  std::uint64_t changes_ = 0;
  TimerId nextTimer_ = 1;
  std::uint64_t seq_ = 0;
  std::vector<Timer> timers_;
  std::vector<Tween> tweens_;
  std::vector<std::shared_ptr<DisplayObject>> graveyard_;
  int depth_ = 0;
  Point pointer_;
  std::weak_ptr<DisplayObject> downTarget_;
};

}  // namespace stage
