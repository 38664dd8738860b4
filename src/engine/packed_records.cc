/*
 * Packs an ascending list of record numbers into bytes and unpacks it again. PackedLength and
 * PackRecords both drive Encode, one counting the bytes and the other appending them.
 * UnpackRecords reads the same forms back, taking each step from the last record it stored and
 * stopping at the first form that breaks a rule.
 */
#include "engine/packed_records.h"

namespace lexora::engine {
namespace {

constexpr uint8_t kWholeTag = 0x00;
constexpr uint8_t kRunTag = 0x01;
constexpr uint32_t kMaxRun = 255;
constexpr uint32_t kMaxOneByteStep = 0x7F;
constexpr uint32_t kMaxTwoByteStep = 0x7FFF;

// Calls emit(byte) for each byte of the packed form, so that measuring and
// writing cannot disagree.
template <typename Emit>
void Encode(std::span<const uint32_t> records, Emit emit) {
  // For example, 5, 6, 7, 8, 300 becomes 00 00 00 05 for the 5, 01 03 for the run up to 8, and 81
  // 24 for the step of 292 (0x124).
  size_t i = 0;
  while (i < records.size()) {
    uint32_t record = records[i];
    // The first record gets step 0, which keeps it out of the run branch; the i > 0 tests below
    // then send it to the whole form.
    uint32_t step = i == 0 ? 0 : record - records[i - 1];
    if (step == 1) {
      uint32_t run = 1;
      // A run longer than 255 is split: the next pass again finds step 1 and starts another.
      while (run < kMaxRun && i + run < records.size() &&
             records[i + run] - records[i + run - 1] == 1) {
        ++run;
      }
      emit(kRunTag);
      emit(static_cast<uint8_t>(run));
      i += run;
      continue;
    }
    if (i > 0 && step <= kMaxOneByteStep) {
      // A duplicate would give step 0 here and be written as the whole tag, so the input must be
      // strictly ascending.
      emit(static_cast<uint8_t>(step));
    } else if (i > 0 && step <= kMaxTwoByteStep) {
      emit(static_cast<uint8_t>(0x80 | (step >> 8)));
      emit(static_cast<uint8_t>(step & 0xFF));
    } else {
      emit(kWholeTag);
      emit(static_cast<uint8_t>(record >> 16));
      emit(static_cast<uint8_t>(record >> 8));
      emit(static_cast<uint8_t>(record));
    }
    ++i;
  }
}

}  // namespace

size_t PackedLength(std::span<const uint32_t> records) {
  size_t length = 0;
  Encode(records, [&length](uint8_t) { ++length; });
  return length;
}

void PackRecords(std::span<const uint32_t> records, std::vector<uint8_t>* out) {
  Encode(records, [out](uint8_t byte) { out->push_back(byte); });
}

bool UnpackRecords(std::span<const uint8_t> packed, size_t max_count,
                   std::vector<uint32_t>* records) {
  records->clear();
  size_t pos = 0;
  // Adds `record` when it keeps the set ascending and within bounds.
  auto add = [&](uint64_t record) {
    if (record > kMaxPackedRecord || records->size() >= max_count) {
      return false;
    }
    if (!records->empty() && record <= records->back()) return false;
    records->push_back(static_cast<uint32_t>(record));
    return true;
  };
  while (pos < packed.size()) {
    uint8_t tag = packed[pos];
    if (tag == kWholeTag) {
      if (packed.size() - pos < 4) return false;
      uint32_t record = (uint32_t{packed[pos + 1]} << 16) |
                        (uint32_t{packed[pos + 2]} << 8) | packed[pos + 3];
      if (!add(record)) return false;
      pos += 4;
      continue;
    }
    // Every other form is a step from the record before.
    if (records->empty()) return false;
    uint64_t previous = records->back();
    if (tag == kRunTag) {
      if (packed.size() - pos < 2 || packed[pos + 1] == 0) return false;
      uint32_t run = packed[pos + 1];
      // The whole run is checked at once: its records ascend by themselves.
      if (previous + run > kMaxPackedRecord ||
          records->size() + run > max_count) {
        return false;
      }
      for (uint32_t k = 1; k <= run; ++k) {
        records->push_back(static_cast<uint32_t>(previous + k));
      }
      pos += 2;
    } else if (tag <= kMaxOneByteStep) {
      if (!add(previous + tag)) return false;
      pos += 1;
    } else {
      if (packed.size() - pos < 2) return false;
      uint32_t step = (uint32_t{tag & 0x7Fu} << 8) | packed[pos + 1];
      // A step of 0 can be spelled in this form (80 00); add refuses it because it does not
      // ascend.
      if (!add(previous + step)) return false;
      pos += 2;
    }
  }
  return true;
}

}  // namespace lexora::engine
