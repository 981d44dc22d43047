#pragma once
// A dynamically typed value: the kinds a save store keeps, a behaviour field reads as, and a clip's
// per-instance property holds. Lists keep their entries' order and kinds.
#include <string>
#include <variant>
#include <vector>

namespace stage {

struct Value;
using List = std::vector<Value>;

struct Value {
  using Data = std::variant<std::monostate, bool, int, double, std::string, List>;
  Data data;

  Value() = default;
  Value(bool b) : data(b) {}
  Value(int i) : data(i) {}
  Value(double d) : data(d) {}
  Value(const char* s) : data(std::string(s)) {}
  Value(std::string s) : data(std::move(s)) {}
  Value(List l) : data(std::move(l)) {}

  bool isNone() const { return data.index() == 0; }
  bool isBool() const { return std::holds_alternative<bool>(data); }
  bool isInt() const { return std::holds_alternative<int>(data); }
  bool isReal() const { return std::holds_alternative<double>(data); }
  bool isNumber() const { return isInt() || isReal(); }
  bool isText() const { return std::holds_alternative<std::string>(data); }
  bool isList() const { return std::holds_alternative<List>(data); }

  bool asBool() const { return isBool() ? std::get<bool>(data) : isNumber() && asReal() != 0; }
  int asInt() const { return isInt() ? std::get<int>(data) : isReal() ? static_cast<int>(std::get<double>(data)) : isBool() ? std::get<bool>(data) : 0; }
  double asReal() const { return isReal() ? std::get<double>(data) : isInt() ? std::get<int>(data) : isBool() ? std::get<bool>(data) : 0.0; }
  const std::string& asText() const { static const std::string empty; return isText() ? std::get<std::string>(data) : empty; }
  const List& asList() const { static const List empty; return isList() ? std::get<List>(data) : empty; }
  List& list() { return std::get<List>(data); }

  // Exact equality of kind and value; an integer equals a real of the same number.
  friend bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) return a.asReal() == b.asReal();
    return a.data == b.data;
  }
};

// Display form used by the inspector and in messages: 7, 2.5, true, "text", ["", 1, 2], none.
std::string toString(const Value& v);

}  // namespace stage
