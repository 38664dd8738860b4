#ifndef LEXORA_ENGINE_TERM_KEY_H_
#define LEXORA_ENGINE_TERM_KEY_H_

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

// Value bytes as unsigned bytes, the shorter first when one is a prefix of
// the other, then the field ids. Negative, 0 or positive.
int CompareKeys(KeyView a, KeyView b);
// As CompareKeys without the field ids: one term in any field.
int CompareValues(KeyView a, KeyView b);
// Only the common length of the values: 0 when one is a prefix of the other.
int ComparePrefix(KeyView a, KeyView b);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TERM_KEY_H_
