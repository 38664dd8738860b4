#ifndef LEXORA_TRANSFER_WRITE_DOCUMENT_H_
#define LEXORA_TRANSFER_WRITE_DOCUMENT_H_

#include <string_view>

#include "transfer/document_text.h"

namespace lexora::transfer {

// A document of the simple word processor: a whole first block that starts
// with one of its two signatures. Its text starts after a header of 128
// bytes and ends at the position held at offset 14.
DocumentCheck FindWriteText(std::string_view file, DocumentText* text);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_WRITE_DOCUMENT_H_
