#pragma once
// The display list: objects with a transform, input flags and listeners; text fields; clips with
// timelines, frame scripts and named children.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/symbol.h"
#include "stage/value.h"

namespace stage {

class Stage;
class Clip;

enum class PointerEvent { Press, Tap };

struct Event {
  PointerEvent kind;
  class DisplayObject* target = nullptr;         // the deepest clip that was hit
  class DisplayObject* currentTarget = nullptr;  // the object whose listener runs
  Point stagePos;
};

using Handler = std::function<void(Event&)>;

struct Glow {
  std::uint32_t rgb = 0xFFFFFF;
  double alpha = 1, blurX = 4, blurY = 4, strength = 1;
  int quality = 2;
};

// A 2D affine matrix: [a c tx; b d ty].
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix operator*(const Matrix& m) const;  // this after m
  Matrix inverse() const;
};

// A behaviour field exposed to the inspector by name.
using FieldReader = std::function<Value()>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject(Stage& stage, const SymbolDef* symbol);
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Stage& stage() const { return stage_; }
  const SymbolDef* symbol() const { return symbol_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  double x() const { return t_.x; }
  double y() const { return t_.y; }
  double rotation() const { return t_.rotation; }
  double scaleX() const { return t_.scaleX; }
  double scaleY() const { return t_.scaleY; }
  double alpha() const { return t_.alpha; }
  bool visible() const { return t_.visible; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y) { setX(x); setY(y); }
  void setRotation(double degrees);  // normalised into (-180, 180] on every write
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) { setScaleX(v); setScaleY(v); }
  void setAlpha(double v);
  void setVisible(bool v);
  const Transform& transform() const { return t_; }

  // The input gate: an object with input off takes no pointer events, nor do its descendants.
  bool inputEnabled() const { return inputEnabled_; }
  void setInputEnabled(bool on) { inputEnabled_ = on; }
  // A narrower gate: with a name set, inside this object only descendants of that name (and what they
  // hold) take pointer events; its other descendants and its own looks are passed over. Empty: none.
  const std::string& inputOnlyFor() const { return inputOnlyFor_; }
  void setInputOnlyFor(std::string name) { inputOnlyFor_ = std::move(name); }
  bool takesInput() const;  // own flag, every ancestor's flag and gate, and the visible chain

  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> g);

  Clip* parent() const { return parent_; }
  Clip* root() const;
  bool disposed() const { return disposed_; }
  bool onStage() const;

  Matrix localMatrix() const;
  Matrix stageMatrix() const;
  Point localToStage(Point p) const { return stageMatrix().apply(p); }
  Point stageToLocal(Point p) const { return stageMatrix().inverse().apply(p); }

  // Listeners: attaching one whose key is already attached to the event does nothing; they run in
  // the order attached; removing an absent one does nothing.
  void on(PointerEvent ev, const std::string& key, Handler fn);
  void off(PointerEvent ev, const std::string& key);
  bool hasListener(PointerEvent ev, const std::string& key) const;
  bool hasAnyListener(PointerEvent ev) const;
  void dispatch(Event& e);  // runs this object's listeners for e.kind

  // Per-instance ad-hoc properties (num, ind, id, ...), for clips with no class of their own.
  std::map<std::string, Value>& props() { return props_; }
  const std::map<std::string, Value>& props() const { return props_; }

  // Fields of a behaviour class that the inspector reads by name.
  void expose(const std::string& name, FieldReader reader) { fields_[name] = std::move(reader); }
  std::optional<Value> field(const std::string& name) const;

  // Used by the timeline: writes authored values only where code never wrote the property.
  void applyTimeline(const Transform& t);
  void setTransformInitial(const Transform& t) { t_ = t; t_.rotation = normaliseRotation(t.rotation); }
  int placementIndex() const { return placement_; }
  void setPlacementIndex(int i) { placement_ = i; }

  static double normaliseRotation(double degrees);

 protected:
  friend class Clip;
  friend class Stage;
  virtual void disposeTree();
  void changed();
  template <class T>
  void write(T& field, T v, unsigned bit);  // a property set by code

  Stage& stage_;
  const SymbolDef* symbol_;
  std::string name_;
  Transform t_;
  unsigned codeWritten_ = 0;  // bit per property that code has set
  bool inputEnabled_ = true;
  std::string inputOnlyFor_;
  bool disposed_ = false;
  std::optional<Glow> glow_;
  Clip* parent_ = nullptr;
  int placement_ = -1;  // index of the authored placement that made it, or -1 for code-added
  struct Listener {
    PointerEvent ev;
    std::string key;
    std::shared_ptr<Handler> fn;
  };
  std::vector<Listener> listeners_;
  std::map<std::string, Value> props_;
  std::map<std::string, FieldReader> fields_;
};

class TextField : public DisplayObject {
 public:
  TextField(Stage& stage, const SymbolDef* symbol);
  const std::string& text() const { return text_; }
  void setText(std::string t);
  const TextStyle& style() const { return style_; }

 private:
  std::string text_;
  TextStyle style_;
};

class Clip : public DisplayObject {
 public:
  Clip(Stage& stage, const SymbolDef* symbol);
  ~Clip() override;

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  std::string currentLabel() const;  // the label in effect: the nearest label at or before the frame
  int frameOf(std::string_view label) const;
  bool playing() const { return playing_; }

  // A goto runs the shown frame's script, then the first-frame scripts of the children the frame
  // brings, before it returns. Showing the current frame runs nothing; an unknown label does nothing.
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void play();
  void stop();
  void nextFrame();  // stays on the last frame
  void prevFrame();

  // Inside a frame script: whether the frame was entered by playback rather than a goto.
  bool enteredByPlayback() const { return enteredByPlayback_; }

  // Children: direct children only.
  DisplayObject* child(std::string_view name) const;
  template <class T>
  T* childAs(std::string_view name) const { return dynamic_cast<T*>(child(name)); }
  Clip* clip(std::string_view name) const { return childAs<Clip>(name); }
  TextField* text(std::string_view name) const { return childAs<TextField>(name); }
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* childAt(int i) const;
  int childIndex(const DisplayObject& c) const;
  void setChildIndex(DisplayObject& c, int index);
  void addChild(std::shared_ptr<DisplayObject> c);  // on top
  void removeChild(DisplayObject& c);               // disposes it for good
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // Own looks on the current frame.
  std::vector<const Look*> currentLooks() const;

 protected:
  // Called from a behaviour class's constructor.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(std::string_view label, std::function<void()> script);

 private:
  friend class Stage;
  void disposeTree() override;
  void gotoFrame(int frame, bool byPlayback);
  // Brings the children of `frame_`: removes those it lacks, creates the new ones (recursively on
  // their frame 1), queues their first-frame scripts, moves persisting ones along their motion.
  void syncChildren(std::vector<std::weak_ptr<Clip>>& created);
  void buildInitial(std::vector<std::weak_ptr<Clip>>& created);
  void runScript(int frame);
  void runCreated(std::vector<std::weak_ptr<Clip>>& created);

  int frame_ = 1;
  bool playing_ = false;
  bool enteredByPlayback_ = false;
  unsigned moves_ = 0;          // frame changes so far; a queued first-frame script checks it
  std::int64_t lastGotoMs_ = -1;  // a clip sent somewhere at this instant does not also advance now
  std::map<int, std::vector<std::function<void()>>> scripts_;
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace stage
