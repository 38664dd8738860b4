#ifndef LEXORA_ENGINE_TERM_KEY_H_
#define LEXORA_ENGINE_TERM_KEY_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexora::engine {

// The value kinds, one index each.
inline constexpr int kKindWord = 0;
inline constexpr int kKindDate = 1;
inline constexpr int kKindTime = 2;
inline constexpr int kKindNumber = 3;
inline constexpr int kKindCurrency = 4;
inline constexpr int kKindRecordType = 5;
inline constexpr int kKindRecordName = 6;
inline constexpr int kKindInteger = 7;
inline constexpr int kMaxIndexes = 8;

// The stored key is a length byte n and n bytes, the last two of which are
// the field id, so a value takes at most 253 bytes.
inline constexpr size_t kMaxKeyValue = 253;

// A term of one index: its value bytes and the field it came from.
struct TermKey {
  std::string value;
  uint16_t field_id = 0;

  bool operator==(const TermKey&) const = default;
};

// A key as it lies in a page or in a TermKey, without copying.
struct KeyView {
  std::string_view value;
  uint16_t field_id = 0;

  KeyView() = default;
  KeyView(std::string_view v, uint16_t id) : value(v), field_id(id) {}
  KeyView(const TermKey& key)  // NOLINT: a TermKey is read as its view
      : value(key.value), field_id(key.field_id) {}
};

// Only the common length of the values: 0 when one is a prefix of the other.
// -1, 0 or 1.
//
// These run some dozen times for every term a page look-up meets; the
// values are short, so they compare eight bytes at a time in place, where
// a call to memcmp would cost more than the comparing.
inline int ComparePrefix(KeyView a, KeyView b) {
  const size_t n = std::min(a.value.size(), b.value.size());
  const auto* p = reinterpret_cast<const unsigned char*>(a.value.data());
  const auto* q = reinterpret_cast<const unsigned char*>(b.value.data());
  size_t at = 0;
  for (; at + 8 <= n; at += 8) {
    uint64_t x = 0;
    uint64_t y = 0;
    // In the order of the bytes, the first the most significant.
    for (size_t i = 0; i < 8; ++i) {
      x = (x << 8) | p[at + i];
      y = (y << 8) | q[at + i];
    }
    if (x != y) return x < y ? -1 : 1;
  }
  for (; at < n; ++at) {
    if (p[at] != q[at]) return p[at] < q[at] ? -1 : 1;
  }
  return 0;
}

// As CompareKeys without the field ids: one term in any field.
inline int CompareValues(KeyView a, KeyView b) {
  int c = ComparePrefix(a, b);
  if (c != 0) return c;
  if (a.value.size() != b.value.size()) {
    return a.value.size() < b.value.size() ? -1 : 1;
  }
  return 0;
}

// Value bytes as unsigned bytes, the shorter first when one is a prefix of
// the other, then the field ids. Negative, 0 or positive.
inline int CompareKeys(KeyView a, KeyView b) {
  int c = CompareValues(a, b);
  if (c != 0) return c;
  if (a.field_id != b.field_id) return a.field_id < b.field_id ? -1 : 1;
  return 0;
}

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TERM_KEY_H_
