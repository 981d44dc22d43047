#pragma once
// Authored content as data: a library of symbols (clips, buttons, text fields) with frames, labels,
// looks and child placements. The content loader fills it; the stage instantiates from it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/value.h"

namespace stage {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

struct Point {
  double x = 0, y = 0;
};

// One drawn shape of a symbol's own art, in the symbol's coordinates.
struct Look {
  enum class Kind { Rect, RoundRect, Ellipse, Line, Polygon, Text, Image };
  Kind kind = Kind::Rect;
  double x = 0, y = 0, w = 0, h = 0;  // box (Rect, RoundRect, Ellipse, Text, Image); Line uses points
  double radius = 0;                  // RoundRect corners
  std::vector<Point> points;          // Line and Polygon
  std::optional<Color> fill;
  std::optional<Color> outline;
  double outlineWidth = 1;
  std::string text;                   // Text
  double fontSize = 16;
  Color textColor{0, 0, 0, 255};
  std::string align = "center";       // left, center, right
  std::string image;                  // Image: a file under content/
  bool hittable = false;              // whether this look takes pointer input for its clip
};

struct LookSpan {
  int first = 1, last = 1;
  std::vector<Look> looks;
  bool down = false;  // shown instead of the other spans of its frames while the clip is held
};

struct Transform {
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
};

// One instance of a symbol placed on a span of frames of its parent. A placement is one instance
// identity: the child lives while its parent stays inside [first, last].
struct Placement {
  std::string name;
  std::string symbol;
  int first = 1, last = 1;
  Transform at;                    // on frame `first`
  std::optional<Transform> to;     // on frame `last`, interpolated linearly in between (a motion)
  bool inputEnabled = true;
};

struct TextStyle {
  std::string text;
  double fontSize = 16;
  Color color{0, 0, 0, 255};
  double width = 100, height = 24;
  std::string align = "left";
};

struct SymbolDef {
  enum class Kind { Clip, Button, Text };
  std::string name;
  std::string file;                 // the content file it came from, for messages
  std::string scope;                // its file's "scope": which part of the app it belongs to, for its class
  Kind kind = Kind::Clip;
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<LookSpan> looks;
  std::vector<Placement> children;
  std::string className;            // behaviour class registered under this name, or empty
  bool autoplay = false;            // plays from frame 1 when created (decorative loops)
  TextStyle text;                   // Kind::Text
  std::map<std::string, Value> params;  // the instance's facts for its class (checked at load)

  int frameOf(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
  }
  // A parameter's value; the loader has checked it against the class's declaration.
  int intParam(const std::string& name, int absent = 0) const {
    auto it = params.find(name);
    return it == params.end() ? absent : it->second.asInt();
  }
  const std::string& textParam(const std::string& name) const {
    static const std::string none;
    auto it = params.find(name);
    return it == params.end() ? none : it->second.asText();
  }
};

struct AppSettings {
  int width = 800, height = 480;
  double fps = 30;
  std::string font = "DejaVuSans";  // a font file under content/, or an installed font's name
  std::string fontFile;             // the file it names, once the loader found it
  std::string root = "Ads";
};

struct Library {
  AppSettings app;
  std::map<std::string, SymbolDef> symbols;
  const SymbolDef* find(const std::string& name) const {
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : &it->second;
  }
};

}  // namespace stage
