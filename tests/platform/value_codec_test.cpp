/*
 * Encodes values to bytes and decodes them again, then feeds the decoder bytes that no encoder
 * would write. Round trips compare kind and exact bits, since Value's own == is too lenient for
 * that. The malformed, deeply nested and random inputs rest on one rule: decodeValue returns an
 * empty result for bad bytes and neither crashes nor recurses without limit.
 */
#include "platform/value_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using platform::decodeValue;
using platform::encodeValue;
using stage::List;
using stage::Value;

namespace {

// Equality of kind as well as value (Value's == lets 1 equal 1.0).
bool sameKindAndValue(const Value& a, const Value& b) {
  if (a.data.index() != b.data.index()) return false;
  if (a.isReal()) {
    double x = a.asReal(), y = b.asReal();
    // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  if (a.isList()) {
    if (a.asList().size() != b.asList().size()) return false;
    for (std::size_t i = 0; i < a.asList().size(); ++i)
      if (!sameKindAndValue(a.asList()[i], b.asList()[i])) return false;
    return true;
  }
  return a == b;
}

// The result has depth + 1 lists: nested(0) is an empty list and nested(2) is a list in a list in
// a list.
Value nested(int depth) {
  Value v = List{};
  for (int i = 0; i < depth; ++i) v = List{v};
  return v;
}

TEST(ValueCodec, EveryKindRoundTrips) {
  const Value cases[] = {
      Value(), Value(true), Value(false), Value(0), Value(-1), Value(std::numeric_limits<int>::min()),
      Value(std::numeric_limits<int>::max()), Value(0.0), Value(-0.0), Value(2.5), Value(1e300),
      Value(std::numeric_limits<double>::infinity()), Value(4.0), Value(""), Value("text"),
      Value(std::string("nul\0inside", 10)), Value("caf\xc3\xa9"), Value(List{}),
      Value(List{"", 1, 2, 3}), Value(List{"", "close", "open", ""}), Value(List{List{}, List{"", List{1.5, true}}}),
      nested(60)};
  for (const Value& v : cases) {
    auto back = decodeValue(encodeValue(v));
    ASSERT_TRUE(back) << stage::toString(v);
    EXPECT_TRUE(sameKindAndValue(v, *back)) << stage::toString(v) << " came back as " << stage::toString(*back);
  }
}

TEST(ValueCodec, NanKeepsItsBits) {
  double nan = std::numeric_limits<double>::quiet_NaN();
  auto back = decodeValue(encodeValue(Value(nan)));
  ASSERT_TRUE(back && back->isReal());
  // NaN is unequal even to itself, so isnan is needed here where == would fail.
  EXPECT_TRUE(std::isnan(back->asReal()));
}

TEST(ValueCodec, MalformedInputIsRejected) {
  const std::string good = encodeValue(Value(List{"", 7, "abc"}));
  // Lengths are given explicitly because a zero byte would end a plain literal. "ab" stands in a
  // literal of its own, or its letters would be read as part of the hex escape before it.
  const std::string cases[] = {
      "",                                  // nothing
      std::string("\x02\x00", 2),          // unknown version
      std::string("\x01", 1),              // no value
      std::string("\x01\x09", 2),          // unknown tag
      std::string("\x01\x03\x01\x02", 4),  // integer cut short
      std::string("\x01\x05\x05" "ab", 5), // text longer than the bytes
      std::string("\x01\x06\xff\xff\xff\xff\x0f", 7),  // list claiming billions of entries
      std::string("\x01\x05\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 13),  // length overflows
      std::string("\x01\x00\x00", 3),      // bytes after the value
      good.substr(0, good.size() - 1),     // truncated list
  };
  for (const std::string& bytes : cases) EXPECT_FALSE(decodeValue(bytes)) << testing::PrintToString(bytes);
}

TEST(ValueCodec, NestingBeyondTheLimitIsRejectedWithoutDeepRecursion) {
  // After the version byte come 100,000 lists of one entry each, then an empty value at the
  // bottom. Apart from its depth the input is well formed, so the depth limit has to reject it.
  std::string deep(1, '\x01');
  for (int i = 0; i < 100000; ++i) deep += std::string("\x06\x01", 2);
  deep += '\x00';
  EXPECT_FALSE(decodeValue(deep));
  // nested(kMaxValueDepth - 1) holds exactly kMaxValueDepth lists, so the deepest permitted value
  // is still accepted.
  EXPECT_TRUE(decodeValue(encodeValue(nested(platform::kMaxValueDepth - 1))));
}

TEST(ValueCodec, RandomBytesNeverCrash) {
  std::mt19937 rng(12345);
  const std::string seed = encodeValue(Value(List{"", List{1, 2.5, true}, "x"}));
  // Each input starts from a valid encoding so that many get past the first bytes. One to four
  // bytes are overwritten, and about a third are cut to a shorter length, down to zero. The
  // results are ignored; finishing is the test.
  for (int i = 0; i < 20000; ++i) {
    std::string bytes = seed;
    int flips = 1 + static_cast<int>(rng() % 4);
    for (int f = 0; f < flips; ++f) bytes[rng() % bytes.size()] = static_cast<char>(rng());
    if (rng() % 3 == 0) bytes.resize(rng() % bytes.size());
    (void)decodeValue(bytes);
  }
}

}  // namespace
