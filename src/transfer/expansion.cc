/*
 * Expands packed file contents in place, decoding into a separate string so that the caller's
 * bytes change only on success or damage.
 */
#include "transfer/expansion.h"

#include <cstdint>
#include <limits>

#include "transfer/expansion_decoder.h"

namespace lexora::transfer {

Expansion ExpandContents(std::string* bytes, size_t max_size) {
  if (!IsPackedFile(*bytes)) return Expansion::kAsStored;
  std::string expanded;
  switch (ExpandPackedFile(*bytes, max_size, &expanded)) {
    case ExpandResult::kExpanded:
      *bytes = std::move(expanded);
      return Expansion::kExpanded;
    case ExpandResult::kTooBig:
      return Expansion::kTooBig;
    case ExpandResult::kDamaged:
      break;
  }
  // The too-big case has already returned, so it keeps the packed bytes.
  bytes->clear();
  return Expansion::kDamaged;
}

bool ExpandFileContents(std::string* bytes) {
  // No 32-bit length exceeds this limit, so kTooBig cannot come back.
  return ExpandContents(bytes, std::numeric_limits<uint32_t>::max()) !=
         Expansion::kDamaged;
}

}  // namespace lexora::transfer
