#ifndef LEXORA_SEARCH_HIT_LIST_STACK_H_
#define LEXORA_SEARCH_HIT_LIST_STACK_H_

#include <cstdint>
#include <span>
#include <vector>

#include "engine/hit_list_state.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The stack of saved hit lists. Its mode is the Stack Automatically option
// of ViewFlags: manual mode holds up to 100 entries and refuses more;
// automatic mode is a ring that forgets its oldest entry to make room, so
// that at most 99 entries exist at once.

// The number of entries stacked.
int StackedCount(const engine::HitListState& hits, bool automatic);
int StackedCount(const shell::AppState& app, const engine::HitListState& hits);

// Whether a push would find no room: a manual stack holding 100 entries.
bool StackFull(const shell::AppState& app, const engine::HitListState& hits);

// Pushes a copy of the list, its hit terms and its marks. Refused (false,
// no message) for an empty list and for a full manual stack; false too
// when the memory cannot be had.
bool PushHitList(shell::AppState& app, engine::HitListState& hits);

// Restores the top entry: list, position, flags, hit terms and marks, and
// frees it. False when the stack is empty.
bool PopHitList(shell::AppState& app, engine::HitListState& hits);

// Manual mode: discards every entry above the bottom one and restores that.
// Automatic mode keeps no such order of age and does nothing. False when
// nothing was restored.
bool PopOldestHitList(shell::AppState& app, engine::HitListState& hits);

// Frees the top entry without restoring it.
void DiscardTopEntry(shell::AppState& app, engine::HitListState& hits);

// Frees every entry.
void ClearHitListStack(engine::HitListState& hits);

// The list block of a stack entry: a sorted list (or one that cannot be
// packed) is kept as it is, any other packed with flag bit 2.
std::vector<uint8_t> EncodeListBlock(const engine::HitListState& hits);
// Reads a list block back into list, position and flags (bit 2 cleared).
// False, leaving the list empty, when the block does not hold a list.
bool DecodeListBlock(std::span<const uint8_t> block,
                     engine::HitListState& hits);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_STACK_H_
