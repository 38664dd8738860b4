/*
 * Steps through a term index in either direction, with one current position for each index kind. A
 * directory maps buckets to chains of pages joined by overflow links, and neighbouring buckets may
 * name the same chain, so a step may have to cross pages, chains and empty pages. Moves work on a
 * copy of index.cursors[kind], and Finish stores it only once an entry is found, so a failed step
 * leaves the cursor where it was. Page 0 means no position: FirstTerm, LastTerm or SeekCode can
 * set one.
 */
#include <algorithm>

#include "engine/term_index.h"
#include "engine/term_walk.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {

namespace {

// The first bucket of the run of directory entries that name the chain
// holding the cursor's page, found from a key of the page when it has one
// (the cursor's bucket may predate a split). -1 when the page is not on
// that chain.
int64_t ChainBucket(shell::AppState& app, TermIndex& index, int kind,
                    const TermCursor& c, uint16_t* first_page) {
  const TermDirectory& directory = index.directories[kind];
  int slot = GetPage(app, index, c.page);
  if (slot < 0) return -1;
  uint32_t bucket = c.bucket;
  ConstPageBytes p = SlotBytes(index, slot);
  // An empty page has no key to go by, so the cursor's own bucket has to do.
  if (EntryCount(p) > 0) {
    bucket = BucketOf(CodeOfKey(index, kind, EntryKey(p, 0)), directory.depth);
  }
  // Going back to the start of the run keeps the caller from visiting a chain twice. With
  // directory pages 5, 5, 7, 7 and a key in bucket 3, the result is bucket 2, and the bucket
  // before it names the previous chain.
  if (bucket >= directory.pages.size()) return -1;
  *first_page = directory.pages[bucket];
  while (bucket > 0 && directory.pages[bucket - 1] == *first_page) --bucket;
  return bucket;
}

// Moves `c` to the last entry of the nearest earlier page that has one.
// The slot, kTermAtFirst when there is none, or -1.
int SettleBackward(shell::AppState& app, TermIndex& index, int kind,
                   TermCursor* cursor) {
  const TermDirectory& directory = index.directories[kind];
  TermCursor c = *cursor;
  // Each pass moves one page back, so an intact index ends well within this bound. It stops the
  // loop when damaged links form a ring.
  for (uint32_t steps = 0;; ++steps) {
    if (steps > index.page_count + directory.pages.size()) {
      shell::LogExtended(app, shell::kExtTermPageRead);
      return -1;
    }
    uint16_t first_page = 0;
    int64_t bucket = ChainBucket(app, index, kind, c, &first_page);
    if (bucket < 0) {
      shell::LogExtended(app, shell::kExtTermPageRead);
      return -1;
    }
    uint16_t page = 0;
    uint32_t page_bucket = 0;
    // Links lead only forward. From the first page of a chain the way back is the end of the
    // previous bucket's chain; from a later page it is the page whose link names this one, found
    // by walking from the chain's start.
    if (c.page == first_page) {
      if (bucket == 0) return kTermAtFirst;
      page_bucket = static_cast<uint32_t>(bucket - 1);
      page = directory.pages[page_bucket];
      // The last page of the previous bucket's chain.
      for (uint32_t hops = 0;; ++hops) {
        int slot = GetPage(app, index, page);
        if (slot < 0) return -1;
        uint16_t overflow = OverflowLink(SlotBytes(index, slot));
        if (overflow == 0) break;
        if (hops > index.page_count) {
          shell::LogExtended(app, shell::kExtTermPageRead);
          return -1;
        }
        page = overflow;
      }
    } else {
      page_bucket = static_cast<uint32_t>(bucket);
      page = first_page;
      for (uint32_t hops = 0;; ++hops) {
        int slot = GetPage(app, index, page);
        if (slot < 0) return -1;
        uint16_t overflow = OverflowLink(SlotBytes(index, slot));
        if (overflow == c.page) break;
        // Reaching the end of the chain without meeting c.page means that the cursor's page is not
        // on it.
        if (overflow == 0 || hops > index.page_count) {
          shell::LogExtended(app, shell::kExtTermPageRead);
          return -1;
        }
        page = overflow;
      }
    }
    int slot = GetPage(app, index, page);
    if (slot < 0) return -1;
    uint16_t count = EntryCount(SlotBytes(index, slot));
    c = TermCursor{page_bucket, page, 0};
    // An empty page becomes the new starting point and the loop goes back once more. The caller's
    // cursor is written only when an entry is found.
    if (count > 0) {
      c.entry = static_cast<uint16_t>(count - 1);
      *cursor = c;
      return slot;
    }
  }
}

// A negative slot is handed back as the result, with the cursor, key and datum untouched.
int Finish(TermIndex& index, int kind, int slot, const TermCursor& c,
           TermKey* key, uint32_t* datum) {
  if (slot < 0) return slot;
  index.cursors[kind] = c;
  ReadEntry(index, slot, c.entry, key, datum);
  return kTermOk;
}

}  // namespace

int FirstTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
              uint32_t* datum) {
  if (!ValidKind(index, kind)) return kTermError;
  SettleDatums(app, index);
  TermCursor c{0, index.directories[kind].pages[0], 0};
  int slot = SettleForward(app, index, kind, &c);
  return Finish(index, kind, slot, c, key, datum);
}

