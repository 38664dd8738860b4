/*
 * Recognises a document by the eight bytes it starts with and gives the range of its text, which
 * starts at a set place and ends where the header says.
 */
#include "transfer/write_document.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/byte_order.h"

namespace lexora::transfer {
namespace {

// The lengths are given because the signatures hold zero bytes, at which a plain literal would
// end.
constexpr std::string_view kWriteSignatures[] = {
    std::string_view("\x31\xBE\x00\x00\x00\xAB\x00\x00", 8),
    std::string_view("\x32\xBE\x00\x00\x00\xAB\x00\x00", 8),
};
constexpr size_t kTextStart = 128;
constexpr size_t kTextEndOffset = 14;

}  // namespace

DocumentCheck FindWriteText(std::string_view file, DocumentText* text) {
  if (file.size() < kFirstBlockSize ||
      std::none_of(std::begin(kWriteSignatures), std::end(kWriteSignatures),
                   [&](std::string_view s) { return file.starts_with(s); })) {
    return DocumentCheck::kOtherKind;
  }
  uint32_t end = platform::Get32Le(
      reinterpret_cast<const uint8_t*>(file.data()) + kTextEndOffset);
  // An end of exactly 128 is an empty text.
  if (end < kTextStart || end > file.size()) return DocumentCheck::kDamaged;
  text->begin = kTextStart;
  text->end = end;
  return DocumentCheck::kFound;
}

}  // namespace lexora::transfer
