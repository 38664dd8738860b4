/*
 * Extends an encoded occurrence list at its end without decoding it. TailOf takes the needed state
 * once, from a block and its decoded records. AppendToBlock then works from that state alone: the
 * step from the last record picks the bytes, and block, header and tail change together, so the
 * same tail serves the next append.
 */
#include "engine/list_tails.h"

#include "engine/occurrence_block.h"
#include "platform/byte_order.h"

namespace lexora::engine {

namespace {

// The packed form's codes (see packed_records.h).
constexpr uint8_t kRunTag = 0x01;
constexpr uint8_t kMaxRun = 255;
constexpr uint32_t kMaxOneByteStep = 0x7F;
constexpr uint32_t kMaxTwoByteStep = 0x7FFF;

}  // namespace

ListTail TailOf(std::span<const uint8_t> block,
                std::span<const uint32_t> records) {
  ListTail tail;
  const BlockHeader header =
      DecodeBlockHeader(block.first<kBlockHeaderBytes>());
  tail.capacity = header.capacity;
  tail.used = header.used;
  tail.packed = header.packed;
  tail.count = static_cast<uint32_t>(records.size());
  tail.last = records.back();
  const size_t n = records.size();
  // A last step of 1 means the packed list ends in a run, whose count is the final byte: records
  // 5, 6, 7 end in a count of 2.
  if (tail.packed && n >= 2 && records[n - 1] - records[n - 2] == 1 &&
      tail.used <= block.size()) {
    tail.run = block[tail.used - 1];
  }
  return tail;
}

bool AppendToBlock(ListTail* tail, std::vector<uint8_t>* block,
                   uint32_t record) {
  const uint32_t step = record - tail->last;
  uint8_t bytes[4];
  size_t n = 0;
  uint8_t run = 0;
  if (!tail->packed) {
    platform::Put32Le(bytes, record);
    n = 4;
  } else if (step == 1 && tail->run > 0 && tail->run < kMaxRun) {
    run = static_cast<uint8_t>(tail->run + 1);
  } else if (step == 1) {
    // Also reached when the last run is at 255, which one byte cannot count past.
    run = 1;
    bytes[n++] = kRunTag;
    bytes[n++] = run;
  } else if (step <= kMaxOneByteStep) {
    bytes[n++] = static_cast<uint8_t>(step);
  } else if (step <= kMaxTwoByteStep) {
    // High byte first, with the top bit as the mark: step 300 (0x12C) gives 0x81, 0x2C.
    bytes[n++] = static_cast<uint8_t>(0x80 | (step >> 8));
    bytes[n++] = static_cast<uint8_t>(step & 0xFF);
  } else {
    // After the 0 comes the record number itself, not the step.
    bytes[n++] = 0;
    bytes[n++] = static_cast<uint8_t>(record >> 16);
    bytes[n++] = static_cast<uint8_t>(record >> 8);
    bytes[n++] = static_cast<uint8_t>(record);
  }
  if (block->size() + n > tail->capacity) return false;
  if (n == 0) {
    block->back() = run;  // the run counted on
  } else {
    block->insert(block->end(), bytes, bytes + n);
  }
  tail->used = static_cast<uint32_t>(block->size());
  EncodeBlockHeader(
      BlockHeader{.capacity = tail->capacity,
                  .used = tail->used,
                  .packed = tail->packed},
      std::span<uint8_t, kBlockHeaderBytes>(block->data(), kBlockHeaderBytes));
  ++tail->count;
  tail->last = record;
  tail->run = run;
  return true;
}

}  // namespace lexora::engine
