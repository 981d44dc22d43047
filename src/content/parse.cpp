// Parsing of app.json and the symbol files. Checks what a single file can tell: JSON syntax, value
// types, unknown and repeated keys, colours, image paths. Cross-file checks live in validate.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/loader.h"
#include "content/paths.h"

namespace content {
namespace {

using json = nlohmann::json;

// Thrown inside this file only; the public functions turn it into their returned message.
struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Names the file and, once known, the symbol being read, so that every message can say where.
struct Where {
  const std::string& file;
  std::string symbol;

  [[noreturn]] void fail(const std::string& path, const std::string& problem) const {
    std::string m = file + ": ";
    if (!symbol.empty()) m += "symbol " + symbol + ": ";
    if (!path.empty()) m += path + ": ";
    throw Problem(m + problem);
  }
};

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string join(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

std::string indexed(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

[[noreturn]] void wrongType(const Where& w, const std::string& path, const char* expected, const json& v) {
  w.fail(path, std::string("expected ") + expected + ", got " + v.type_name());
}

// Key tracking during the parse: nlohmann keeps the last of two equal keys silently, which would
// drop a symbol defined twice in one file, so the parser callback stops at the second one.
class RepeatedKeys {
 public:
  explicit RepeatedKeys(const std::string& file) : file_(file) {}

  bool operator()(int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start: levels_.emplace_back().array = false; break;
      case json::parse_event_t::array_start: levels_.emplace_back().array = true; break;
      case json::parse_event_t::key: {
        auto& top = levels_.back();
        auto key = parsed.get<std::string>();
        if (!top.keys.insert(key).second) repeated(key);
        top.key = std::move(key);
        break;
      }
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        levels_.pop_back();
        elementDone();
        break;
      case json::parse_event_t::value: elementDone(); break;
    }
    return true;
  }

 private:
  struct Level {
    bool array = false;
    std::size_t index = 0;
    std::string key;
    std::set<std::string> keys;
  };

  void elementDone() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
  }

  [[noreturn]] void repeated(const std::string& key) const {
    // Inside a symbol file: levels_[0] is the file object, [1] "symbols", [2] the symbol.
    const bool inSymbols = levels_.size() >= 2 && !levels_[0].array && levels_[0].key == "symbols" &&
                           !levels_[1].array;
    if (inSymbols && levels_.size() == 2)
      throw Problem(file_ + ": symbol " + key + ": defined twice in this file");
    std::size_t from = inSymbols ? 2 : 0;
    std::string path;
    for (std::size_t i = from; i + 1 < levels_.size(); ++i)
      path = levels_[i].array ? indexed(path, levels_[i].index) : join(path, levels_[i].key);
    std::string m = file_ + ": ";
    if (inSymbols) m += "symbol " + levels_[1].key + ": ";
    if (!path.empty()) m += path + ": ";
    throw Problem(m + "key " + inQuotes(key) + " given twice");
  }

  const std::string& file_;
  std::vector<Level> levels_;
};

// Where the event parser stops on an error in `text`, or nothing when it reads it whole.
std::optional<std::size_t> errorPosition(std::string_view text) {
  struct Stop : nlohmann::json_sax<json> {
    std::optional<std::size_t> at;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
      at = position == 0 ? 0 : position - 1;
      return false;
    }
  } stop;
  json::sax_parse(text.begin(), text.end(), &stop, nlohmann::detail::input_format_t::json, true, true);
  return stop.at;
}

// Parses with comments allowed; a syntax error names the line it is on.
json parseJson(std::string_view text, const std::string& file) {
  try {
    return json::parse(text.begin(), text.end(), RepeatedKeys(file), true, /*ignore_comments=*/true);
  } catch (const json::parse_error& e) {
    // e.byte is the 1-based position of the last character read.
    std::size_t end = e.byte == 0 ? 0 : std::min<std::size_t>(e.byte - 1, text.size());
    std::size_t line = 1;
    for (std::size_t i = 0; i < end; ++i)
      if (text[i] == '\n') ++line;
    std::string what = e.what();
    // Keep nlohmann's description, drop its own "[json.exception...] parse error at ...: " prefix.
    auto at = what.find("parse error");
    if (at != std::string::npos) at = what.find(": ", at);
    if (at != std::string::npos) what = what.substr(at + 2);
    throw Problem(file + ":" + std::to_string(line) + ": invalid JSON: " + what);
  } catch (const json::exception& e) {
    // A number too large for a double, for example. The tree parser gives no position for it; the
    // event parser reports it with the place it stopped, which gives the line.
    std::string what = e.what();
    auto at = what.find("] ");
    if (at != std::string::npos) what = what.substr(at + 2);
    std::string where = file;
    if (auto pos = errorPosition(text)) {
      std::size_t end = std::min<std::size_t>(*pos, text.size());
      where += ":" + std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    }
    throw Problem(where + ": invalid JSON: " + what);
  }
}

// Typed readers. Each names the path of the value in its message.

const json& asObject(const json& v, const Where& w, const std::string& path) {
  if (!v.is_object()) wrongType(w, path, "an object", v);
  return v;
}

const json& asArray(const json& v, const Where& w, const std::string& path) {
  if (!v.is_array()) wrongType(w, path, "an array", v);
  return v;
}

double asNumber(const json& v, const Where& w, const std::string& path) {
  if (!v.is_number()) wrongType(w, path, "a number", v);
  double d = v.get<double>();
  if (!std::isfinite(d)) w.fail(path, "number is not finite");
  return d;
}

int asInt(const json& v, const Where& w, const std::string& path) {
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) w.fail(path, "number out of range");
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      w.fail(path, "number out of range");
    return static_cast<int>(i);
  }
  if (v.is_number()) w.fail(path, "expected a whole number, got " + v.dump());
  wrongType(w, path, "a whole number", v);
}

