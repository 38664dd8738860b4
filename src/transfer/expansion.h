#ifndef LEXORA_TRANSFER_EXPANSION_H_
#define LEXORA_TRANSFER_EXPANSION_H_

#include <cstddef>
#include <string>

namespace lexora::transfer {

enum class Expansion {
  kAsStored,  // not a packed file: left as it is
  kExpanded,
  kDamaged,
  kTooBig,  // it would expand beyond the limit; the bytes are left as stored
};

// Turns the bytes of a file as stored into its contents: a file packed by
// the old compression utility is expanded in place, any other file is left
// as it is. A damaged packed file leaves `bytes` empty.
Expansion ExpandContents(std::string* bytes, size_t max_size);

// The same with no limit but the size the header can name; false when a
// packed file is damaged.
bool ExpandFileContents(std::string* bytes);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPANSION_H_
