/*
 * Finds a key's place in the index and moves from there to the next existing entry. LocatePage
 * goes from the key's code to a directory bucket and along that bucket's overflow chain;
 * SettleForward takes a cursor that may stand past its page's end and follows links until an entry
 * turns up. Both load pages through GetPage, which can reuse a slot, so page views are not kept
 * from one step to the next.
 */
#include "engine/term_walk.h"

#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {

bool ValidKind(const TermIndex& index, int kind) {
  return index.trm != nullptr && kind >= 0 && kind < index.index_count &&
         static_cast<size_t>(kind) < index.directories.size();
}

// Only the value enters the code, so entries that differ just in field id share a bucket.
uint16_t CodeOfKey(const TermIndex& index, int kind, KeyView key) {
  return TermCode(index.codes, kind, key.value);
}

int LocatePage(shell::AppState& app, TermIndex& index, int kind, KeyView key,
               TermCompare compare, TermCursor* cursor, bool* found) {
  const TermDirectory& directory = index.directories[kind];
  uint32_t bucket = BucketOf(CodeOfKey(index, kind, key), directory.depth);
  uint16_t page = directory.pages[bucket];
  int slot = -1;
  for (uint32_t steps = 0;; ++steps) {
    // A chain can't have more pages than the file, so more steps than that mean the links form a
    // loop.
    if (steps > index.page_count) {
      shell::LogExtended(app, shell::kExtTermPageRead);
      return -1;
    }
    slot = GetPage(app, index, page);
    if (slot < 0) return -1;
    ConstPageBytes p = SlotBytes(index, slot);
    // An empty page has no last key to compare, so it is passed over as long as it has an overflow
    // link.
    if (OverflowLink(p) == 0 ||
        (EntryCount(p) > 0 && CompareValues(LastKey(p), key) >= 0)) {
      break;
    }
    page = OverflowLink(p);
  }
  ConstPageBytes p = SlotBytes(index, slot);
  bool values_only = compare == TermCompare::kValueOnly;
  size_t entry = LowerBound(p, key, values_only);
  *found = false;
  if (entry < EntryCount(p)) {
    KeyView at = EntryKey(p, entry);
    *found = (values_only ? CompareValues(at, key) : CompareKeys(at, key)) == 0;
  }
  *cursor = TermCursor{bucket, page, static_cast<uint16_t>(entry)};
  return slot;
}

// The work is done on a copy of the cursor, so *cursor is unchanged at the end of the walk or on
// an error.
int SettleForward(shell::AppState& app, TermIndex& index, int kind,
                  TermCursor* cursor) {
  TermCursor c = *cursor;
  bool crossed_bucket = false;
  TermKey last_seen;
  bool have_last = false;
  for (uint32_t steps = 0;; ++steps) {
    if (steps > index.page_count) {
      shell::LogExtended(app, shell::kExtTermPageRead);
      return -1;
    }
    int slot = GetPage(app, index, c.page);
    if (slot < 0) return -1;
    ConstPageBytes p = SlotBytes(index, slot);
    uint16_t count = EntryCount(p);
    if (c.entry < count) {
      KeyView first = EntryKey(p, c.entry);
      if (have_last) {
        // Along a walk (code, key) only grows; anything else is a link
        // that leads back, and following it would never end.
        uint16_t before = CodeOfKey(index, kind, last_seen);
        uint16_t after = CodeOfKey(index, kind, first);
        if (after < before ||
            (after == before && CompareKeys(first, last_seen) <= 0)) {
          shell::LogExtended(app, shell::kExtTermPageRead);
          return -1;
        }
      }
      // Overflow links stay within a bucket; only after a next-bucket link must the bucket be
      // worked out again, from the entry found.
      if (crossed_bucket) {
        c.bucket = BucketOf(CodeOfKey(index, kind, first),
                            index.directories[kind].depth);
      }
      *cursor = c;
      return slot;
    }
    // The last key is copied because the next GetPage may overwrite this slot. Empty pages leave
    // last_seen alone, so the order check reaches across them.
    if (count > 0) {
      KeyView last = LastKey(p);
      last_seen = TermKey{std::string(last.value), last.field_id};
      have_last = true;
    }
    // Overflow comes first, since the rest of the chain holds this bucket's higher values; a chain
    // split moves the next-bucket link to the new page.
    if (OverflowLink(p) != 0) {
      c.page = OverflowLink(p);
    } else if (NextBucketLink(p) != 0) {
      c.page = NextBucketLink(p);
      crossed_bucket = true;
    } else {
      return kTermEnd;
    }
    c.entry = 0;
  }
}

// Either output may be null to skip it. The entry must exist, as after a successful SettleForward.
void ReadEntry(TermIndex& index, int slot, uint16_t entry, TermKey* key,
               uint32_t* datum) {
  ConstPageBytes p = SlotBytes(index, slot);
  KeyView k = EntryKey(p, entry);
  if (key != nullptr) {
    key->value.assign(k.value);
    key->field_id = k.field_id;
  }
  if (datum != nullptr) *datum = EntryDatum(p, entry);
}

}  // namespace lexora::engine
