#pragma once
// The bytes a save store keeps for one value. Every kind keeps its kind: none, Boolean, integer,
// real (bit-exact), text (any bytes) and lists of any of these, nested.
//
// Format: a version byte, then one tagged value. Tags: 0 none, 1 false, 2 true, 3 integer (4 bytes,
// little-endian), 4 real (8 bytes, little-endian IEEE 754), 5 text (length as LEB128, then the bytes),
// 6 list (entry count as LEB128, then the entries).
#include <optional>
#include <string>
#include <string_view>

#include "stage/value.h"

namespace platform {

inline constexpr int kMaxValueDepth = 64;  // lists nested deeper than this are not encoded or decoded

std::string encodeValue(const stage::Value& v);

// Any bytes are safe to pass: a malformed, truncated, overlong or too deeply nested input gives nullopt.
std::optional<stage::Value> decodeValue(std::string_view bytes);

}  // namespace platform
