/*
 * Turns a dynamically typed value into display text, recursing through lists so nested entries
 * take the same form. Quotes and backslashes inside text are escaped.
 */
#include "stage/value.h"

#include <cmath>
#include <cstdio>

namespace stage {

std::string toString(const Value& v) {
  if (v.isNone()) return "none";
  if (v.isBool()) return v.asBool() ? "true" : "false";
  if (v.isInt()) return std::to_string(v.asInt());
  if (v.isReal()) {
    double d = v.asReal();
    // Whole reals under 1e15 print as integers, so 7.0 gives 7; fractions, larger and non-finite
    // values use %.10g.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", d);
    return buf;
  }
  if (v.isText()) {
    std::string out = "\"";
    for (char c : v.asText()) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out + "\"";
  }
  std::string out = "[";
  bool first = true;
  for (const Value& e : v.asList()) {
    if (!first) out += ", ";
    first = false;
    out += toString(e);
  }
  return out + "]";
}

}  // namespace stage
