/*
 * Keeps the sort keys of recently compared records in one block of fixed-size slots. Allocate must
 * succeed before Keys is called, since Keys divides by the slot count. Keys picks the slots for
 * both records, and Fill builds a key only where the slot holds another record.
 */
#include "search/sort_key_cache.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::search {
namespace {

constexpr size_t kSlotBytes = 256;
constexpr size_t kMinCacheRecords = 128;
constexpr size_t kLowestPrime = 9;
constexpr size_t kHighestPrime = 16301;
constexpr size_t kFallbackSlots = 503;
constexpr size_t kSmallestHalvedBlock = 4096;

bool IsPrime(size_t n) {
  if (n < 2) return false;
  for (size_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

}  // namespace

size_t SortKeyCache::SlotCount(size_t n) {
  size_t from = std::max({n, kMinCacheRecords, kLowestPrime - 1}) + 1;
  // A list of 1000 records gets 1009 slots. For n from 16,301 up the loop finds nothing and the
  // fallback applies.
  for (size_t p = from; p <= kHighestPrime; ++p) {
    if (IsPrime(p)) return p;
  }
  return kFallbackSlots;
}

bool SortKeyCache::Allocate(shell::AppState& app, size_t count) {
  static_assert(sizeof(Slot) <= kSlotBytes);
  size_t n = std::max(count, kMinCacheRecords);
  for (;;) {
    size_t slots = SlotCount(n);
    // The one extra slot is the spare that Keys uses for collisions.
    size_t bytes = (slots + 1) * kSlotBytes;
    try {
      block_.assign(slots + 1, Slot{});
      slots_ = slots;
      builds_ = 0;
      return true;
    } catch (const std::bad_alloc&) {
      block_.clear();
      block_.shrink_to_fit();
      if (bytes < kSmallestHalvedBlock) break;
      shell::LogExtendedValue(app, shell::kExtAllocationFailed,
                              static_cast<uint32_t>(bytes));
      // Below the smallest list the slot count stays the same, and so
      // would the answer.
      if (SlotCount(n / 2) >= slots) break;
      // For 1000 records the tries are 1009, 503, 251 and 131 slots.
      n /= 2;
    }
  }
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                     shell::kMsgNotEnoughMemory);
  return false;
}

std::string_view SortKeyCache::Fill(size_t index, uint32_t record,
                                    const KeyOf& key_of) {
  Slot& slot = block_[index];
  if (slot.record != static_cast<int32_t>(record)) {
    std::string key = key_of(record);
    // At most 251, so the length fits its single byte.
    slot.length = static_cast<uint8_t>(std::min(key.size(), kMaxSortKey));
    std::memcpy(slot.key.data(), key.data(), slot.length);
    slot.record = static_cast<int32_t>(record);
    ++builds_;
  }
  return std::string_view(slot.key.data(), slot.length);
}

std::array<std::string_view, 2> SortKeyCache::Keys(uint32_t a, uint32_t b,
                                                   const KeyOf& key_of) {
  size_t slot_a = a % slots_;
  size_t slot_b = b % slots_;
  // With 131 slots, records 5 and 136 both fall on slot 5. The second goes to the spare slot 131,
  // as filling slot 5 twice would overwrite the first key while its view is still in use.
  if (slot_b == slot_a) slot_b = slots_;
  std::string_view key_a = Fill(slot_a, a, key_of);
  std::string_view key_b = Fill(slot_b, b, key_of);
  return {key_a, key_b};
}

}  // namespace lexora::search
