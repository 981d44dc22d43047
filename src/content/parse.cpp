// Parsing of app.json and the symbol files. Checks what a single file can tell: JSON syntax, value
// types, unknown and repeated keys, colours, image paths. Cross-file checks live in validate.cpp.
#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "content/loader.h"
#include "content/paths.h"

namespace content {
namespace {

using json = rapidjson::Value;

// Thrown inside this file only; the public functions turn it into their returned message.
struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string indexed(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Where a value lies inside the symbol (or the file): `looks[0].shapes[3].fill`, `children[2] (bar).x`.
// Built as the readers descend, each step referring to the one above it, and spelled out only for a
// message, so that reading well-formed content builds no strings.
class Path {
 public:
  Path() = default;
  Path(const char* key) : kind_(*key ? Kind::Key : Kind::Top), text_(key) {}  // NOLINT: a key of the top
  Path key(std::string_view k) const { return {this, Kind::Key, k, 0}; }
  Path at(std::size_t i) const { return {this, Kind::Index, {}, i}; }
  Path named(std::string_view name) const { return {this, Kind::Name, name, 0}; }

  std::string str() const {
    std::string above = up_ ? up_->str() : std::string();
    switch (kind_) {
      case Kind::Top: return above;
      case Kind::Key: return join(above, text_);
      case Kind::Index: return indexed(above, index_);
      case Kind::Name: return above + " (" + std::string(text_) + ")";
    }
    return above;
  }

 private:
  enum class Kind { Top, Key, Index, Name };
  Path(const Path* up, Kind kind, std::string_view text, std::size_t index)
      : up_(up), kind_(kind), text_(text), index_(index) {}
  const Path* up_ = nullptr;
  Kind kind_ = Kind::Top;
  std::string_view text_;
  std::size_t index_ = 0;
};

// Names the file and, once known, the symbol being read, so that every message can say where.
struct Where {
  // Held by reference, so the file name must outlive this object; the public functions build it
  // from their own parameter.
  const std::string& file;
  std::string symbol;

  [[noreturn]] void fail(const Path& path, const std::string& problem) const {
    std::string m = file + ": ";
    if (!symbol.empty()) m += "symbol " + symbol + ": ";
    if (const std::string at = path.str(); !at.empty()) m += at + ": ";
    throw Problem(m + problem);
  }
};

const char* typeName(const json& v) {
  switch (v.GetType()) {
    case rapidjson::kNullType: return "null";
    case rapidjson::kFalseType:
    case rapidjson::kTrueType: return "boolean";
    case rapidjson::kObjectType: return "object";
    case rapidjson::kArrayType: return "array";
    case rapidjson::kStringType: return "string";
    case rapidjson::kNumberType: return "number";
  }
  return "value";
}

std::string_view str(const json& v) { return {v.GetString(), v.GetStringLength()}; }

// Equal keys: most keys differ in length or first letter, which is tested before the rest.
bool sameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

[[noreturn]] void wrongType(const Where& w, const Path& path, const char* expected, const json& v) {
  w.fail(path, std::string("expected ") + expected + ", got " + typeName(v));
}

// A number for a message: whole numbers in full (200000), others as short as they stay exact (2.5).
std::string numberText(double d) {
  if (std::trunc(d) == d && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
  return ec == std::errc{} ? std::string(buf, end) : std::to_string(d);
}

// A number that is not a whole number by its type, as the content wrote it: 2.5, 2.0, 1e+23.
std::string realText(double d) {
  std::string t = numberText(d);
  if (t.find_first_of(".en") == std::string::npos) t += ".0";
  return t;
}

// Passes the parser's events on to the document it builds, with two checks of its own, both made as
// the text is read so that the first problem in the text is the one reported:
// - a key given twice in one object (the document would keep both silently), each key looked up once
//   in the keys of its object, so the check is linear in them;
// - numbers, which the parser hands over as text and which are read here, rounded correctly, a
//   number beyond the range of a double refused.
class CheckedEvents {
 public:
  CheckedEvents(rapidjson::Document& out, const std::string& file) : out_(out), file_(file) {}

  const std::string& problem() const { return problem_; }
  bool numberOverflow() const { return overflow_; }

  bool Null() { return value(out_.Null()); }
  bool Bool(bool b) { return value(out_.Bool(b)); }
  bool Int(int i) { return value(out_.Int(i)); }
  bool Uint(unsigned u) { return value(out_.Uint(u)); }
  bool Int64(std::int64_t i) { return value(out_.Int64(i)); }
  bool Uint64(std::uint64_t u) { return value(out_.Uint64(u)); }
  bool Double(double d) { return value(out_.Double(d)); }
  bool String(const char* s, rapidjson::SizeType n, bool copy) { return value(out_.String(s, n, copy)); }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    const std::string_view t(s, n);
    const bool whole = t.find_first_of(".eE") == std::string_view::npos;
    if (std::int64_t i = 0; whole && std::from_chars(t.data(), t.data() + t.size(), i).ec == std::errc{})
      return value(i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()
                       ? out_.Int(static_cast<int>(i)) : out_.Int64(i));
    if (std::uint64_t u = 0; whole && std::from_chars(t.data(), t.data() + t.size(), u).ec == std::errc{})
      return value(out_.Uint64(u));
    double d = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
    if (ec == std::errc::result_out_of_range) {
      if (beyondDoubles(t)) {
        overflow_ = true;
        problem_ = "number overflow parsing '" + std::string(t) + "'";
        return false;
      }
      d = 0;  // too small for a double: as good as zero
    }
    return value(out_.Double(t.front() == '-' ? -std::abs(d) : d));
  }
  bool StartObject() {
    enter(false);
    return out_.StartObject();
  }
  bool Key(const char* s, rapidjson::SizeType n, bool copy) {
    Level& top = levels_[depth_ - 1];
    const std::string_view key(s, n);
    if (!top.note(key)) {
      problem_ = repeated(key);
      return false;
    }
    top.key = key;
    return out_.Key(s, n, copy);
  }
  bool EndObject(rapidjson::SizeType members) {
    --depth_;
    return value(out_.EndObject(members));
  }
  bool StartArray() {
    enter(true);
    return out_.StartArray();
  }
  bool EndArray(rapidjson::SizeType elements) {
    --depth_;
    return value(out_.EndArray(elements));
  }

 private:
  struct Level {
    bool array = false;
    std::size_t index = 0;  // arrays: the element being read
    std::string_view key;   // objects: the key of the member being read
    std::vector<std::string_view> few;          // the keys so far, while there are few
    std::unordered_set<std::string_view> many;  // and once there are many
    bool note(std::string_view k) {
      constexpr std::size_t kFew = 16;
      if (many.empty()) {
        if (std::any_of(few.begin(), few.end(), [k](std::string_view f) { return sameKey(f, k); })) return false;
        if (few.size() < kFew) {
          few.emplace_back(k);
          return true;
        }
        many.insert(few.begin(), few.end());
      }
      return many.emplace(k).second;
    }
  };

  // Levels are kept when left, so that their storage serves the next object or array at that depth.
  void enter(bool array) {
    if (depth_ == levels_.size()) levels_.emplace_back();
    Level& l = levels_[depth_++];
    l.array = array;
    l.index = 0;
    l.key = {};
    l.few.clear();
    l.many.clear();
  }

  // A value has ended: the next one of an array is the next element.
  bool value(bool ok) {
    if (depth_ > 0 && levels_[depth_ - 1].array) ++levels_[depth_ - 1].index;
    return ok;
  }

  // Whether a number out of a double's range is so by being too large (rather than too small): its
  // decimal exponent, counted from its first significant digit, is positive.
  static bool beyondDoubles(std::string_view t) {
    const std::size_t e = std::min(t.find_first_of("eE"), t.size());
    const std::string_view digits = t.substr(0, e);
    long long exponent = 0;
    if (e < t.size()) {
      std::string_view x = t.substr(e + 1);
      if (!x.empty() && x.front() == '+') x.remove_prefix(1);
      if (std::from_chars(x.data(), x.data() + x.size(), exponent).ec == std::errc::result_out_of_range)
        exponent = x.front() == '-' ? -1'000'000'000 : 1'000'000'000;
    }
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    const long long place = first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point) + 1;
    return place + exponent > 0;
  }

  std::string repeated(std::string_view key) const {
    // Inside a symbol file: levels_[0] is the file object, [1] "symbols", [2] the symbol.
    const bool inSymbols = depth_ >= 2 && !levels_[0].array && levels_[0].key == "symbols" && !levels_[1].array;
    if (inSymbols && depth_ == 2) return file_ + ": symbol " + std::string(key) + ": defined twice in this file";
    std::string path;
    for (std::size_t i = inSymbols ? 2 : 0; i + 1 < depth_; ++i)
      path = levels_[i].array ? indexed(path, levels_[i].index) : join(path, levels_[i].key);
    std::string m = file_ + ": ";
    if (inSymbols) m += "symbol " + std::string(levels_[1].key) + ": ";
    if (!path.empty()) m += path + ": ";
    return m + "key " + inQuotes(key) + " given twice";
  }

  rapidjson::Document& out_;
  const std::string& file_;
  std::vector<Level> levels_;  // levels_[0..depth_) are the objects and arrays being read
  std::size_t depth_ = 0;
  std::string problem_;
  bool overflow_ = false;
};

// What the parser wanted where it stopped.
std::string expectation(rapidjson::ParseErrorCode code) {
  switch (code) {
    case rapidjson::kParseErrorObjectMissName: return "expected a member name in quotes";
    case rapidjson::kParseErrorObjectMissColon: return "expected ':' after a member name";
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket: return "expected ',' or '}'";
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket: return "expected ',' or ']'";
    case rapidjson::kParseErrorValueInvalid: return "expected a value";
    case rapidjson::kParseErrorDocumentRootNotSingular: return "more after the end of the document";
    case rapidjson::kParseErrorStringEscapeInvalid: return "invalid escape in a string";
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex: return "invalid \\u escape in a string";
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid: return "invalid surrogate pair in a string";
    case rapidjson::kParseErrorNumberMissFraction: return "expected digits after a number's '.'";
    case rapidjson::kParseErrorNumberMissExponent: return "expected digits in a number's exponent";
    default: {
      std::string text = rapidjson::GetParseError_En(code);
      if (!text.empty() && text.back() == '.') text.pop_back();
      if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
      return text;
    }
  }
}

// What stopped the parser at `at`, in a few words.
std::string syntaxProblem(rapidjson::ParseErrorCode code, std::string_view t, std::size_t at) {
  if (code == rapidjson::kParseErrorNumberTooBig) {
    const std::size_t end = t.find_first_not_of("+-0123456789.eE", at);
    return "number overflow parsing '" + std::string(t.substr(at, end - at)) + "'";
  }
  std::string what = "syntax error: ";
  const auto c = at < t.size() ? static_cast<unsigned char>(t[at]) : 0;
  if (at < t.size() && c == 0) {
    what += "control character U+0000";
  } else if (at >= t.size()) {
    what += "unexpected end of input";
  } else if (code == rapidjson::kParseErrorStringInvalidEncoding) {
    what += "invalid UTF-8 in a string";
  } else if (c < 0x20 && (code == rapidjson::kParseErrorStringEscapeInvalid ||
                          code == rapidjson::kParseErrorStringMissQuotationMark)) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", c);
    what += std::string("control character U+") + hex + " in a string";
  } else if (std::isalpha(c) && (code == rapidjson::kParseErrorValueInvalid || code == rapidjson::kParseErrorObjectMissName)) {
    what += "invalid literal";  // a bare word: only true, false and null are
  } else {
    what += expectation(code);
    if (c >= 0x20 && c < 0x7f) what += std::string(" at '") + static_cast<char>(c) + "'";
  }
  return what;
}

// A parsed file: its document, whose strings lie in the file's own text, decoded where it was read.
struct Parsed {
  std::string text;
  rapidjson::Document doc;
};

// Parses with comments allowed; a syntax error and a number too large for a double name the line.
// Iterative, so that deep nesting cannot exhaust the call stack.
void parseJson(std::string_view t, const std::string& file, Parsed& out) {
  constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseCommentsFlag |
                              rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                              rapidjson::kParseNumbersAsStringsFlag;
  // Read in place. The parser stops at a NUL byte; its UTF-8 check takes a character's bytes before it
  // looks at them, so the text ends in as many NULs as a character has bytes.
  constexpr std::size_t kEnd = 4;
  out.text.reserve(t.size() + kEnd);
  out.text.assign(t);
  out.text.append(kEnd, '\0');
  const std::size_t start = t.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte order mark is passed over
  CheckedEvents events(out.doc, file);
  rapidjson::Reader reader;
  auto generate = [&](rapidjson::Document&) {
    rapidjson::InsituStringStream in(out.text.data() + start);
    return !reader.Parse<kFlags>(in, events).IsError();
  };
  out.doc.Populate(generate);
  const std::size_t nul = t.find('\0');
  if (!reader.HasParseError() && nul == std::string_view::npos) return;
  if (!events.problem().empty() && !events.numberOverflow()) throw Problem(events.problem());
  const std::size_t at =
      reader.HasParseError() ? std::min<std::size_t>(start + reader.GetErrorOffset(), t.size()) : nul;
  const auto line = 1 + std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  const std::string what =
      events.numberOverflow() ? events.problem() : syntaxProblem(reader.GetParseErrorCode(), t, at);
  throw Problem(file + ":" + std::to_string(line) + ": invalid JSON: " + what);
}

// Typed readers. Each names the path of the value in its message.

const json& asObject(const json& v, const Where& w, const Path& path) {
  if (!v.IsObject()) wrongType(w, path, "an object", v);
  return v;
}

const json& asArray(const json& v, const Where& w, const Path& path) {
  if (!v.IsArray()) wrongType(w, path, "an array", v);
  return v;
}

double asNumber(const json& v, const Where& w, const Path& path) {
  if (!v.IsNumber()) wrongType(w, path, "a number", v);
  double d = v.GetDouble();
  if (!std::isfinite(d)) w.fail(path, "number is not finite");
  return d;
}

int asInt(const json& v, const Where& w, const Path& path) {
  if (v.IsInt()) return v.GetInt();
  if (v.IsInt64() || v.IsUint64()) w.fail(path, "number out of range");
  if (v.IsNumber()) w.fail(path, "expected a whole number, got " + realText(v.GetDouble()));
  wrongType(w, path, "a whole number", v);
}

bool asBool(const json& v, const Where& w, const Path& path) {
  if (!v.IsBool()) wrongType(w, path, "true or false", v);
  return v.GetBool();
}

std::string asString(const json& v, const Where& w, const Path& path) {
  if (!v.IsString()) wrongType(w, path, "a string", v);
  return std::string(str(v));
}

// A parameter's value: a whole number, a number, true or false, a text, or a list of whole numbers.
stage::Value asParam(const json& v, const Where& w, const Path& path) {
  if (v.IsBool()) return v.GetBool();
  if (v.IsString()) return std::string(str(v));
  if (v.IsInt() || v.IsInt64() || v.IsUint64()) return asInt(v, w, path);
  if (v.IsNumber()) return asNumber(v, w, path);
  if (v.IsArray()) {
    stage::List l;
    // A list of whole numbers, or of texts (flag names); the class's declaration says which it reads.
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i)
      l.emplace_back(v[i].IsString() ? stage::Value(std::string(str(v[i]))) : stage::Value(asInt(v[i], w, path.at(i))));
    return l;
  }
  wrongType(w, path, "a number, a text, true or false, or a list of whole numbers", v);
}

