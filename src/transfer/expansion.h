#ifndef LEXORA_TRANSFER_EXPANSION_H_
#define LEXORA_TRANSFER_EXPANSION_H_

#include <string>

namespace lexora::transfer {

// Turns the bytes of a file as stored into its contents: a file packed by
// the old compression utility is expanded in place, any other file is left
// as it is. False when a packed file is damaged.
//
// This is where the decoder of that packed format plugs in; until it does,
// every file passes unchanged.
bool ExpandFileContents(std::string* bytes);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPANSION_H_
