/*
 * Turns the text of a script into a list of commands, or into one error that names the line where
 * reading stopped. parseScript cuts the text into lines, checks the raw bytes, drops the comment
 * and hands the rest to parseCommand through a Reader, which keeps the position in the line.
 * parseCommand picks the action by its first word and calls parsePath, parseMs, parseExpectation
 * or parseReal for the arguments. The parsers that can explain a failure return a variant whose
 * std::string alternative is the error message, and callers pass that message up unchanged.
 * parseExpr and parseValue can also be called on their own, without a script around them.
 */
#include "automation/script.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace automation {

namespace {

// Reader::value and Reader::list call each other, so this bounds the recursion that one line can
// cause. Depth starts at 0, so 32 nested brackets are read and the 33rd is refused.
constexpr int kMaxListDepth = 32;

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Whether s is well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) { ++i; continue; }
    int n = 0;
    unsigned cp = 0;
    // The high bits of the lead byte give the number of continuation bytes n, and its low bits
    // start the code point. A stray continuation byte (0x80 to 0xBF) matches none of the patterns
    // and ends in the final else.
    if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
    else return false;
    for (int k = 1; k <= n; ++k) {
      // A sequence cut off by the end of the text is malformed, and s[i + k] must not be read past
      // it.
      if (i + k >= s.size()) return false;
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Smallest code point that needs n continuation bytes; anything lower is an overlong form. For
    // example the bytes C0 AF give n = 1 and cp = 0x2F, which is below 0x80 and refused. Entry 0
    // only fills the slot, as n is at least 1 here.
    static constexpr unsigned kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

// The whole of s must be the number: "12ms" stops at the 'm' and yields nothing. Empty text, a
// leading '+' and values outside the range of int yield nothing too.
std::optional<int> parseInt(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> parseReal(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // std::from_chars does not accept a leading '+', so it is taken off first.
  if (s.front() == '+') s.remove_prefix(1);
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads spellings such as "inf" and "nan"; the isfinite test keeps them out.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A number as written: whole numbers that fit are integers, the rest reals.
std::optional<stage::Value> parseNumber(std::string_view s) {
  std::string_view digits = s.starts_with('+') ? s.substr(1) : s;
  if (digits.empty()) return std::nullopt;
  char c = digits.front();
  // Only a digit, '.' or '-' may open a number, and '-' may not follow a '+', so "+-5" is refused.
  if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || (c == '-' && !s.starts_with('+'))))
    return std::nullopt;
  // Integers are tried first. "+7" becomes the integer 7, while "5.0" leaves ".0" unread and
  // 3000000000 does not fit an int, so both of those become reals.
  if (auto i = parseInt(digits)) return stage::Value(*i);
  if (auto d = parseReal(s)) return stage::Value(*d);
  return std::nullopt;
}

// Reads values from one line, keeping the position.
class Reader {
 public:
  // The reader keeps only a view, so the text must outlive it and the views that word() and rest()
  // return.
  explicit Reader(std::string_view s) : s_(s) {}

  void skipSpace() { while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_; }
  // Moves past spaces as a side effect, which is harmless because the other reading methods skip
  // them as well.
  bool atEnd() { skipSpace(); return pos_ >= s_.size(); }
  std::size_t pos() const { return pos_; }
  std::string_view rest() { skipSpace(); return s_.substr(pos_); }

  // The next run of non-space characters, or empty at the end.
  std::string_view word() {
    skipSpace();
    std::size_t start = pos_;
    while (pos_ < s_.size() && !isSpace(s_[pos_])) ++pos_;
    return s_.substr(start, pos_ - start);
  }

  // A std::string result is always an error message; a text read from the script comes back inside
  // a stage::Value, so the two cannot be confused. On success the position is just behind the
  // value, where the caller goes on reading.
  std::variant<stage::Value, std::string> value(int depth = 0) {
    skipSpace();
    if (pos_ >= s_.size()) return std::string("missing value");
    char c = s_[pos_];
    if (c == '"') return text();
    if (c == '[') return list(depth);
    // Stopping at ',' and ']' lets "[1,2]" be read without spaces. Outside a list such a character
    // stays unread, so in "5]" the ']' is left for the caller to reject.
    std::size_t start = pos_;
    while (pos_ < s_.size() && !isSpace(s_[pos_]) && s_[pos_] != ',' && s_[pos_] != ']') ++pos_;
    std::string_view tok = s_.substr(start, pos_ - start);
    if (tok == "true") return stage::Value(true);
    if (tok == "false") return stage::Value(false);
    if (tok == "none") return stage::Value();
    if (auto n = parseNumber(tok)) return *n;
    // The token is empty when the value starts with ',' or ']'. This is how "[1,]" fails: after
    // the comma the next value begins at ']'.
    if (tok.empty()) return "bad value '" + std::string(1, c) + "'";
    return "bad value '" + std::string(tok) + "' (a number, true, false, none, a quoted text or a list)";
  }

 private:
  std::variant<stage::Value, std::string> text() {
    ++pos_;  // opening quote
    std::string out;
    while (pos_ < s_.size()) {
      char c = s_[pos_++];
      if (c == '"') return stage::Value(std::move(out));
      if (c == '\\') {
        // A backslash as the last character has nothing to escape, so the text counts as unclosed.
        if (pos_ >= s_.size()) break;
        char e = s_[pos_++];
        switch (e) {
          case '"': out += '"'; break;
          case '\\': out += '\\'; break;
          case 'n': out += '\n'; break;
          case 't': out += '\t'; break;
          default: return "bad escape '\\" + std::string(1, e) + "' in a quoted text";
        }
      } else {
        out += c;
      }
    }
    return std::string("quoted text without its closing quote");
  }

  std::variant<stage::Value, std::string> list(int depth) {
    if (depth >= kMaxListDepth) return "lists nested deeper than " + std::to_string(kMaxListDepth);
    ++pos_;  // [
    stage::List items;
    skipSpace();
    // The empty list is handled before the loop because the loop demands a value on each pass.
    if (pos_ < s_.size() && s_[pos_] == ']') { ++pos_; return stage::Value(std::move(items)); }
    while (true) {
      auto v = value(depth + 1);
      if (auto* err = std::get_if<std::string>(&v)) return *err;
      items.push_back(std::move(std::get<stage::Value>(v)));
      skipSpace();
      if (pos_ >= s_.size()) return std::string("list without its closing ']'");
      char c = s_[pos_++];
      if (c == ']') return stage::Value(std::move(items));
      if (c != ',') return "expected ',' or ']' in a list, found '" + std::string(1, c) + "'";
    }
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// The line without its comment: `#` outside a quoted text starts one.
std::string_view stripComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted && c == '\\') { ++i; continue; }
    if (c == '"') quoted = !quoted;
    else if (c == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

std::variant<Path, std::string> parsePath(std::string_view text) {
  if (text.empty()) return std::string("missing PATH");
  Path path;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = text.find('/', start);
    std::string_view part = text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Catches "/root", "root//a" and "root/". In the last, start becomes 5, the length of the
    // text, so the final part is empty.
    if (part.empty()) return "empty name in path '" + std::string(text) + "'";
    // These characters have a meaning in an EXPR: '.' ends the path, brackets hold an index. A
    // name containing one could not be told apart from that syntax.
    if (part.find_first_of(".[]\"") != std::string_view::npos)
      return "bad name '" + std::string(part) + "' in path '" + std::string(text) + "'";
    // Tested before the part is added, so exactly kMaxPathParts parts are accepted.
    if (path.parts.size() >= kMaxPathParts)
      return "path deeper than " + std::to_string(kMaxPathParts) + " parts";
    path.parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (path.parts.front() != "root" && path.parts.front() != "game")
    return "path '" + std::string(text) + "' must start at root or game";
  return path;
}

// Compares the whole word, so the operator must stand between spaces; "time>5" would be taken as a
// single EXPR word.
std::optional<Op> parseOp(std::string_view s) {
  static constexpr std::pair<std::string_view, Op> ops[] = {
      {"==", Op::Eq}, {"!=", Op::Ne}, {"<", Op::Lt}, {"<=", Op::Le},
      {">", Op::Gt},  {">=", Op::Ge}, {"contains", Op::Contains}};
  for (auto [t, op] : ops)
    if (s == t) return op;
  return std::nullopt;
}

// EXPR OP VALUE from the reader; the value's text is kept for messages.
std::variant<Expectation, std::string> parseExpectation(Reader& r) {
  auto exprText = r.word();
  if (exprText.empty()) return std::string("missing EXPR");
  auto expr = parseExpr(exprText);
  if (auto* err = std::get_if<std::string>(&expr)) return *err;
  auto opText = r.word();
  if (opText.empty()) return "missing operator after '" + std::string(exprText) + "'";
  auto op = parseOp(opText);
  if (!op) return "unknown operator '" + std::string(opText) + "' (==, !=, <, <=, >, >=, contains)";
  // Tested here so that the message can name the operator; value() would only say that a value is
  // missing.
  if (r.atEnd()) return "missing value after '" + std::string(opText) + "'";
  auto v = r.value();
  if (auto* err = std::get_if<std::string>(&v)) return *err;
  Expectation e;
  e.expr = std::move(std::get<Expr>(expr));
  e.op = *op;
  e.value = std::move(std::get<stage::Value>(v));
  // Rebuilt from the parsed value and not copied from the line, so a detail the value does not
  // hold, such as the '+' of "+7", is lost.
  e.valueText = stage::toString(e.value);
  return e;
}

// Zero is allowed; fractions, negative numbers and values too large for int are refused. `what`
// names the argument in the message.
std::variant<int, std::string> parseMs(std::string_view word, std::string_view what) {
  if (word.empty()) return "missing " + std::string(what);
  auto v = parseInt(word);
  if (!v || *v < 0) return "bad " + std::string(what) + " '" + std::string(word) + "' (a whole number of ms, 0 or more)";
  return *v;
}

// One command from a line that is not empty.
std::variant<Action, std::string> parseCommand(Reader& r, bool first) {
  auto name = r.word();
  auto needPath = [&](std::string_view what) -> std::variant<Path, std::string> {
    auto w = r.word();
    if (w.empty()) return std::string(what) + " needs a PATH";
    return parsePath(w);
  };
  // Starts out as a Launch, the first alternative of the variant, so each branch below has to
  // assign its own action or return an error.
  Action action;
  if (name == "launch") {
    // `first` means that no command was stored yet, so comments and blank lines may precede
    // launch, and a second launch is refused.
    if (!first) return std::string("launch must be the first command");
    Launch l;
    // Options may come in any order and may repeat; the last ads-delay wins.
    for (auto w = r.word(); !w.empty(); w = r.word()) {
      if (w == "offline") l.offline = true;
      else if (w == "no-network-list") l.noNetworkList = true;
      else if (w == "ads-unsupported") l.adsUnsupported = true;
      else if (w == "no-browser") l.noBrowser = true;
      else if (w == "browser-fails") l.browserFails = true;
      else if (w == "ads-delay") {
        auto ms = parseMs(r.word(), "ads-delay MS");
        if (auto* err = std::get_if<std::string>(&ms)) return *err;
        l.adsDelayMs = std::get<int>(ms);
      } else {
        return "unknown launch option '" + std::string(w) + "' (offline, no-network-list, ads-unsupported, ads-delay MS, no-browser, browser-fails)";
      }
    }
    action = l;
  } else if (name == "wait") {
    auto ms = parseMs(r.word(), "MS");
    if (auto* err = std::get_if<std::string>(&ms)) return *err;
    action = Wait{std::get<int>(ms)};
  } else if (name == "wait-until") {
    auto e = parseExpectation(r);
    if (auto* err = std::get_if<std::string>(&e)) return *err;
    WaitUntil w{std::move(std::get<Expectation>(e))};
    // The expectation's value ends at a space, so a further word is the timeout: in "wait-until
    // time > 5 2000" the value is 5 and the timeout 2000. Without it the default in WaitUntil
    // stands.
    if (auto t = r.word(); !t.empty()) {
      auto ms = parseMs(t, "MS");
      if (auto* err = std::get_if<std::string>(&ms)) return *err;
      w.timeoutMs = std::get<int>(ms);
    }
    action = std::move(w);
  } else if (name == "touch" || name == "down") {
    auto p = needPath(name);
    if (auto* err = std::get_if<std::string>(&p)) return *err;
    if (name == "touch") action = Touch{std::move(std::get<Path>(p))};
    else action = Down{std::move(std::get<Path>(p))};
  } else if (name == "up") {
    action = Up{};
  } else if (name == "touch-at") {
    auto xs = r.word(), ys = r.word();
    // Testing ys is enough, because when X is missing Y is missing too.
    if (ys.empty()) return std::string("touch-at needs X and Y");
    auto x = parseReal(xs), y = parseReal(ys);
    if (!x) return "bad X '" + std::string(xs) + "'";
    if (!y) return "bad Y '" + std::string(ys) + "'";
    action = TouchAt{*x, *y};
  } else if (name == "key") {
    auto k = r.word();
    if (k.empty()) return std::string("key needs back, menu, search or other");
    if (k == "back") action = KeyPress{KeyName::Back};
    else if (k == "menu") action = KeyPress{KeyName::Menu};
    else if (k == "search") action = KeyPress{KeyName::Search};
    else if (k == "other") action = KeyPress{KeyName::Other};
    else return "unknown key '" + std::string(k) + "' (back, menu, search, other)";
  } else if (name == "deactivate") {
    action = Deactivate{};
  } else if (name == "activate") {
    action = Activate{};
  } else if (name == "network") {
    auto s = r.word();
    if (s.empty()) return std::string("network needs on or off");
    if (s == "on") action = NetworkSet{true};
    else if (s == "off") action = NetworkSet{false};
    else return "network takes on or off, not '" + std::string(s) + "'";
  } else if (name == "restart") {
    action = Restart{};
  } else if (name == "screenshot") {
    auto n = r.word();
    if (n.empty()) return std::string("screenshot needs a NAME");
    for (char c : n)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
        return "bad screenshot name '" + std::string(n) + "' (letters, digits, - _ .)";
    // A dot is allowed inside the name but not in front, which rules out "." and "..". With '/'
    // refused above, the name stays a single file name.
    if (n.front() == '.') return "bad screenshot name '" + std::string(n) + "' (letters, digits, - _ .)";
    action = Screenshot{std::string(n)};
  } else if (name == "expect") {
    // rest() looks ahead without consuming the word, so when it is not "hit" parseExpectation
    // still reads the EXPR from its start.
    std::string_view rest = r.rest();
    if (rest.starts_with("hit") && (rest.size() == 3 || isSpace(rest[3]))) {
      r.word();
      auto p = needPath("expect hit");
      if (auto* err = std::get_if<std::string>(&p)) return *err;
      action = ExpectHit{std::move(std::get<Path>(p))};
    } else {
      auto e = parseExpectation(r);
      if (auto* err = std::get_if<std::string>(&e)) return *err;
      action = Expect{std::move(std::get<Expectation>(e))};
    }
  } else {
    return "unknown command '" + std::string(name) + "'";
  }
  // One check for all commands: each branch reads just its own arguments, and whatever is left,
  // such as "now" in "up now", is an error.
  if (auto extra = r.word(); !extra.empty()) return "unexpected '" + std::string(extra) + "' after the command";
  return action;
}

}  // namespace

std::string Path::text() const {
  std::string out;
  for (const auto& p : parts) {
    // An empty `out` marks the first part; this relies on parts never being empty, which parsePath
    // ensures.
    if (!out.empty()) out += '/';
    out += p;
  }
  return out;
}

std::string_view opText(Op op) {
  switch (op) {
    case Op::Eq: return "==";
    case Op::Ne: return "!=";
    case Op::Lt: return "<";
    case Op::Le: return "<=";
    case Op::Gt: return ">";
    case Op::Ge: return ">=";
    case Op::Contains: return "contains";
  }
  return "?";
}

std::string ParseError::text() const { return fileName + ":" + std::to_string(line) + ": " + message; }

// Indices are cut off first, then the rest is split at its first dot and the head decides the
// kind. "MyVar2.ObjArr[5]" gives index 5, head "MyVar2", game 2 and name "ObjArr".
std::variant<Expr, std::string> parseExpr(std::string_view text) {
  Expr e;
  e.text = std::string(text);
  // Trailing [n] indices.
  std::string_view base = text;
  if (auto open = text.find('['); open != std::string_view::npos) {
    base = text.substr(0, open);
    std::string_view idx = text.substr(open);
    // Each pass takes one [n] off the front: for "[1][2]" close is 2, the digits are "1" and three
    // characters go. Text after a bracket, as in "[1]x", fails the test for '[' on the next pass.
    while (!idx.empty()) {
      auto close = idx.find(']');
      if (idx.front() != '[' || close == std::string_view::npos)
        return "bad index in '" + std::string(text) + "' (as in MyVar2.ObjArr[5])";
      auto n = parseInt(idx.substr(1, close - 1));
      if (!n || *n < 0) return "bad index in '" + std::string(text) + "' (as in MyVar2.ObjArr[5])";
      e.index.push_back(*n);
      idx.remove_prefix(close + 1);
    }
  }
  if (base == "time") {
    e.kind = Expr::Kind::Time;
    return e;
  }
  auto dot = base.find('.');
  if (dot == std::string_view::npos || dot + 1 >= base.size())
    return "bad EXPR '" + std::string(text) + "' (PATH.property, MyVar.F, store.NAME.KEY, sound.last, time, ...)";
  std::string_view head = base.substr(0, dot);
  std::string_view rest = base.substr(dot + 1);
  auto slash = head.find('/');
  std::string_view first = head.substr(0, slash);
  if (first == "root" || first == "game") {
    auto path = parsePath(head);
    if (auto* err = std::get_if<std::string>(&path)) return *err;
    if (rest.find('.') != std::string_view::npos) return "bad property '" + std::string(rest) + "' in '" + std::string(text) + "'";
    e.kind = Expr::Kind::Object;
    e.path = std::move(std::get<Path>(path));
    e.name = std::string(rest);
    return e;
  }
  if (head.find('/') != std::string_view::npos)
    return "path '" + std::string(head) + "' must start at root or game";
  // For heads with one possible member: sets the kind when `rest` is that member, otherwise names
  // it in the error.
  auto single = [&](Expr::Kind k, std::string_view only) -> std::variant<Expr, std::string> {
    if (rest != only) return "unknown EXPR '" + std::string(text) + "' (" + std::string(head) + "." + std::string(only) + ")";
    e.kind = k;
    return e;
  };
  if (head == "MyVar" || head == "MyVar1" || head == "MyVar2" || head == "MyVar3") {
    e.kind = head == "MyVar" ? Expr::Kind::MyVar : Expr::Kind::Record;
    e.game = head == "MyVar" ? 0 : head.back() - '0';
    e.name = std::string(rest);
    return e;
  }
  if (head == "store" || head == "disk") {
    // Only the first dot splits, so a key may hold dots: "store.a.b.c" has name "a" and key "b.c".
    // An empty name or key is refused.
    auto dot2 = rest.find('.');
    if (dot2 == 0 || dot2 == std::string_view::npos || dot2 + 1 >= rest.size())
      return "bad EXPR '" + std::string(text) + "' (" + std::string(head) + ".NAME.KEY or " + std::string(head) + ".NAME.keys)";
    e.name = std::string(rest.substr(0, dot2));
    e.key = std::string(rest.substr(dot2 + 1));
    // The key "keys" is reserved for asking about the store's keys, so an entry with that very
    // name cannot be read through an EXPR.
    bool count = e.key == "keys";
    if (head == "store") e.kind = count ? Expr::Kind::StoreKeys : Expr::Kind::Store;
    else e.kind = count ? Expr::Kind::DiskKeys : Expr::Kind::Disk;
    return e;
  }
  if (head == "sound") {
    if (rest == "playing") { e.kind = Expr::Kind::SoundPlaying; return e; }
    return single(Expr::Kind::SoundLast, "last");
  }
  if (head == "browser") return single(Expr::Kind::BrowserLast, "last");
  if (head == "ads") return single(Expr::Kind::AdsBanner, "banner");
  if (head == "app") return single(Expr::Kind::AppQuit, "quit");
  return "unknown EXPR '" + std::string(text) + "' (PATH.property, MyVar.F, MyVar1.F, store.NAME.KEY, disk.NAME.KEY, sound.playing, sound.last, browser.last, ads.banner, app.quit, time)";
}

std::variant<stage::Value, std::string> parseValue(std::string_view text) {
  Reader r(text);
  auto v = r.value();
  if (std::holds_alternative<std::string>(v)) return v;
  // The value must fill the whole text apart from spaces; comments are not stripped here.
  if (!r.atEnd()) return "unexpected '" + std::string(r.rest()) + "' after the value";
  return v;
}

ParseResult parseScript(std::string_view text, const std::string& fileName) {
  Script script;
  script.fileName = fileName;
  int lineNo = 0;
  std::size_t start = 0;
  // Captures lineNo by reference, so the error carries the line being read at the time of the
  // call. The script is left unset, which makes ok() false, and the commands read so far are
  // dropped.
  auto fail = [&](std::string message) {
    ParseResult r;
    r.error = ParseError{fileName, lineNo, std::move(message)};
    return r;
  };
  // Empty text gives a script without commands, and a newline at the very end does not open
  // another line.
  while (start < text.size()) {
    ++lineNo;
    std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() : end + 1;
    // Accepts CRLF line ends; the '\r' goes before the length test and so does not count.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > kMaxLineLength)
      return fail("line longer than " + std::to_string(kMaxLineLength) + " characters");
    // Runs on the whole line, so a comment must be well-formed as well.
    if (!validUtf8(line)) return fail("invalid UTF-8");
    // NUL is valid UTF-8 and passes the check above, so it needs its own test.
    if (line.find('\0') != std::string_view::npos) return fail("NUL character in the line");
    Reader r(stripComment(line));
    // Skipped lines still raise lineNo, so the numbers stored in commands match the script file.
    if (r.atEnd()) continue;
    auto cmd = parseCommand(r, script.commands.empty());
    if (auto* err = std::get_if<std::string>(&cmd)) return fail(*err);
    script.commands.push_back(Command{lineNo, std::move(std::get<Action>(cmd))});
  }
  ParseResult r;
  r.script = std::move(script);
  return r;
}

}  // namespace automation
