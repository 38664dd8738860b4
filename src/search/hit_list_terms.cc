/*
 * Turns a hit-term set into its file form and back. Writing copies the bucket heads and the used
 * entry units straight out of the set's block. Reading does not take the block over: it follows
 * each chain with bounds checks and adds the terms one by one to a fresh set, so a damaged link
 * never enters the set.
 */
#include "search/hit_list_terms.h"

#include <string_view>

#include "platform/byte_order.h"

namespace lexora::search {
namespace {

constexpr size_t kSectionHeader = 4;
constexpr size_t kUnitBytes = 4;
// An entry's link and length byte.
constexpr size_t kEntryHeader = 3;

// Low byte first: 0x1234 is appended as 34 12.
void AppendWord(std::vector<uint8_t>* out, uint16_t value) {
  out->push_back(static_cast<uint8_t>(value));
  out->push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

void AppendHitTermSection(const engine::KeySet& terms,
                          std::vector<uint8_t>* out) {
  std::span<const uint8_t> block = terms.block();
  uint16_t buckets = terms.bucket_count();
  uint16_t units = terms.next_free_unit();
  AppendWord(out, buckets);
  AppendWord(out, units);
  std::span<const uint8_t> heads =
      block.subspan(engine::KeySet::kHeaderBytes, 2 * size_t{buckets});
  out->insert(out->end(), heads.begin(), heads.end());
  // The copy starts at unit 0 because links count units from there, so they can be written
  // unchanged.
  std::span<const uint8_t> entries = block.subspan(
      engine::KeySet::kHeaderBytes + heads.size(), kUnitBytes * size_t{units});
  out->insert(out->end(), entries.begin(), entries.end());
}

// Each failure returns before *used is written, so the caller's value changes only together with a
// finished set.
std::optional<engine::KeySet> ReadHitTermSection(shell::AppState& app,
                                                 std::span<const uint8_t> bytes,
                                                 size_t* used) {
  if (bytes.size() < kSectionHeader) return std::nullopt;
  uint16_t buckets = platform::Get16Le(bytes.data());
  uint16_t units = platform::Get16Le(bytes.data() + 2);
  // A link of 0 ends a chain, so unit 0 can hold no entry.
  if (buckets == 0 || units == 0) return std::nullopt;
  size_t heads_at = kSectionHeader;
  // With 8 buckets and 10 units the heads start at 4, the area at 4 + 16 = 20, and the section
  // ends at 20 + 40 = 60.
  size_t area_at = heads_at + 2 * size_t{buckets};
  size_t area_bytes = kUnitBytes * size_t{units};
  if (bytes.size() < area_at + area_bytes) return std::nullopt;
  std::span<const uint8_t> area = bytes.subspan(area_at, area_bytes);

  engine::KeySet terms(buckets);
  // Counted across all buckets, not per chain. As unit 0 holds no entry, 10 units allow at most 9
  // entries, and the tenth is refused.
  size_t entries_seen = 0;
  std::vector<std::string_view> chain;
  for (uint16_t bucket = 0; bucket < buckets; ++bucket) {
    chain.clear();
    uint16_t unit = platform::Get16Le(bytes.data() + heads_at + 2 * bucket);
    while (unit != 0) {
      // Each entry takes at least one unit of its own, so more entries than
      // units means a chain runs round in a loop.
      if (unit >= units || ++entries_seen >= units) return std::nullopt;
      size_t at = kUnitBytes * size_t{unit};
      if (at + kEntryHeader > area.size()) return std::nullopt;
      size_t length = area[at + 2];
      // The text may run on over several units, so its end is checked against the whole area, not
      // against one unit.
      if (at + kEntryHeader + length > area.size()) return std::nullopt;
      chain.emplace_back(reinterpret_cast<const char*>(&area[at + 3]), length);
      unit = platform::Get16Le(&area[at]);
    }
    // New entries go to the head of a chain: adding from the tail keeps
    // the chain's order.
    for (size_t i = chain.size(); i-- > 0;) terms.Add(app, chain[i]);
  }
  *used = area_at + area_bytes;
  return terms;
}

}  // namespace lexora::search
