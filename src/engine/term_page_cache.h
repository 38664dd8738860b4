#ifndef LEXORA_ENGINE_TERM_PAGE_CACHE_H_
#define LEXORA_ENGINE_TERM_PAGE_CACHE_H_

#include <cstdint>
#include <vector>

#include "engine/term_page.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct TermIndex;

inline constexpr size_t kNormalCacheSlots = 5;
inline constexpr size_t kMaxCacheSlots = 50;
// A split holds the full page and the new one at once.
inline constexpr size_t kMinCacheSlots = 2;

struct CacheSlot {
  std::vector<uint8_t> bytes;
  uint16_t page = 0;  // 0: empty
  bool dirty = false;
};

// A kept index's cache (TermIndex::kept) takes a new slot for a page it
// lacks, up to this many bytes of pages, before it replaces one: the file
// is in memory anyway, and a page that stays in its slot is neither copied
// in again nor written back at every miss, as pages are when a run of
// stores goes round a few hundred of them.
inline constexpr size_t kKeptCacheBytes = size_t{16} << 20;

// The pages of the .trm file in memory. Replacement goes round the slots,
// so that an access costs no bookkeeping (asking the clock for a random
// victim cost more than the rest of a miss).
struct PageCache {
  std::vector<CacheSlot> slots;
  uint32_t next_victim = 0;
  // By page number, the slot that last took the page, plus one (0: none).
  // A slot is trusted only while it still holds the page, so a note left
  // from before costs a search, never a wrong page.
  std::vector<uint16_t> slot_of_page;
};

// The slot holding page `page`, read from the file when needed and checked;
// -1 after logging why (a page outside the file or damaged: 41, which
// leaves the slot empty; a failed write-back of the slot's old page: 43,
// which keeps that page in the slot, still dirty).
int GetPage(shell::AppState& app, TermIndex& index, uint16_t page);
// Appends an empty page of local depth `depth` to the file and gives it a
// slot other than `avoid_slot` (-1: none to avoid); the slot, or -1.
int NewPage(shell::AppState& app, TermIndex& index, int avoid_slot,
            uint16_t depth);
PageBytes SlotBytes(TermIndex& index, int slot);
void MarkDirty(TermIndex& index, int slot);
// Writes every dirty page; false after logging a failure, with the pages
// that failed still dirty.
bool WriteDirtyPages(shell::AppState& app, TermIndex& index);
// Writes the dirty pages and sets up `slots` empty slots (2 to 50); false,
// changing nothing, when a page cannot be written.
bool ResizeCache(shell::AppState& app, TermIndex& index, size_t slots);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TERM_PAGE_CACHE_H_
