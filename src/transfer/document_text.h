#ifndef LEXORA_TRANSFER_DOCUMENT_TEXT_H_
#define LEXORA_TRANSFER_DOCUMENT_TEXT_H_

#include <cstddef>

namespace lexora::transfer {

// Where the text of a word-processor document lies in its file.
struct DocumentText {
  size_t begin = 0;
  size_t end = 0;
};

enum class DocumentCheck {
  kOtherKind,  // not a document of this kind, or one that cannot be read
  kFound,
  kDamaged,  // a document of this kind whose text is not inside the file
};

// The kind of a file is decided by its first block.
inline constexpr size_t kFirstBlockSize = 512;

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_DOCUMENT_TEXT_H_
