#ifndef LEXORA_ENGINE_PACKED_RECORDS_H_
#define LEXORA_ENGINE_PACKED_RECORDS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lexora::engine {

// The compact byte form of an ascending set of record numbers, as hit-list
// files, the hit-list stack and occurrence lists store it. Multi-byte
// fields are most significant byte first. The first record is written
// whole in four bytes (its top byte 0 is the tag); each later one by its
// step d from the one before: a run of steps of 1 as 0x01 and a count of
// 1 to 255, a step of 2 to 127 as one byte, a step up to 32,767 as two
// bytes with bit 7 of the first set, and anything larger whole again.

// Records must lie below this: the whole form keeps its top byte for the
// tag.
inline constexpr uint32_t kMaxPackedRecord = 0x00FFFFFF;

// The length of the packed form of `records`, which must be strictly
// ascending and at most kMaxPackedRecord each.
size_t PackedLength(std::span<const uint32_t> records);

// Appends the packed form of `records` (as for PackedLength) to *out.
void PackRecords(std::span<const uint32_t> records, std::vector<uint8_t>* out);

// Decodes `packed` into *records, replacing what it held. The bytes may be
// hostile: false, with *records unspecified, when they are cut short, do
// not start with a whole record, hold a run count of 0, would not ascend,
// pass kMaxPackedRecord or give more than `max_count` records.
bool UnpackRecords(std::span<const uint8_t> packed, size_t max_count,
                   std::vector<uint32_t>* records);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_PACKED_RECORDS_H_