// Returns -1 for anything that is not a hex digit; asColor relies on this to validate before it
// converts.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

stage::Color asColor(const json& v, const Where& w, const Path& path) {
  const std::string s = asString(v, w, path);
  bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
  for (std::size_t i = 1; ok && i < s.size(); ++i) ok = hexDigit(s[i]) >= 0;
  if (!ok) w.fail(path, "colour " + inQuotes(s) + " is not #rrggbb or #rrggbbaa");
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(hexDigit(s[i]) * 16 + hexDigit(s[i + 1])); };
  return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : std::uint8_t{255}};
}

std::string asAlign(const json& v, const Where& w, const Path& path) {
  std::string s = asString(v, w, path);
  if (s != "left" && s != "center" && s != "right")
    w.fail(path, "align " + inQuotes(s) + " is not left, center or right");
  return s;
}

// Limits of the app settings: no content means a stage side or a frame rate beyond these.
constexpr int kMaxStageSide = 8192;
constexpr int kMaxFps = 240;

// A coordinate or a size on the stage: no content means one beyond this.
constexpr double kMaxCoordinate = 100000;

double asCoordinate(const json& v, const Where& w, const Path& path) {
  const double d = asNumber(v, w, path);
  if (std::abs(d) > kMaxCoordinate) w.fail(path, "coordinate " + numberText(d) + " is outside -100000..100000");
  return d;
}

