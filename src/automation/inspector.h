#pragma once
// Reads display objects, behaviour fields, records, stores and service state by name, for
// headless scripts and tests. It changes nothing.
#include <optional>
#include <string>
#include <variant>

#include "automation/script.h"
#include "stage/stage.h"

namespace automation {

class App;

// A display object found by path, or why none was: the path and the last part of it that was found.
struct Found {
  stage::DisplayObject* object = nullptr;
  std::string error;
};
Found resolve(const App& app, const Path& path);

// The value an expression reads (none when absent), or an error when its path names nothing.
std::variant<stage::Value, std::string> read(const App& app, const Expr& expr);

// Whether `actual OP expected` holds: numbers by value, lists element-wise, `contains` for a list
// holding the value or a text holding the substring; ordering only between numbers or between texts.
bool holds(const stage::Value& actual, Op op, const stage::Value& expected);

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  stage::Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};
// The stage-coordinate bounds of the hittable looks of the object and its visible descendants;
// of all their looks when none is hittable; nullopt when there are no looks at all.
std::optional<Rect> stageBounds(const stage::DisplayObject& obj);

// The path from the root clip by instance names ("root/lmc/m2"), for messages.
std::string pathOf(const stage::DisplayObject& obj);

}  // namespace automation
