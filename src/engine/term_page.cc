/*
 * Reads, checks and edits the bytes of one term page. Entries grow up from the head and keys grow
 * down from the end, so the free space is the gap between them, which HasRoom measures and
 * InsertEntry uses up from both sides. LowerBound finds the place for a key, and inserting there
 * keeps the order its binary search depends on. RebuildPage lays a page out afresh.
 */
#include "engine/term_page.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_order.h"

namespace lexora::engine {

uint16_t GetU16(ConstPageBytes b, size_t offset) {
  return platform::Get16Le(b.subspan(offset, 2).data());
}

uint32_t GetU32(ConstPageBytes b, size_t offset) {
  return platform::Get32Le(b.subspan(offset, 4).data());
}

void PutU16(PageBytes b, size_t offset, uint16_t v) {
  platform::Put16Le(b.subspan(offset, 2).data(), v);
}

void PutU32(PageBytes b, size_t offset, uint32_t v) {
  platform::Put32Le(b.subspan(offset, 4).data(), v);
}

namespace {

// Entry 0 is at 10 and entry 3 at 28; given the entry count, this is the first byte past the
// entries.
size_t EntryOffset(size_t i) { return kPageHeadBytes + kEntryBytes * i; }

}  // namespace

// A stored 5, "cat", 7, 0 reads as the value "cat" in field 7. The view points into the page and
// goes stale when the page is rewritten. A length below 2 would make n - 2 wrap, hence the need
// for CheckTermPage.
KeyView EntryKey(ConstPageBytes p, size_t i) {
  size_t at = GetU16(p, EntryOffset(i));
  size_t n = p[at];
  const char* bytes = reinterpret_cast<const char*>(p.data()) + at + 1;
  uint16_t field_id =
      static_cast<uint16_t>(static_cast<uint8_t>(bytes[n - 2]) |
                            (static_cast<uint8_t>(bytes[n - 1]) << 8));
  return KeyView(std::string_view(bytes, n - 2), field_id);
}

uint32_t EntryDatum(ConstPageBytes p, size_t i) {
  return GetU32(p, EntryOffset(i) + 2);
}

void SetEntryDatum(PageBytes p, size_t i, uint32_t datum) {
  PutU32(p, EntryOffset(i) + 2, datum);
}

bool CheckTermPage(ConstPageBytes p) {
  size_t size = p.size();
  size_t count = EntryCount(p);
  size_t heap = HeapStart(p);
  if (LocalDepth(p) > 15) return false;
  // Must precede the loop: it proves that all the entries lie inside the page before their offsets
  // are read.
  if (EntryOffset(count) > heap || heap > size) return false;
  for (size_t i = 0; i < count; ++i) {
    size_t at = GetU16(p, EntryOffset(i));
    if (at < heap || at >= size) return false;
    size_t n = p[at];
    if (n < 2 || at + 1 + n > size) return false;
  }
  return true;
}

void InitTermPage(PageBytes p, uint16_t depth) {
  std::fill(p.begin(), p.end(), 0);
  SetLocalDepth(p, depth);
  // The heap starts at the page's end, meaning no keys are stored yet.
  PutU16(p, 8, static_cast<uint16_t>(p.size()));
}

bool HasRoom(ConstPageBytes p, size_t value_size) {
  size_t used = EntryOffset(EntryCount(p));
  size_t heap = HeapStart(p);
  size_t n = value_size + 2;
  // Beyond the n bytes, a key needs its length byte and a 6-byte entry: "cat" takes 5 + 7 = 12.
  // The first test keeps the unsigned subtraction from wrapping.
  return heap >= used && heap - used >= n + 7;
}

void InsertEntry(PageBytes p, size_t i, KeyView key, uint32_t datum) {
  size_t count = EntryCount(p);
  size_t n = key.value.size() + 2;
  // In an empty page of 160 bytes, "cat" has n = 5 and starts at 160 - 6 = 154.
  size_t at = HeapStart(p) - (n + 1);
  p[at] = static_cast<uint8_t>(n);
  std::memcpy(p.data() + at + 1, key.value.data(), key.value.size());
  p[at + 1 + n - 2] = static_cast<uint8_t>(key.field_id);
  p[at + 1 + n - 1] = static_cast<uint8_t>(key.field_id >> 8);
  std::memmove(p.data() + EntryOffset(i + 1), p.data() + EntryOffset(i),
               kEntryBytes * (count - i));
  PutU16(p, EntryOffset(i), static_cast<uint16_t>(at));
  SetEntryDatum(p, i, datum);
  PutU16(p, 4, static_cast<uint16_t>(count + 1));
  PutU16(p, 8, static_cast<uint16_t>(at));
}

std::vector<PageEntry> PageEntries(ConstPageBytes p) {
  std::vector<PageEntry> entries;
  size_t count = EntryCount(p);
  entries.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    KeyView k = EntryKey(p, i);
    entries.push_back(
        {TermKey{std::string(k.value), k.field_id}, EntryDatum(p, i)});
  }
  return entries;
}

std::vector<PageEntryView> PageEntryViews(ConstPageBytes p) {
  std::vector<PageEntryView> entries;
  size_t count = EntryCount(p);
  entries.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    entries.push_back({EntryKey(p, i), EntryDatum(p, i)});
  }
  return entries;
}

// The links and depth are read before InitTermPage zeroes the page. That clearing would also wipe
// keys still viewed in p, so views must come from a copy.
void RebuildPage(PageBytes p, std::span<const PageEntryView> entries) {
  uint16_t next = NextBucketLink(p);
  uint16_t overflow = OverflowLink(p);
  InitTermPage(p, LocalDepth(p));
  SetNextBucketLink(p, next);
  SetOverflowLink(p, overflow);
  for (size_t i = 0; i < entries.size(); ++i) {
    InsertEntry(p, i, entries[i].key, entries[i].datum);
  }
}

void RebuildPage(PageBytes p, const std::vector<PageEntry>& entries) {
  std::vector<PageEntryView> views;
  views.reserve(entries.size());
  for (const PageEntry& e : entries) views.push_back({e.key, e.datum});
  RebuildPage(p, views);
}

// Returns the entry count when every entry is less. Among ant, bee and cat, "bat" gives 1. Field
// ids sort last, so with values_only the result is the value's first entry in any field.
size_t LowerBound(ConstPageBytes p, KeyView key, bool values_only) {
  size_t lo = 0;
  size_t hi = EntryCount(p);
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    KeyView k = EntryKey(p, mid);
    int c = values_only ? CompareValues(k, key) : CompareKeys(k, key);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

}  // namespace lexora::engine