// Fixed-length arrays of coordinates: a box [x, y, w, h] or a point [x, y].
template <std::size_t N>
std::array<double, N> asNumbers(const json& v, const Where& w, const Path& path) {
  if (!v.IsArray() || v.Size() != N)
    w.fail(path, "expected an array of " + std::to_string(N) + " numbers, got " +
                     (v.IsArray() ? std::to_string(v.Size()) + " entries" : std::string(typeName(v))));
  std::array<double, N> out{};
  for (rapidjson::SizeType i = 0; i < N; ++i) out[i] = asCoordinate(v[i], w, path.at(i));
  return out;
}

std::vector<stage::Point> asPoints(const json& v, const Where& w, const Path& path, std::size_t least) {
  asArray(v, w, path);
  if (v.Size() < least) w.fail(path, "needs at least " + std::to_string(least) + " points");
  std::vector<stage::Point> out;
  for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
    auto p = asNumbers<2>(v[i], w, path.at(i));
    out.push_back({p[0], p[1]});
  }
  return out;
}

// A frame span: one frame number or [first, last]; absent means every frame of the symbol.
std::pair<int, int> asSpan(const json& v, const Where& w, const Path& path) {
  if (v.IsNumber()) {
    int f = asInt(v, w, path);
    return {f, f};
  }
  if (!v.IsArray() || v.Size() != 2)
    w.fail(path, "expected a frame number or [first, last]");
  return {asInt(v[0], w, path.at(0)), asInt(v[1], w, path.at(1))};
}

