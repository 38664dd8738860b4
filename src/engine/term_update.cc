#include <algorithm>
#include <cstring>

#include "engine/term_index.h"
#include "engine/term_walk.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {

namespace {

// Splits give up after this many rounds for one key; a sound index needs
// at most one per directory level and a few along a chain.
constexpr int kMaxSplitRounds = 64;

// The entries of the page in `slot` as views into a copy of it in the
// scratch page, which holds still while pages are rebuilt from them.
std::vector<PageEntryView> EntriesThroughScratch(TermIndex& index, int slot) {
  PageBytes page = SlotBytes(index, slot);
  std::memcpy(index.scratch.data(), page.data(), page.size());
  return PageEntryViews(index.scratch);
}

void Rebuild(TermIndex& index, int slot,
             std::span<const PageEntryView> entries) {
  RebuildPage(SlotBytes(index, slot), entries);
  MarkDirty(index, slot);
}

// Where a chain split divides `entries` so that `key` can go in: near the
// middle, never between two entries of one value. A page of one value puts
// the key's own page before or after it. -1 when the key has the value of
// the whole page, which no split can help.
int ChainSplitPosition(std::span<const PageEntryView> entries, KeyView key) {
  size_t n = entries.size();
  auto same = [&](size_t i) {
    return CompareValues(entries[i].key, entries[i - 1].key) == 0;
  };
  size_t pos = n / 2;
  while (pos > 0 && same(pos)) --pos;
  if (pos > 0) return static_cast<int>(pos);
  for (pos = n / 2 + 1; pos < n; ++pos) {
    if (!same(pos)) return static_cast<int>(pos);
  }
  int c = n == 0 ? -1 : CompareValues(key, entries[0].key);
  if (c == 0) return -1;
  return c < 0 ? 0 : static_cast<int>(n);
}

// Divides the full page in `slot`, where `key` goes, with a new page. The
// slot of the one of the two that `key` now belongs to (with *bucket its
// bucket), or a negative result.
int SplitPage(shell::AppState& app, TermIndex& index, int kind, int slot,
              KeyView key, uint32_t* bucket) {
  TermDirectory& directory = index.directories[kind];
  uint16_t p_page = index.cache.slots[slot].page;
  uint16_t depth = LocalDepth(SlotBytes(index, slot));
  if (depth > directory.depth) {
    shell::LogExtended(app, shell::kExtTermPageRead);
    return kTermError;
  }
  std::vector<PageEntryView> entries = EntriesThroughScratch(index, slot);
  bool chain = depth == directory.depth && depth >= kMaxDirectoryDepth;
  int split_at = 0;
  uint32_t span = 1u << (directory.depth - depth);
  uint32_t start = *bucket & ~(span - 1);
  if (chain) {
    split_at = ChainSplitPosition(entries, key);
    if (split_at < 0) {
      shell::LogExtended(app, shell::kExtTermUnsplittable);
      return kTermError;
    }
  } else if (depth < directory.depth) {
    for (uint32_t i = start; i < start + span; ++i) {
      if (directory.pages[i] != p_page) {
        shell::LogExtended(app, shell::kExtTermPageRead);
        return kTermError;
      }
    }
  }
  int w_slot = NewPage(app, index, slot, depth);
  if (w_slot < 0) return kTermError;
  uint16_t w_page = index.cache.slots[w_slot].page;
  PageBytes p = SlotBytes(index, slot);
  PageBytes w = SlotBytes(index, w_slot);
  SetNextBucketLink(w, NextBucketLink(p));
  std::vector<PageEntryView> stay;
  std::vector<PageEntryView> move;
  int next_slot = slot;
  if (chain) {
    SetOverflowLink(w, OverflowLink(p));
    SetOverflowLink(p, w_page);
    SetNextBucketLink(p, 0);
    stay.assign(entries.begin(), entries.begin() + split_at);
    move.assign(entries.begin() + split_at, entries.end());
    if (move.empty() || CompareValues(key, move.front().key) >= 0) {
      next_slot = w_slot;
    }
  } else {
    SetNextBucketLink(p, w_page);
    SetOverflowLink(w, 0);
    if (depth == directory.depth) {
      DoubleDirectory(directory);
      directory.pages[2 * *bucket + 1] = w_page;
    } else {
      std::fill(directory.pages.begin() + start + span / 2,
                directory.pages.begin() + start + span, w_page);
    }
    index.directories_dirty = true;
    SetLocalDepth(p, static_cast<uint16_t>(depth + 1));
    SetLocalDepth(w, static_cast<uint16_t>(depth + 1));
    for (const PageEntryView& e : entries) {
      uint16_t code = CodeOfKey(index, kind, e.key);
      bool upper = (code >> (14 - depth)) & 1;
      (upper ? move : stay).push_back(e);
    }
    *bucket = BucketOf(CodeOfKey(index, kind, key), directory.depth);
    if (directory.pages[*bucket] == w_page) next_slot = w_slot;
  }
  Rebuild(index, w_slot, move);
  Rebuild(index, slot, stay);
  return next_slot;
}

// The room a key needs beside its entry, against what a page offers: two
// of the longest keys must fit in one page, or a split could not help.
bool KeyFitsPages(const TermIndex& index, KeyView key) {
  size_t need = key.value.size() + 2 + 1 + kEntryBytes;
  return key.value.size() <= kMaxKeyValue &&
         2 * need <= PageSize(index) - kPageHeadBytes;
}

int EntryAtCursor(shell::AppState& app, TermIndex& index, int kind) {
  if (!ValidKind(index, kind) || index.read_only || index.scratch.empty()) {
    return kTermError;
  }
  const TermCursor& c = index.cursors[kind];
  if (c.page == 0) return kTermError;
  int slot = GetPage(app, index, c.page);
  if (slot < 0) return slot;
  if (c.entry >= EntryCount(SlotBytes(index, slot))) return kTermError;
  return slot;
}

}  // namespace

