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

void ListTails::Note(uint32_t offset, std::span<const uint8_t> block,
                     std::span<const uint32_t> records) {
  if (block.size() < kBlockHeaderBytes || records.empty()) {
    Forget(offset);
    return;
  }
  ListTail tail;
  const BlockHeader header =
      DecodeBlockHeader(block.first<kBlockHeaderBytes>());
  tail.capacity = header.capacity;
  tail.used = header.used;
  tail.packed = header.packed;
  tail.count = static_cast<uint32_t>(records.size());
  tail.last = records.back();
  const size_t n = records.size();
  if (tail.packed && n >= 2 && records[n - 1] - records[n - 2] == 1 &&
      tail.used <= block.size()) {
    tail.run = block[tail.used - 1];
  }
  Set(offset, tail);
}

void ListTails::Set(uint32_t offset, const ListTail& tail) {
  if (tails_.size() >= kMaxTails && tails_.find(offset) == tails_.end()) {
    tails_.clear();
  }
  tails_[offset] = tail;
}

const ListTail* ListTails::Find(uint32_t offset) const {
  auto it = tails_.find(offset);
  return it == tails_.end() ? nullptr : &it->second;
}

std::optional<std::vector<uint8_t>> AppendToBlock(
    ListTail* tail, std::span<const uint8_t> block, uint32_t record) {
  std::vector<uint8_t> out(block.begin(), block.end());
  const uint32_t step = record - tail->last;
  uint8_t run = 0;
  if (!tail->packed) {
    out.resize(out.size() + 4);
    platform::Put32Le(&out[out.size() - 4], record);
  } else if (step == 1 && tail->run > 0 && tail->run < kMaxRun) {
    run = static_cast<uint8_t>(tail->run + 1);
    out.back() = run;
  } else if (step == 1) {
    run = 1;
    out.push_back(kRunTag);
    out.push_back(run);
  } else if (step <= kMaxOneByteStep) {
    out.push_back(static_cast<uint8_t>(step));
  } else if (step <= kMaxTwoByteStep) {
    out.push_back(static_cast<uint8_t>(0x80 | (step >> 8)));
    out.push_back(static_cast<uint8_t>(step & 0xFF));
  } else {
    out.push_back(0);
    out.push_back(static_cast<uint8_t>(record >> 16));
    out.push_back(static_cast<uint8_t>(record >> 8));
    out.push_back(static_cast<uint8_t>(record));
  }
  if (out.size() > tail->capacity) return std::nullopt;
  tail->used = static_cast<uint32_t>(out.size());
  EncodeBlockHeader(
      BlockHeader{.capacity = tail->capacity,
                  .used = tail->used,
                  .packed = tail->packed},
      std::span<uint8_t, kBlockHeaderBytes>(out.data(), kBlockHeaderBytes));
  ++tail->count;
  tail->last = record;
  tail->run = run;
  return out;
}

}  // namespace lexora::engine
