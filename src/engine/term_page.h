#ifndef LEXORA_ENGINE_TERM_PAGE_H_
#define LEXORA_ENGINE_TERM_PAGE_H_

#include <cstdint>
#include <span>
#include <vector>

#include "engine/term_key.h"

namespace lexora::engine {

// A page of the .trm file: a 10-byte head, then 6-byte entries (key offset,
// datum) in key order growing up, and the stored keys growing down from the
// page's end. Every accessor reads and writes little-endian fields; the
// entry accessors trust a page that CheckTermPage accepted.
inline constexpr size_t kPageHeadBytes = 10;
inline constexpr size_t kEntryBytes = 6;
// Smallest page that holds two keys of the longest word value, so that a
// split always has two entries to divide.
inline constexpr size_t kMinPageSize = 160;
inline constexpr size_t kMaxPageSize = 65535;

using PageBytes = std::span<uint8_t>;
using ConstPageBytes = std::span<const uint8_t>;

uint16_t GetU16(ConstPageBytes b, size_t offset);
uint32_t GetU32(ConstPageBytes b, size_t offset);
void PutU16(PageBytes b, size_t offset, uint16_t v);
void PutU32(PageBytes b, size_t offset, uint32_t v);

inline uint16_t NextBucketLink(ConstPageBytes p) { return GetU16(p, 0); }
inline uint16_t OverflowLink(ConstPageBytes p) { return GetU16(p, 2); }
inline uint16_t EntryCount(ConstPageBytes p) { return GetU16(p, 4); }
inline uint16_t LocalDepth(ConstPageBytes p) { return GetU16(p, 6); }
inline uint16_t HeapStart(ConstPageBytes p) { return GetU16(p, 8); }
inline void SetNextBucketLink(PageBytes p, uint16_t v) { PutU16(p, 0, v); }
inline void SetOverflowLink(PageBytes p, uint16_t v) { PutU16(p, 2, v); }
inline void SetLocalDepth(PageBytes p, uint16_t v) { PutU16(p, 6, v); }

// The key and datum of entry `i` (0-based).
KeyView EntryKey(ConstPageBytes p, size_t i);
uint32_t EntryDatum(ConstPageBytes p, size_t i);
void SetEntryDatum(PageBytes p, size_t i, uint32_t datum);
inline KeyView LastKey(ConstPageBytes p) {
  return EntryKey(p, EntryCount(p) - 1);
}

// False when the count, the heap start or a key lies outside the page, or a
// key is too short to hold its field id, or the local depth exceeds 15.
bool CheckTermPage(ConstPageBytes p);

// Clears the page to an empty one of `depth`.
void InitTermPage(PageBytes p, uint16_t depth);
// Whether a key of `value_size` value bytes fits beside what the page holds.
bool HasRoom(ConstPageBytes p, size_t value_size);
// Stores `key` as entry `i`, moving the later entries up; needs HasRoom.
void InsertEntry(PageBytes p, size_t i, KeyView key, uint32_t datum);

// One entry taken out of a page, for rebuilding pages.
struct PageEntry {
  TermKey key;
  uint32_t datum = 0;
};
std::vector<PageEntry> PageEntries(ConstPageBytes p);
// One entry as it lies in a page, for rebuilding pages from a copy of one
// without copying each key.
struct PageEntryView {
  KeyView key;
  uint32_t datum = 0;
};
std::vector<PageEntryView> PageEntryViews(ConstPageBytes p);
// Rewrites `p` compactly with `entries` in the given order, keeping its
// links and local depth; the entries must fit, and must not lie in `p`.
void RebuildPage(PageBytes p, std::span<const PageEntryView> entries);
void RebuildPage(PageBytes p, const std::vector<PageEntry>& entries);

// Index of the first entry not less than `key`, by CompareKeys or, with
// `values_only`, by CompareValues.
size_t LowerBound(ConstPageBytes p, KeyView key, bool values_only);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TERM_PAGE_H_
