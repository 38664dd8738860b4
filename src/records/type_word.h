#ifndef LEXORA_RECORDS_TYPE_WORD_H_
#define LEXORA_RECORDS_TYPE_WORD_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/term_key.h"

namespace lexora::records {

// A field's type word: the type character in the low byte, the value kind
// in the low four bits of the high byte, and two flags above it.
inline constexpr uint16_t kTypeMultiLine = 0x2000;
inline constexpr uint16_t kTypeUnindexed = 0x4000;

inline constexpr uint16_t kTypeCalculated = 0x603D;
inline constexpr uint16_t kTypeCurrency = 0x0424;
inline constexpr uint16_t kTypeDate = 0x0144;
inline constexpr uint16_t kTypeGraphic = 0x0047;
inline constexpr uint16_t kTypeInteger = 0x0749;
inline constexpr uint16_t kTypeLineOfText = 0x004C;
inline constexpr uint16_t kTypeName = 0x204E;
inline constexpr uint16_t kTypeNumber = 0x0323;
inline constexpr uint16_t kTypeText = 0x2054;
inline constexpr uint16_t kTypeTime = 0x023A;
inline constexpr uint16_t kTypeWrappedText = 0x2057;

struct DataType {
  std::string_view name;  // as definitions files write it
  uint16_t type_word;
};

// The data types in the order of the dialog's buttons.
inline constexpr std::array<DataType, 11> kDataTypes = {{
    {"Calculated", kTypeCalculated},
    {"Currency", kTypeCurrency},
    {"Date", kTypeDate},
    {"Graphic", kTypeGraphic},
    {"Integer", kTypeInteger},
    {"Line of text", kTypeLineOfText},
    {"Name", kTypeName},
    {"Number", kTypeNumber},
    {"Text", kTypeText},
    {"Time", kTypeTime},
    {"Wrapped text", kTypeWrappedText},
}};

inline constexpr uint8_t TypeCharacter(uint16_t type_word) {
  return static_cast<uint8_t>(type_word & 0xFF);
}
inline constexpr uint8_t KindOf(uint16_t type_word) {
  return static_cast<uint8_t>((type_word >> 8) & 0x0F);
}

// The kinds whose values are typed: dates, times, numbers, currency and
// integers.
inline constexpr bool IsValueKind(int kind) {
  return kind == engine::kKindDate || kind == engine::kKindTime ||
         kind == engine::kKindNumber || kind == engine::kKindCurrency ||
         kind == engine::kKindInteger;
}
// Whether a field of this type is stored, and indexed, as the value key of
// its kind rather than as text; a calculated field never is.
inline constexpr bool IsTypedKind(uint16_t type_word) {
  return TypeCharacter(type_word) != '=' && IsValueKind(KindOf(type_word));
}

// Case-blind; an unknown name means Text.
uint16_t DataTypeByName(std::string_view name);
// The table's name of a type word; "Text" for a word not in the table.
std::string_view DataTypeName(uint16_t type_word);
// The data type a field of this type word shows: its type word may carry
// the unindexed flag of its field type, which the table disregards. Empty
// for a word of no data type.
std::string_view FieldDataTypeName(uint16_t type_word);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_TYPE_WORD_H_
