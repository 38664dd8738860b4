#include "engine/term_page_cache.h"

#include <algorithm>

#include "engine/term_index.h"
#include "shell/app_state.h"
#include "shell/disk_full.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::engine {

namespace {

bool WriteSlot(shell::AppState& app, TermIndex& index, CacheSlot& slot) {
  if (!slot.dirty || slot.page == 0) return true;
  uint64_t at = uint64_t{slot.page} * PageSize(index);
  if (index.trm == nullptr || !index.trm->WriteAt(at, slot.bytes)) {
    shell::LogExtended(app, shell::kExtTermPageWrite);
    return false;
  }
  slot.dirty = false;
  return true;
}

// The first empty slot, else the next in turn other than `avoid`, written back
// first when dirty; -1 when that write fails, which keeps the page in its
// slot, still dirty, so that no change is lost and a later write-back can
// try again.
int ChooseSlot(shell::AppState& app, TermIndex& index, int avoid) {
  auto& slots = index.cache.slots;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].page == 0 && static_cast<int>(i) != avoid) {
      return static_cast<int>(i);
    }
  }
  if (index.kept && (slots.size() + 1) * PageSize(index) <= kKeptCacheBytes &&
      slots.size() < 0xFFFF) {
    slots.emplace_back();
    return static_cast<int>(slots.size() - 1);
  }
  int victim = static_cast<int>(index.cache.next_victim++ % slots.size());
  if (victim == avoid) victim = (victim + 1) % static_cast<int>(slots.size());
  CacheSlot& slot = slots[victim];
  if (!WriteSlot(app, index, slot)) return -1;
  slot.page = 0;
  return victim;
}

// The slot holding `page`, or -1. Only GetPage and NewPage give a slot its
// page, and both note it.
int SlotOf(const PageCache& cache, uint16_t page) {
  if (page >= cache.slot_of_page.size()) return -1;
  const int slot = cache.slot_of_page[page] - 1;
  if (slot >= 0 && static_cast<size_t>(slot) < cache.slots.size() &&
      cache.slots[slot].page == page) {
    return slot;
  }
  return -1;
}

void NoteSlot(PageCache& cache, uint16_t page, int slot) {
  if (cache.slot_of_page.size() <= page) {
    cache.slot_of_page.resize(size_t{page} + 1, 0);
  }
  cache.slot_of_page[page] = static_cast<uint16_t>(slot + 1);
}

bool KnownSound(const TermIndex& index, uint16_t page) {
  return index.kept && page < index.sound_pages.size() &&
         index.sound_pages[page];
}

// Only this program changes a kept file, and what it writes into a page
// keeps the page sound.
void NoteSound(TermIndex& index, uint16_t page) {
  if (!index.kept) return;
  if (index.sound_pages.size() <= page) index.sound_pages.resize(page + 1);
  index.sound_pages[page] = true;
}

}  // namespace

PageBytes SlotBytes(TermIndex& index, int slot) {
  return index.cache.slots[slot].bytes;
}

void MarkDirty(TermIndex& index, int slot) {
  index.cache.slots[slot].dirty = true;
}

int GetPage(shell::AppState& app, TermIndex& index, uint16_t page) {
  auto& slots = index.cache.slots;
  if (page != 0) {
    const int held = SlotOf(index.cache, page);
    if (held >= 0) return held;
  }
  // Page 0 is the header; a link past the file's end is damage.
  if (page == 0 || page >= index.page_count || slots.empty()) {
    shell::LogExtended(app, shell::kExtTermPageRead);
    return -1;
  }
  int chosen = ChooseSlot(app, index, -1);
  if (chosen < 0) return -1;
  CacheSlot& slot = slots[chosen];
  size_t size = PageSize(index);
  // A short read fails below, so what the buffer held before never shows.
  slot.bytes.resize(size);
  int64_t got = index.trm->ReadAt(uint64_t{page} * size, slot.bytes);
  if (got != static_cast<int64_t>(size) ||
      (!KnownSound(index, page) && !CheckTermPage(slot.bytes))) {
    shell::LogExtended(app, shell::kExtTermPageRead);
    slot.page = 0;
    return -1;
  }
  NoteSound(index, page);
  slot.page = page;
  slot.dirty = false;
  NoteSlot(index.cache, page, chosen);
  return chosen;
}

int NewPage(shell::AppState& app, TermIndex& index, int avoid_slot,
            uint16_t depth) {
  if (index.page_count >= 65535) {
    shell::LogExtended(app, shell::kExtTermPageLimit);
    return -1;
  }
  size_t size = PageSize(index);
  uint64_t end = uint64_t{index.page_count} * size;
  std::vector<uint8_t> page(size, 0);
  InitTermPage(page, depth);
  // The page is written now, so that a full disk is found while the index
  // can still be left as it was.
  int tries = 0;
  while (!index.trm->WriteAt(end, page)) {
    shell::LogExtended(app, shell::kExtTermExtendFailed);
    index.trm->Truncate(end);
    if (!shell::RetryAfterDiskFull(app, &tries)) return -1;
  }
  int chosen = ChooseSlot(app, index, avoid_slot);
  if (chosen < 0) return -1;
  CacheSlot& slot = index.cache.slots[chosen];
  slot.bytes = std::move(page);
  slot.page = static_cast<uint16_t>(index.page_count);
  slot.dirty = true;
  NoteSound(index, slot.page);
  NoteSlot(index.cache, slot.page, chosen);
  ++index.page_count;
  return chosen;
}

bool WriteDirtyPages(shell::AppState& app, TermIndex& index) {
  bool ok = true;
  for (CacheSlot& slot : index.cache.slots) {
    if (!WriteSlot(app, index, slot)) ok = false;
  }
  return ok;
}

bool ResizeCache(shell::AppState& app, TermIndex& index, size_t slots) {
  // Pages that cannot be written stay where they are.
  if (!WriteDirtyPages(app, index)) return false;
  slots = std::clamp(slots, kMinCacheSlots, kMaxCacheSlots);
  index.cache.slots.assign(slots, CacheSlot{});
  return true;
}

}  // namespace lexora::engine