bool asBool(const json& v, const Where& w, const std::string& path) {
  if (!v.is_boolean()) wrongType(w, path, "true or false", v);
  return v.get<bool>();
}

std::string asString(const json& v, const Where& w, const std::string& path) {
  if (!v.is_string()) wrongType(w, path, "a string", v);
  return v.get<std::string>();
}

// A parameter's value: a whole number, a number, true or false, a text, or a list of whole numbers.
stage::Value asParam(const json& v, const Where& w, const std::string& path) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return asInt(v, w, path);
  if (v.is_number()) return asNumber(v, w, path);
  if (v.is_array()) {
    stage::List l;
    for (std::size_t i = 0; i < v.size(); ++i) l.emplace_back(asInt(v[i], w, indexed(path, i)));
    return l;
  }
  wrongType(w, path, "a number, a text, true or false, or a list of whole numbers", v);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

stage::Color asColor(const json& v, const Where& w, const std::string& path) {
  const std::string s = asString(v, w, path);
  bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
  for (std::size_t i = 1; ok && i < s.size(); ++i) ok = hexDigit(s[i]) >= 0;
  if (!ok) w.fail(path, "colour " + inQuotes(s) + " is not #rrggbb or #rrggbbaa");
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(hexDigit(s[i]) * 16 + hexDigit(s[i + 1])); };
  return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : std::uint8_t{255}};
}

std::string asAlign(const json& v, const Where& w, const std::string& path) {
  std::string s = asString(v, w, path);
  if (s != "left" && s != "center" && s != "right")
    w.fail(path, "align " + inQuotes(s) + " is not left, center or right");
  return s;
}

// Fixed-length arrays of numbers: a box [x, y, w, h] or a point [x, y].
template <std::size_t N>
std::array<double, N> asNumbers(const json& v, const Where& w, const std::string& path) {
  if (!v.is_array() || v.size() != N)
    w.fail(path, "expected an array of " + std::to_string(N) + " numbers, got " +
                     (v.is_array() ? std::to_string(v.size()) + " entries" : std::string(v.type_name())));
  std::array<double, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = asNumber(v[i], w, indexed(path, i));
  return out;
}

std::vector<stage::Point> asPoints(const json& v, const Where& w, const std::string& path, std::size_t least) {
  asArray(v, w, path);
  if (v.size() < least) w.fail(path, "needs at least " + std::to_string(least) + " points");
  std::vector<stage::Point> out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto p = asNumbers<2>(v[i], w, indexed(path, i));
    out.push_back({p[0], p[1]});
  }
  return out;
}

// A frame span: one frame number or [first, last]; absent means every frame of the symbol.
std::pair<int, int> asSpan(const json& v, const Where& w, const std::string& path) {
  if (v.is_number()) {
    int f = asInt(v, w, path);
    return {f, f};
  }
  if (!v.is_array() || v.size() != 2)
    w.fail(path, "expected a frame number or [first, last]");
  return {asInt(v[0], w, indexed(path, 0)), asInt(v[1], w, indexed(path, 1))};
}

