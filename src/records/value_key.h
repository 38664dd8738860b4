#ifndef LEXORA_RECORDS_VALUE_KEY_H_
#define LEXORA_RECORDS_VALUE_KEY_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/term_key.h"

namespace lexora::records {

// The byte form of a value: a length byte n, n - 2 bytes of the key proper
// and a 16-bit slot, low byte first (0 in stored records, the field id in
// index terms). Numeric kinds hold three bytes, most significant first, so
// that keys of one kind compare as unsigned bytes in value order.
struct ValueKey {
  std::string bytes;  // empty: no value

  bool empty() const { return bytes.empty(); }
  std::string_view proper() const;
  uint16_t slot() const;
  void set_slot(uint16_t slot);

  bool operator==(const ValueKey&) const = default;
};

// The most characters a text key holds, so that n fits the index's keys.
inline constexpr size_t kMaxKeyText = 251;

ValueKey MakeValueKey(std::string_view proper, uint16_t slot);
// A three-byte key from a 24-bit word.
ValueKey MakeWordKey(uint32_t word, uint16_t slot);
// The 24-bit word of a three-byte key; 0 when the key is not one.
uint32_t KeyWord(const ValueKey& key);

// Bit 23 of numbers, currency and integers: the sign.
inline constexpr uint32_t kSignBit = 0x800000;
inline constexpr uint32_t kMagnitudeMask = 0x7FFFFF;

// The kinds whose keys carry that sign. Compared as bytes, their negative
// values key after every non-negative one, the larger magnitude later, so
// whoever compares them by value reads the sign first.
inline constexpr bool IsSignedKind(int kind) {
  return kind == engine::kKindNumber || kind == engine::kKindCurrency ||
         kind == engine::kKindInteger;
}

// Dates pack as year * 512 + month * 32 + day.
inline uint32_t PackDate(int year, int month, int day) {
  return static_cast<uint32_t>(year) * 512 + month * 32 + day;
}

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_VALUE_KEY_H_