// Follows the last bucket's chain to its final page. That page may be empty, and then the last
// entry is on an earlier one; when no page has any, the result is kTermEnd.
int LastTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
             uint32_t* datum) {
  if (!ValidKind(index, kind)) return kTermError;
  SettleDatums(app, index);
  const TermDirectory& directory = index.directories[kind];
  uint32_t bucket = static_cast<uint32_t>(directory.pages.size() - 1);
  uint16_t page = directory.pages[bucket];
  int slot = -1;
  for (uint32_t hops = 0;; ++hops) {
    slot = GetPage(app, index, page);
    if (slot < 0) return slot;
    uint16_t overflow = OverflowLink(SlotBytes(index, slot));
    if (overflow == 0) break;
    if (hops > index.page_count) {
      shell::LogExtended(app, shell::kExtTermPageRead);
      return -1;
    }
    page = overflow;
  }
  TermCursor c{bucket, page, 0};
  uint16_t count = EntryCount(SlotBytes(index, slot));
  if (count > 0) {
    c.entry = static_cast<uint16_t>(count - 1);
  } else {
    slot = SettleBackward(app, index, kind, &c);
    if (slot == kTermAtFirst) return kTermEnd;
  }
  return Finish(index, kind, slot, c, key, datum);
}

int NextTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
             uint32_t* datum) {
  if (!ValidKind(index, kind)) return kTermError;
  SettleDatums(app, index);
  TermCursor c = index.cursors[kind];
  if (c.page == 0) return kTermError;
  // This may point past the page's last entry; SettleForward takes it on from there.
  ++c.entry;
  int slot = SettleForward(app, index, kind, &c);
  return Finish(index, kind, slot, c, key, datum);
}

int PreviousTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
                 uint32_t* datum) {
  if (!ValidKind(index, kind)) return kTermError;
  SettleDatums(app, index);
  TermCursor c = index.cursors[kind];
  if (c.page == 0) return kTermError;
  int slot = GetPage(app, index, c.page);
  if (slot < 0) return slot;
  uint16_t count = EntryCount(SlotBytes(index, slot));
  if (c.entry > 0 && count > 0) {
    // The page may hold fewer entries than when the cursor was set. With the cursor at entry 9 and
    // 4 entries left, the step goes to entry 3, the last one.
    c.entry = static_cast<uint16_t>(std::min<int>(c.entry, count) - 1);
  } else {
    slot = SettleBackward(app, index, kind, &c);
  }
  return Finish(index, kind, slot, c, key, datum);
}

int CurrentTerm(shell::AppState& app, TermIndex& index, int kind, TermKey* key,
                uint32_t* datum) {
  if (!ValidKind(index, kind)) return kTermError;
  SettleDatums(app, index);
  TermCursor c = index.cursors[kind];
  if (c.page == 0) return kTermError;
  int slot = GetPage(app, index, c.page);
  if (slot < 0) return slot;
  // An entry number past the end is an error here, as moving on would return a different term.
  if (c.entry >= EntryCount(SlotBytes(index, slot))) return kTermError;
  return Finish(index, kind, slot, c, key, datum);
}

// There is one saved place for each kind, so a second save replaces the first.
int SaveCursor(TermIndex& index, int kind) {
  if (!ValidKind(index, kind)) return kTermError;
  index.saved_cursors[kind] = index.cursors[kind];
  return kTermOk;
}

int RestoreCursor(TermIndex& index, int kind) {
  if (!ValidKind(index, kind)) return kTermError;
  index.cursors[kind] = index.saved_cursors[kind];
  return kTermOk;
}

// Only the low 15 bits count: code 0x5000 at depth 4 is shifted right by 11 and gives bucket 10.
// The cursor is put on entry 0 without looking whether the page has one. NextTerm would step past
// that entry, while NextTermOfField begins with it.
int SeekCode(TermIndex& index, int kind, uint16_t code) {
  if (!ValidKind(index, kind)) return kTermError;
  const TermDirectory& directory = index.directories[kind];
  uint32_t bucket = BucketOf(code & 0x7FFF, directory.depth);
  index.cursors[kind] = TermCursor{bucket, directory.pages[bucket], 0};
  return kTermOk;
}

// Tests the cursor's own entry before moving, so a second call with the cursor unmoved returns the
// same term again. Entries of other fields are passed over rather than ending the search, and a
// search without a match leaves the cursor in place.
int NextTermOfField(shell::AppState& app, TermIndex& index, int kind,
                    uint16_t field_id, TermKey* key, uint32_t* datum) {
  if (!ValidKind(index, kind)) return kTermError;
  SettleDatums(app, index);
  TermCursor c = index.cursors[kind];
  if (c.page == 0) return kTermError;
  for (;;) {
    int slot = SettleForward(app, index, kind, &c);
    if (slot < 0) return slot;
    if (EntryKey(SlotBytes(index, slot), c.entry).field_id == field_id) {
      return Finish(index, kind, slot, c, key, datum);
    }
    ++c.entry;
  }
}

}  // namespace lexora::engine