void checkKeys(const json& obj, std::initializer_list<std::string_view> allowed, const Where& w,
               const Path& path) {
  for (const auto& m : obj.GetObject()) {
    const std::string_view key = str(m.name);
    bool known = false;
    for (auto a : allowed) known = known || key == a;
    if (!known) w.fail(path, "unknown key " + inQuotes(key));
  }
}

// The value of obj's member `key`, or null. Objects are small: one pass, lengths compared first.
const json* member(const json& obj, std::string_view key) {
  for (const auto& m : obj.GetObject())
    if (sameKey(str(m.name), key)) return &m.value;
  return nullptr;
}

// Shapes ----------------------------------------------------------------------------------------

struct ShapeKind {
  std::string_view key;
  stage::Look::Kind kind;
  std::vector<std::string_view> keys;  // the keys this shape takes besides its own
};

// The one list of which keys go with which shape; parseShape both detects the kind and checks the
// keys from it. A new kind also needs a case in the switch there and a place in the "shape has
// none of" message.
const ShapeKind kShapes[] = {
    {"rect", stage::Look::Kind::Rect, {"fill", "outline", "width", "hit"}},
    {"roundrect", stage::Look::Kind::RoundRect, {"radius", "fill", "outline", "width", "hit"}},
    {"ellipse", stage::Look::Kind::Ellipse, {"fill", "outline", "width", "hit"}},
    {"line", stage::Look::Kind::Line, {"outline", "width", "hit"}},
    {"polygon", stage::Look::Kind::Polygon, {"fill", "outline", "width", "hit"}},
    {"text", stage::Look::Kind::Text, {"box", "size", "color", "align", "hit"}},
    {"image", stage::Look::Kind::Image, {"box", "hit"}},
};