void checkKeys(const json& obj, std::initializer_list<std::string_view> allowed, const Where& w,
               const std::string& path) {
  for (const auto& [key, value] : obj.items()) {
    bool known = false;
    for (auto a : allowed) known = known || key == a;
    if (!known) w.fail(path, "unknown key " + inQuotes(key));
  }
}

const json* member(const json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

// Shapes ----------------------------------------------------------------------------------------

struct ShapeKind {
  const char* key;
  stage::Look::Kind kind;
  std::vector<std::string_view> keys;  // the keys this shape takes besides its own
};

const ShapeKind kShapes[] = {
    {"rect", stage::Look::Kind::Rect, {"fill", "outline", "width", "hit"}},
    {"roundrect", stage::Look::Kind::RoundRect, {"radius", "fill", "outline", "width", "hit"}},
    {"ellipse", stage::Look::Kind::Ellipse, {"fill", "outline", "width", "hit"}},
    {"line", stage::Look::Kind::Line, {"outline", "width", "hit"}},
    {"polygon", stage::Look::Kind::Polygon, {"fill", "outline", "width", "hit"}},
    {"text", stage::Look::Kind::Text, {"box", "size", "color", "align", "hit"}},
    {"image", stage::Look::Kind::Image, {"box", "hit"}},
};

stage::Look parseShape(const json& v, const Where& w, const std::string& path) {
  asObject(v, w, path);
  const ShapeKind* kind = nullptr;
  for (const auto& k : kShapes) {
    if (!v.contains(k.key)) continue;
    if (kind) w.fail(path, std::string("a shape is one of its kinds, not both ") + kind->key + " and " + k.key);
    kind = &k;
  }
  if (!kind) w.fail(path, "shape has none of rect, roundrect, ellipse, line, polygon, text, image");
  for (const auto& [key, value] : v.items()) {
    bool known = key == kind->key;
    for (auto a : kind->keys) known = known || key == a;
    if (!known) w.fail(path, "unknown key " + inQuotes(key) + " for a " + kind->key);
  }

  stage::Look look;
  look.kind = kind->kind;
  const json& own = v[kind->key];  // the value under the shape's kind key
  const std::string mainPath = join(path, kind->key);
  auto setBox = [&](const json& b, const std::string& p) {
    auto box = asNumbers<4>(b, w, p);
    look.x = box[0], look.y = box[1], look.w = box[2], look.h = box[3];
  };
  switch (look.kind) {
    case stage::Look::Kind::Rect:
    case stage::Look::Kind::RoundRect:
    case stage::Look::Kind::Ellipse: setBox(own, mainPath); break;
    case stage::Look::Kind::Line: look.points = asPoints(own, w, mainPath, 2); break;
    case stage::Look::Kind::Polygon: look.points = asPoints(own, w, mainPath, 3); break;
    case stage::Look::Kind::Text: look.text = asString(own, w, mainPath); break;
    case stage::Look::Kind::Image:
      look.image = asString(own, w, mainPath);
      if (!staysInside(look.image)) w.fail(mainPath, "image path " + inQuotes(look.image) + " escapes the content folder");
      break;
  }
  if (look.kind == stage::Look::Kind::Text || look.kind == stage::Look::Kind::Image) {
    const json* box = member(v, "box");
    if (!box) w.fail(path, std::string("a ") + kind->key + " needs a \"box\"");
    setBox(*box, join(path, "box"));
  }
  if (auto* p = member(v, "radius")) look.radius = asNumber(*p, w, join(path, "radius"));
  if (auto* p = member(v, "fill")) look.fill = asColor(*p, w, join(path, "fill"));
  if (auto* p = member(v, "outline")) look.outline = asColor(*p, w, join(path, "outline"));
  if (auto* p = member(v, "width")) look.outlineWidth = asNumber(*p, w, join(path, "width"));
  if (auto* p = member(v, "size")) look.fontSize = asNumber(*p, w, join(path, "size"));
  if (auto* p = member(v, "color")) look.textColor = asColor(*p, w, join(path, "color"));
  if (auto* p = member(v, "align")) look.align = asAlign(*p, w, join(path, "align"));
  if (auto* p = member(v, "hit")) look.hittable = asBool(*p, w, join(path, "hit"));
  return look;
}

stage::LookSpan parseLookSpan(const json& v, const Where& w, const std::string& path, int frames) {
  asObject(v, w, path);
  checkKeys(v, {"frames", "shapes", "down"}, w, path);
  stage::LookSpan span{1, frames, {}};
  if (auto* p = member(v, "frames")) std::tie(span.first, span.last) = asSpan(*p, w, join(path, "frames"));
  if (auto* p = member(v, "down")) span.down = asBool(*p, w, join(path, "down"));
  if (auto* p = member(v, "shapes")) {
    const std::string shapesPath = join(path, "shapes");
    asArray(*p, w, shapesPath);
    for (std::size_t i = 0; i < p->size(); ++i) span.looks.push_back(parseShape((*p)[i], w, indexed(shapesPath, i)));
  }
  return span;
}

// Placements ------------------------------------------------------------------------------------

// Reads the transform keys present in `v` over `t`: "scale" sets both axes, then an explicit
// scaleX or scaleY overrides its axis.
void readTransform(const json& v, const Where& w, const std::string& path, stage::Transform& t) {
  auto num = [&](const char* key, double& out) {
    if (auto* p = member(v, key)) out = asNumber(*p, w, join(path, key));
  };
  num("x", t.x);
  num("y", t.y);
  num("rotation", t.rotation);
  if (auto* p = member(v, "scale")) t.scaleX = t.scaleY = asNumber(*p, w, join(path, "scale"));
  num("scaleX", t.scaleX);
  num("scaleY", t.scaleY);
  num("alpha", t.alpha);
}

stage::Placement parsePlacement(const json& v, const Where& w, std::string path, int frames) {
  asObject(v, w, path);
  stage::Placement pl;
  if (auto* p = member(v, "name")) {
    pl.name = asString(*p, w, join(path, "name"));
    path += " (" + pl.name + ")";
  }
  checkKeys(v, {"name", "symbol", "frames", "x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha",
                "visible", "input", "to"},
            w, path);
  const json* symbol = member(v, "symbol");
  if (!symbol) w.fail(path, "missing key \"symbol\"");
  pl.symbol = asString(*symbol, w, join(path, "symbol"));
  pl.first = 1;
  pl.last = frames;
  if (auto* p = member(v, "frames")) std::tie(pl.first, pl.last) = asSpan(*p, w, join(path, "frames"));
  readTransform(v, w, path, pl.at);
  if (auto* p = member(v, "visible")) pl.at.visible = asBool(*p, w, join(path, "visible"));
  if (auto* p = member(v, "input")) pl.inputEnabled = asBool(*p, w, join(path, "input"));
  if (auto* p = member(v, "to")) {
    const std::string toPath = join(path, "to");
    asObject(*p, w, toPath);
    checkKeys(*p, {"x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha"}, w, toPath);
    stage::Transform to = pl.at;  // what "to" leaves out stays as on the first frame
    readTransform(*p, w, toPath, to);
    pl.to = to;
  }
  return pl;
}

// Symbols ---------------------------------------------------------------------------------------

stage::SymbolDef parseSymbol(const std::string& name, const json& v, const Where& w) {
  asObject(v, w, "");
  stage::SymbolDef def;
  def.name = name;
  def.file = w.file;
  if (auto* p = member(v, "kind")) {
    std::string kind = asString(*p, w, "kind");
    if (kind == "clip") def.kind = stage::SymbolDef::Kind::Clip;
    else if (kind == "button") def.kind = stage::SymbolDef::Kind::Button;
    else if (kind == "text") def.kind = stage::SymbolDef::Kind::Text;
    else w.fail("kind", "kind " + inQuotes(kind) + " is not clip, button or text");
  }
  static constexpr std::string_view common[] = {"kind", "class", "params", "frames", "labels", "autoplay", "looks",
                                                "children"};
  static constexpr std::string_view textOnly[] = {"text", "size", "color", "box", "align"};
  for (const auto& [key, value] : v.items()) {
    if (std::find(std::begin(common), std::end(common), key) != std::end(common)) continue;
    if (std::find(std::begin(textOnly), std::end(textOnly), key) == std::end(textOnly))
      w.fail("", "unknown key " + inQuotes(key));
    if (def.kind != stage::SymbolDef::Kind::Text)
      w.fail("", "key " + inQuotes(key) + " belongs to a text symbol (\"kind\": \"text\")");
  }

  if (auto* p = member(v, "class")) def.className = asString(*p, w, "class");
  if (auto* p = member(v, "params")) {
    asObject(*p, w, "params");
    for (const auto& [key, value] : p->items()) def.params[key] = asParam(value, w, join("params", key));
  }
  if (auto* p = member(v, "frames")) def.frames = asInt(*p, w, "frames");
  if (auto* p = member(v, "autoplay")) def.autoplay = asBool(*p, w, "autoplay");
  if (auto* p = member(v, "labels")) {
    asObject(*p, w, "labels");
    for (const auto& [label, frame] : p->items()) def.labels[label] = asInt(frame, w, join("labels", label));
  }
  if (auto* p = member(v, "looks")) {
    asArray(*p, w, "looks");
    for (std::size_t i = 0; i < p->size(); ++i) def.looks.push_back(parseLookSpan((*p)[i], w, indexed("looks", i), def.frames));
  }
  if (auto* p = member(v, "children")) {
    asArray(*p, w, "children");
    for (std::size_t i = 0; i < p->size(); ++i)
      def.children.push_back(parsePlacement((*p)[i], w, indexed("children", i), def.frames));
  }
  if (def.kind == stage::SymbolDef::Kind::Text) {
    auto& t = def.text;
    if (auto* p = member(v, "text")) t.text = asString(*p, w, "text");
    if (auto* p = member(v, "size")) t.fontSize = asNumber(*p, w, "size");
    if (auto* p = member(v, "color")) t.color = asColor(*p, w, "color");
    if (auto* p = member(v, "align")) t.align = asAlign(*p, w, "align");
    if (auto* p = member(v, "box")) {
      // The field has no origin of its own: its placement positions it.
      auto box = asNumbers<4>(*p, w, "box");
      if (box[0] != 0 || box[1] != 0)
        w.fail("box", "a text symbol's box starts at [0, 0]; position the field with its placement's x and y");
      t.width = box[2];
      t.height = box[3];
    }
  }
  return def;
}

}  // namespace

