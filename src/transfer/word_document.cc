/*
 * Recognises a document by its header words and reads from the header where its text lies; the
 * caller gets a range into the bytes it passed, not a copy.
 */
#include "transfer/word_document.h"

#include <cstdint>

#include "platform/byte_order.h"

namespace lexora::transfer {
namespace {

constexpr uint16_t kIdent = 0xA5DB;
constexpr size_t kMinimumSize = 327;
constexpr size_t kFlagsOffset = 10;
constexpr uint16_t kFastSaved = 0x0004;
constexpr uint16_t kEncrypted = 0x0100;
constexpr size_t kTextBeginOffset = 24;
constexpr size_t kTextEndOffset = 28;

const uint8_t* BytesAt(std::string_view bytes, size_t offset) {
  return reinterpret_cast<const uint8_t*>(bytes.data() + offset);
}

}  // namespace

DocumentCheck FindWordText(std::string_view file, DocumentText* text) {
  // The size is tested first because the header reads that follow reach up to offset 31.
  if (file.size() < kMinimumSize ||
      platform::Get16Le(BytesAt(file, 0)) != kIdent ||
      (platform::Get16Le(BytesAt(file, kFlagsOffset)) &
       (kFastSaved | kEncrypted)) != 0) {
    return DocumentCheck::kOtherKind;
  }
  uint32_t begin = platform::Get32Le(BytesAt(file, kTextBeginOffset));
  uint32_t end = platform::Get32Le(BytesAt(file, kTextEndOffset));
  // Equal positions pass, so a document with no text is found with an empty range.
  if (begin > end || end > file.size()) return DocumentCheck::kDamaged;
  text->begin = begin;
  text->end = end;
  return DocumentCheck::kFound;
}

}  // namespace lexora::transfer