stage::Look parseShape(const json& v, const Where& w, const Path& path) {
  asObject(v, w, path);
  const ShapeKind* kind = nullptr;
  for (const auto& k : kShapes) {
    if (!member(v, k.key)) continue;
    if (kind) w.fail(path, "a shape is one of its kinds, not both " + std::string(kind->key) + " and " + std::string(k.key));
    kind = &k;
  }
  if (!kind) w.fail(path, "shape has none of rect, roundrect, ellipse, line, polygon, text, image");
  for (const auto& m : v.GetObject()) {
    const std::string_view key = str(m.name);
    bool known = key == kind->key;
    for (auto a : kind->keys) known = known || key == a;
    if (!known) w.fail(path, "unknown key " + inQuotes(key) + " for a " + std::string(kind->key));
  }

  stage::Look look;
  look.kind = kind->kind;
  const json& own = *member(v, kind->key);  // the value under the shape's kind key
  const Path mainPath = path.key(kind->key);
  auto setBox = [&](const json& b, const Path& p) {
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
    if (!box) w.fail(path, "a " + std::string(kind->key) + " needs a \"box\"");
    setBox(*box, path.key("box"));
  }
  if (auto* p = member(v, "radius")) look.radius = asNumber(*p, w, path.key("radius"));
  if (auto* p = member(v, "fill")) look.fill = asColor(*p, w, path.key("fill"));
  if (auto* p = member(v, "outline")) look.outline = asColor(*p, w, path.key("outline"));
  if (auto* p = member(v, "width")) look.outlineWidth = asNumber(*p, w, path.key("width"));
  if (auto* p = member(v, "size")) look.fontSize = asNumber(*p, w, path.key("size"));
  if (auto* p = member(v, "color")) look.textColor = asColor(*p, w, path.key("color"));
  if (auto* p = member(v, "align")) look.align = asAlign(*p, w, path.key("align"));
  if (auto* p = member(v, "hit")) look.hittable = asBool(*p, w, path.key("hit"));
  return look;
}

