#ifndef LEXORA_SEARCH_HIT_LIST_TERMS_H_
#define LEXORA_SEARCH_HIT_LIST_TERMS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/key_set.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The hit-term set as a hit list file stores it, numbers little-endian: the
// bucket count (16 bits), the next free unit u (16 bits), the bucket heads
// (16 bits each), then the entry area's units 0 to u - 1 (4 bytes each).

// Appends the file form of `terms` to *out.
void AppendHitTermSection(const engine::KeySet& terms,
                          std::vector<uint8_t>* out);

// Reads the file form at the start of `bytes` into a new set, and its length
// into *used. The bytes are hostile: none when they are cut short or a head
// or link leads outside the entry area, an entry passes its end, or the
// chains hold more entries than the area has units.
std::optional<engine::KeySet> ReadHitTermSection(shell::AppState& app,
                                                 std::span<const uint8_t> bytes,
                                                 size_t* used);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_TERMS_H_
