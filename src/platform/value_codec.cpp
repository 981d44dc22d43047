/*
 * Converts a value to a compact byte string and back. The bytes are a version, then a tag and its
 * payload, with list entries nested in the same form; true, for instance, is the two bytes 01 02.
 * put writes this recursively, and Reader consumes it from the front, returning nullopt as soon as
 * something does not fit. The two sides must change together, because encoded values outlive the
 * process that wrote them.
 */
#include "platform/value_codec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr unsigned char kVersion = 1;
// These numbers are part of the stored format. Renumbering one would make existing bytes read as
// another type.
enum Tag : unsigned char { None = 0, False = 1, True = 2, Int = 3, Real = 4, Text = 5, ListTag = 6 };

// Seven bits per byte, lowest group first, with the top bit set while more follow: 300 becomes ac
// 02. The do loop makes zero one byte, 00.
void putLength(std::string& out, std::uint64_t n) {
  do {
    unsigned char b = n & 0x7f;
    n >>= 7;
    if (n) b |= 0x80;
    out += static_cast<char>(b);
  } while (n);
}

// Lowest byte first by shifting, so the result does not depend on the machine's byte order.
void putFixed(std::string& out, std::uint64_t bits, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xff);
}

void put(std::string& out, const stage::Value& v, int depth) {
  if (v.isBool()) {
    out += static_cast<char>(v.asBool() ? True : False);
  } else if (v.isInt()) {
    out += static_cast<char>(Int);
    // Stored as 32-bit two's complement: -2 becomes fe ff ff ff, and value() casts back through
    // int32_t to regain the sign.
    putFixed(out, static_cast<std::uint32_t>(v.asInt()), 4);
  } else if (v.isReal()) {
    double d = v.asReal();
    std::uint64_t bits;
    // Copies the bit pattern and not a decimal text, so the number comes back exactly, including
    // negative zero and infinities.
    std::memcpy(&bits, &d, sizeof bits);
    out += static_cast<char>(Real);
    putFixed(out, bits, 8);
  } else if (v.isText()) {
    out += static_cast<char>(Text);
    putLength(out, v.asText().size());
    out += v.asText();
  } else if (v.isList() && depth < kMaxValueDepth) {
    out += static_cast<char>(ListTag);
    putLength(out, v.asList().size());
    for (const stage::Value& e : v.asList()) put(out, e, depth + 1);
  } else {
    out += static_cast<char>(None);  // none, or a list nested beyond the limit
  }
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}
  bool atEnd() const { return rest_.empty(); }

  std::optional<unsigned char> byte() {
    if (rest_.empty()) return std::nullopt;
    unsigned char b = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }

  // A length can never exceed the bytes that remain, since every entry takes at least one byte.
  std::optional<std::size_t> length() {
    std::uint64_t n = 0;
    // Ten groups cover 64 bits, with shifts 0 to 63. If the tenth byte still says that more
    // follow, the length is rejected.
    for (int shift = 0; shift < 64; shift += 7) {
      auto b = byte();
      if (!b) return std::nullopt;
      n |= static_cast<std::uint64_t>(*b & 0x7f) << shift;
      if (!(*b & 0x80)) {
        if (n > rest_.size()) return std::nullopt;
        return static_cast<std::size_t>(n);
      }
    }
    return std::nullopt;
  }

  std::optional<std::uint64_t> fixed(int bytes) {
    if (rest_.size() < static_cast<std::size_t>(bytes)) return std::nullopt;
    std::uint64_t bits = 0;
    // The cast to unsigned char comes first: where char is signed, a byte such as ff would
    // otherwise spread ones over the higher bits.
    for (int i = 0; i < bytes; ++i) bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(rest_[i])) << (8 * i);
    rest_.remove_prefix(bytes);
    return bits;
  }

  std::optional<std::string_view> take(std::size_t n) {
    if (rest_.size() < n) return std::nullopt;
    // The result points into the caller's bytes; value() copies it into a string before handing it
    // on.
    std::string_view s = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return s;
  }

  // Reads one tagged value and recurses for list entries. A failure at any depth makes the whole
  // result nullopt, so a partly read list is never returned.
  std::optional<stage::Value> value(int depth) {
    auto tag = byte();
    if (!tag) return std::nullopt;
    switch (*tag) {
      case None: return stage::Value();
      case False: return stage::Value(false);
      case True: return stage::Value(true);
      case Int: {
        auto bits = fixed(4);
        if (!bits) return std::nullopt;
        return stage::Value(static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(*bits))));
      }
      case Real: {
        auto bits = fixed(8);
        if (!bits) return std::nullopt;
        double d;
        std::memcpy(&d, &*bits, sizeof d);
        return stage::Value(d);
      }
      case Text: {
        auto n = length();
        if (!n) return std::nullopt;
        auto s = take(*n);
        if (!s) return std::nullopt;
        return stage::Value(std::string(*s));
      }
      case ListTag: {
        if (depth >= kMaxValueDepth) return std::nullopt;
        auto n = length();
        if (!n) return std::nullopt;
        stage::List list;
        // Grow with the entries actually read; a claimed count reserves little up front.
        list.reserve(std::min<std::size_t>(*n, 64));
        for (std::size_t i = 0; i < *n; ++i) {
          auto e = value(depth + 1);
          if (!e) return std::nullopt;
          list.push_back(std::move(*e));
        }
        return stage::Value(std::move(list));
      }
      default: return std::nullopt;
    }
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::string encodeValue(const stage::Value& v) {
  std::string out(1, static_cast<char>(kVersion));
  put(out, v, 0);
  return out;
}

// The version is tested before anything else is read. Bytes left over after one complete value
// also count as a failure, so 01 02 decodes to true and 01 02 00 does not decode.
std::optional<stage::Value> decodeValue(std::string_view bytes) {
  Reader in(bytes);
  auto version = in.byte();
  if (!version || *version != kVersion) return std::nullopt;
  auto v = in.value(0);
  if (!v || !in.atEnd()) return std::nullopt;
  return v;
}

}  // namespace platform