stage::LookSpan parseLookSpan(const json& v, const Where& w, const Path& path, int frames) {
  asObject(v, w, path);
  checkKeys(v, {"frames", "shapes", "down"}, w, path);
  stage::LookSpan span{1, frames, {}};
  if (auto* p = member(v, "frames")) std::tie(span.first, span.last) = asSpan(*p, w, path.key("frames"));
  if (auto* p = member(v, "down")) span.down = asBool(*p, w, path.key("down"));
  if (auto* p = member(v, "shapes")) {
    const Path shapesPath = path.key("shapes");
    asArray(*p, w, shapesPath);
    for (rapidjson::SizeType i = 0; i < p->Size(); ++i) span.looks.push_back(parseShape((*p)[i], w, shapesPath.at(i)));
  }
  return span;
}

// Placements ------------------------------------------------------------------------------------

// Reads the transform keys present in `v` over `t`: "scale" sets both axes, then an explicit
// scaleX or scaleY overrides its axis.
void readTransform(const json& v, const Where& w, const Path& path, stage::Transform& t) {
  auto num = [&](const char* key, double& out) {
    if (auto* p = member(v, key)) out = asNumber(*p, w, path.key(key));
  };
  if (auto* p = member(v, "x")) t.x = asCoordinate(*p, w, path.key("x"));
  if (auto* p = member(v, "y")) t.y = asCoordinate(*p, w, path.key("y"));
  num("rotation", t.rotation);
  if (auto* p = member(v, "scale")) t.scaleX = t.scaleY = asNumber(*p, w, path.key("scale"));
  num("scaleX", t.scaleX);
  num("scaleY", t.scaleY);
  num("alpha", t.alpha);
}

