#ifndef LEXORA_TRANSFER_WORD_DOCUMENT_H_
#define LEXORA_TRANSFER_WORD_DOCUMENT_H_

#include <string_view>

#include "transfer/document_text.h"

namespace lexora::transfer {

// A document of the full word processor, second version, saved in full: more
// than 326 bytes, its first word the identifier 0xA5DB, its text between the
// positions held at offsets 24 and 28. A fast-saved document keeps its text
// in pieces and an encrypted one unreadable: neither is this kind.
DocumentCheck FindWordText(std::string_view file, DocumentText* text);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_WORD_DOCUMENT_H_