std::string parseApp(std::string_view text, const std::string& fileName, stage::AppSettings& app,
                     std::vector<std::string>& files) {
  try {
    const json doc = parseJson(text, fileName);
    const Where w{fileName, ""};
    asObject(doc, w, "");
    checkKeys(doc, {"width", "height", "fps", "font", "root", "files"}, w, "");
    stage::AppSettings out;
    auto positive = [&](const char* key, auto value) {
      if (value <= 0) w.fail(key, std::string(key) + " must be positive");
      return value;
    };
    if (auto* p = member(doc, "width")) out.width = positive("width", asInt(*p, w, "width"));
    if (auto* p = member(doc, "height")) out.height = positive("height", asInt(*p, w, "height"));
    if (auto* p = member(doc, "fps")) out.fps = positive("fps", asNumber(*p, w, "fps"));
    if (auto* p = member(doc, "font")) out.font = asString(*p, w, "font");
    if (auto* p = member(doc, "root")) out.root = asString(*p, w, "root");
    std::vector<std::string> names;
    if (auto* p = member(doc, "files")) {
      asArray(*p, w, "files");
      for (std::size_t i = 0; i < p->size(); ++i) names.push_back(asString((*p)[i], w, indexed("files", i)));
    }
    app = std::move(out);
    files = std::move(names);
    return {};
  } catch (const Problem& p) {
    return p.what();
  }
}

std::string parseSymbols(std::string_view text, const std::string& fileName, stage::Library& into) {
  try {
    const json doc = parseJson(text, fileName);
    const Where top{fileName, ""};
    asObject(doc, top, "");
    checkKeys(doc, {"symbols"}, top, "");
    const json* symbols = member(doc, "symbols");
    if (!symbols) top.fail("", "missing key \"symbols\"");
    asObject(*symbols, top, "symbols");
    for (const auto& [name, value] : symbols->items()) {
      const Where w{fileName, name};
      if (const auto* before = into.find(name)) w.fail("", "defined twice (also in " + before->file + ")");
      into.symbols.emplace(name, parseSymbol(name, value, w));
    }
    return {};
  } catch (const Problem& p) {
    return p.what();
  }
}

}  // namespace content