stage::Placement parsePlacement(const json& v, const Where& w, const Path& at, int frames) {
  asObject(v, w, at);
  stage::Placement pl;
  if (auto* p = member(v, "name")) pl.name = asString(*p, w, at.key("name"));
  const Path path = member(v, "name") ? at.named(pl.name) : at;
  checkKeys(v, {"name", "symbol", "frames", "x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha",
                "visible", "input", "to"},
            w, path);
  const json* symbol = member(v, "symbol");
  if (!symbol) w.fail(path, "missing key \"symbol\"");
  pl.symbol = asString(*symbol, w, path.key("symbol"));
  pl.first = 1;
  pl.last = frames;
  if (auto* p = member(v, "frames")) std::tie(pl.first, pl.last) = asSpan(*p, w, path.key("frames"));
  readTransform(v, w, path, pl.at);
  if (auto* p = member(v, "visible")) pl.at.visible = asBool(*p, w, path.key("visible"));
  if (auto* p = member(v, "input")) pl.inputEnabled = asBool(*p, w, path.key("input"));
  if (auto* p = member(v, "to")) {
    const Path toPath = path.key("to");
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
  for (const auto& m : v.GetObject()) {
    const std::string_view key = str(m.name);
    if (std::find(std::begin(common), std::end(common), key) != std::end(common)) continue;
    if (std::find(std::begin(textOnly), std::end(textOnly), key) == std::end(textOnly))
      w.fail("", "unknown key " + inQuotes(key));
    if (def.kind != stage::SymbolDef::Kind::Text)
      w.fail("", "key " + inQuotes(key) + " belongs to a text symbol (\"kind\": \"text\")");
  }

  if (auto* p = member(v, "class")) def.className = asString(*p, w, "class");
  if (auto* p = member(v, "params")) {
    asObject(*p, w, "params");
    for (const auto& m : p->GetObject()) {
      const std::string key(str(m.name));
      def.params[key] = asParam(m.value, w, Path("params").key(key));
    }
  }
  if (auto* p = member(v, "frames")) def.frames = asInt(*p, w, "frames");
  if (auto* p = member(v, "autoplay")) def.autoplay = asBool(*p, w, "autoplay");
  if (auto* p = member(v, "labels")) {
    asObject(*p, w, "labels");
    for (const auto& m : p->GetObject()) {
      const std::string label(str(m.name));
      def.labels[label] = asInt(m.value, w, Path("labels").key(label));
    }
  }
  if (auto* p = member(v, "looks")) {
    asArray(*p, w, "looks");
    for (rapidjson::SizeType i = 0; i < p->Size(); ++i)
      def.looks.push_back(parseLookSpan((*p)[i], w, Path("looks").at(i), def.frames));
  }
  if (auto* p = member(v, "children")) {
    asArray(*p, w, "children");
    for (rapidjson::SizeType i = 0; i < p->Size(); ++i)
      def.children.push_back(parsePlacement((*p)[i], w, Path("children").at(i), def.frames));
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
    Parsed parsed;
    parseJson(text, fileName, parsed);
    const json& doc = parsed.doc;
    const Where w{fileName, ""};
    asObject(doc, w, "");
    checkKeys(doc, {"width", "height", "fps", "font", "root", "files"}, w, "");
    stage::AppSettings out;
    auto within = [&](const char* key, auto value, int low, int high) {
      if (value < low || value > high)
        w.fail(key, std::string(key) + " must be from " + std::to_string(low) + " to " + std::to_string(high) +
                        ", not " + numberText(value));
      return value;
    };
    if (auto* p = member(doc, "width")) out.width = within("width", asInt(*p, w, "width"), 1, kMaxStageSide);
    if (auto* p = member(doc, "height")) out.height = within("height", asInt(*p, w, "height"), 1, kMaxStageSide);
    if (auto* p = member(doc, "fps")) out.fps = within("fps", asNumber(*p, w, "fps"), 1, kMaxFps);
    if (auto* p = member(doc, "font")) out.font = asString(*p, w, "font");
    if (auto* p = member(doc, "root")) out.root = asString(*p, w, "root");
    std::vector<std::string> names;
    if (auto* p = member(doc, "files")) {
      asArray(*p, w, "files");
      for (rapidjson::SizeType i = 0; i < p->Size(); ++i) names.push_back(asString((*p)[i], w, Path("files").at(i)));
    }
    app = std::move(out);
    files = std::move(names);
    return {};
  } catch (const Problem& p) {
    return p.what();
  }
}

SymbolFile readSymbolFile(std::string_view text, const std::string& fileName) {
  SymbolFile out;
  out.file = fileName;
  try {
    Parsed parsed;
    parseJson(text, fileName, parsed);
    const json& doc = parsed.doc;
    const Where top{fileName, ""};
    asObject(doc, top, "");
    checkKeys(doc, {"symbols", "scope"}, top, "");
    std::string scope;
    if (const json* sc = member(doc, "scope")) scope = asString(*sc, top, Path("scope"));
    const json* symbols = member(doc, "symbols");
    if (!symbols) top.fail("", "missing key \"symbols\"");
    asObject(*symbols, top, "symbols");
    out.symbols.reserve(symbols->MemberCount());
    for (const auto& m : symbols->GetObject()) {
      std::string name(str(m.name));
      const Where w{fileName, name};
      out.failed = name;  // until it is read
      out.symbols.push_back(parseSymbol(name, m.value, w));
      out.symbols.back().scope = scope;
    }
    out.failed.clear();
  } catch (const Problem& p) {
    out.error = p.what();
  }
  return out;
}

std::string addSymbols(SymbolFile file, stage::Library& into) {
  auto definedBefore = [&](const std::string& name) -> std::string {
    const auto* before = into.find(name);
    return before ? file.file + ": symbol " + name + ": defined twice (also in " + before->file + ")" : "";
  };
  for (auto& def : file.symbols) {
    if (auto e = definedBefore(def.name); !e.empty()) return e;
    std::string name = def.name;
    into.symbols.emplace(std::move(name), std::move(def));
  }
  if (!file.failed.empty())
    if (auto e = definedBefore(file.failed); !e.empty()) return e;
  return file.error;
}

std::string parseSymbols(std::string_view text, const std::string& fileName, stage::Library& into) {
  return addSymbols(readSymbolFile(text, fileName), into);
}

}  // namespace content
