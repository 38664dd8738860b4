#ifndef LEXORA_RECORDS_RECORD_BODY_LAYOUT_H_
#define LEXORA_RECORDS_RECORD_BODY_LAYOUT_H_

// The byte layout of a record body (described in record_body.h), shared by
// the code that loads a body into slots and the scan that reads its text
// without them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/byte_order.h"
#include "records/current_record.h"
#include "records/type_word.h"

namespace lexora::records {

inline constexpr size_t kBodyHeaderSize = 8;
inline constexpr size_t kEntryHeaderSize = 6;
inline constexpr size_t kTypedDataSize = 6;
// A walk reads no more entries than a full record and its trailer have.
inline constexpr size_t kMaxBodyEntries = kMaxFields + 1;
inline constexpr uint8_t kEncryptedBit = 0x80;
inline constexpr char kButtonStart = 0x11;
inline constexpr char kButtonEnd = 0x10;

// An entry header's word; a `foreign` body has them byte-swapped.
inline uint16_t BodyWord(const uint8_t* p, bool foreign) {
  return foreign ? platform::Get16Be(p) : platform::Get16Le(p);
}

// Whether a loaded field outside source view shows a text derived from its
// stored `text` and keeps the stored one apart: a calculated field, a Name
// field, a text with buttons.
inline bool ShowsDerivedText(uint16_t type, std::string_view text) {
  uint8_t type_char = TypeCharacter(type);
  return type_char == '=' || type_char == 'N' ||
         (KindOf(type) == 0 && type_char != 'G' &&
          text.find(kButtonStart) != std::string_view::npos);
}

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_BODY_LAYOUT_H_