int InsertTerm(shell::AppState& app, TermIndex& index, int kind, KeyView key,
               uint32_t datum) {
  if (!ValidKind(index, kind) || index.read_only || index.scratch.empty() ||
      !KeyFitsPages(index, key)) {
    return kTermError;
  }
  TermCursor c;
  bool found = false;
  int slot =
      LocatePage(app, index, kind, key, TermCompare::kWholeKey, &c, &found);
  if (slot < 0) return slot;
  if (found) {
    shell::LogExtended(app, shell::kExtTermDuplicate);
    return kTermDuplicate;
  }
  // Where LocatePage found the key's place holds until a split rebuilds
  // the page.
  bool place_known = true;
  for (int round = 0; round < kMaxSplitRounds; ++round) {
    PageBytes p = SlotBytes(index, slot);
    if (HasRoom(p, key.value.size())) {
      size_t entry = place_known ? c.entry : LowerBound(p, key, false);
      InsertEntry(p, entry, key, datum);
      MarkDirty(index, slot);
      index.cursors[kind] = TermCursor{c.bucket, index.cache.slots[slot].page,
                                       static_cast<uint16_t>(entry)};
      if (index.kept) {
        HoldTermDatum(app, index, kind, key, datum);
      } else {
        // A term the holder does not see.
        index.pending.set_complete(false);
      }
      return kTermOk;
    }
    slot = SplitPage(app, index, kind, slot, key, &c.bucket);
    if (slot < 0) return slot;
    place_known = false;
  }
  shell::LogExtended(app, shell::kExtTermUnsplittable);
  return kTermError;
}

int SetDatum(shell::AppState& app, TermIndex& index, int kind, uint32_t datum) {
  int slot = EntryAtCursor(app, index, kind);
  if (slot < 0) return slot;
  PageBytes p = SlotBytes(index, slot);
  SetEntryDatum(p, index.cursors[kind].entry, datum);
  MarkDirty(index, slot);
  if (index.kept) {
    // A copy: holding may settle, and the settling may reuse this slot.
    KeyView stored = EntryKey(p, index.cursors[kind].entry);
    TermKey key{std::string(stored.value), stored.field_id};
    HoldTermDatum(app, index, kind, key, datum);
  }
  return kTermOk;
}

bool SettleDatums(shell::AppState& app, TermIndex& index) {
  if (!index.pending.changed()) return true;
  // The terms come in key order, so that one mostly lies a few entries on
  // from the one before, in the same page: it is looked for from there
  // first, and through the directory when it is not there. Keys are
  // unique, so an entry equal to the key is its entry wherever it is met.
  struct Place {
    int kind = -1;
    int slot = -1;
    uint16_t page = 0;
    size_t entry = 0;
  } last;
  return index.pending.Settle([&](int kind, KeyView key, uint32_t datum) {
    int slot = -1;
    size_t entry = 0;
    if (kind == last.kind &&
        static_cast<size_t>(last.slot) < index.cache.slots.size() &&
        index.cache.slots[last.slot].page == last.page) {
      ConstPageBytes p = SlotBytes(index, last.slot);
      const size_t count = EntryCount(p);
      if (last.entry < count && CompareKeys(LastKey(p), key) >= 0) {
        size_t at = last.entry;
        while (CompareKeys(EntryKey(p, at), key) < 0) ++at;
        if (CompareKeys(EntryKey(p, at), key) == 0) {
          slot = last.slot;
          entry = at;
        }
      }
    }
    if (slot < 0) {
      TermCursor c;
      bool found = false;
      slot = ValidKind(index, kind)
                 ? LocatePage(app, index, kind, key, TermCompare::kWholeKey, &c,
                              &found)
                 : -1;
      if (slot < 0 || !found) {
        shell::LogExtended(app, shell::kExtSetDatumFailed);
        return false;
      }
      entry = c.entry;
    }
    SetEntryDatum(SlotBytes(index, slot), entry, datum);
    MarkDirty(index, slot);
    last = Place{kind, slot, index.cache.slots[slot].page, entry};
    return true;
  });
}

void HoldTermDatum(shell::AppState& app, TermIndex& index, int kind,
                   KeyView key, uint32_t datum) {
  if (index.pending.full()) {
    SettleDatums(app, index);
    index.pending.Clear();
  }
  index.pending.Hold(kind, key, datum);
}

int DeleteTerm(shell::AppState& app, TermIndex& index, int kind) {
  int slot = EntryAtCursor(app, index, kind);
  if (slot < 0) return slot;
  std::vector<PageEntryView> entries = EntriesThroughScratch(index, slot);
  if (index.kept) {
    index.pending.Drop(kind, entries[index.cursors[kind].entry].key);
  }
  entries.erase(entries.begin() + index.cursors[kind].entry);
  Rebuild(index, slot, entries);
  return kTermOk;
}

}  // namespace lexora::engine
