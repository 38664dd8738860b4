/*
 * Holds the basic operations on a hit list: making room, emptying, positioning, ordering, and
 * inserting or dropping records. A list is either ascending by record number or flagged as sorted,
 * meaning in some other order, and the search by halves is valid for the first kind alone. The
 * drop functions change the list without repairing the position, so BringPositionInside has to
 * follow before the position is used as an index.
 */
#include "search/hit_list_ops.h"

#include <algorithm>
#include <new>

#include "engine/shared_locks.h"
#include "search/hit_list_marks.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::search {
// The count is capped before the signed conversion, so a huge one cannot turn negative. A request
// for 65 records gets room for 128.
size_t HitListCapacity(size_t n) {
  // The record arrays and the lock file follow one capacity rule.
  return static_cast<size_t>(engine::RecordCapacity(
      static_cast<int64_t>(std::min(n, size_t{1} << 30))));
}

// Reserves room without changing the size or content. The extra place lets one more record be
// inserted into a full list without a new allocation.
bool GrowHitList(shell::AppState& app, std::vector<uint32_t>* list, size_t n) {
  try {
    list->reserve(HitListCapacity(n) + 1);
  } catch (const std::bad_alloc&) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgNotEnoughMemory);
    return false;
  }
  return true;
}

void NewHitList(engine::HitListState& hits) {
  hits.list.clear();
  hits.position = 0;
  hits.flags = 0;
  hits.hit_terms.Clear();
}

void BringPositionInside(shell::AppState& app, engine::HitListState& hits) {
  if (hits.list.empty()) {
    NewHitList(hits);
  } else if (hits.position >= hits.list.size()) {
    hits.position = static_cast<uint32_t>(hits.list.size() - 1);
  }
  shell::LogEvent(app, shell::kLogHitList, shell::kLineHitListPosition,
                  {static_cast<long>(hits.position) + 1,
                   static_cast<long>(hits.list.size())});
}

void RepositionOn(engine::HitListState& hits, uint32_t record) {
  hits.position = 0;
  if (hits.list.empty()) return;
  if (hits.sorted()) {
    // The scan stops at index 1 because position 0 is already set, which serves both a match on
    // the first element and no match. If a record stands twice, the later place wins.
    for (size_t i = hits.list.size() - 1; i >= 1; --i) {
      if (hits.list[i] == record) {
        hits.position = static_cast<uint32_t>(i);
        return;
      }
    }
    return;
  }
  auto at = std::lower_bound(hits.list.begin(), hits.list.end(), record);
  if (at != hits.list.end() && *at == record) {
    hits.position = static_cast<uint32_t>(at - hits.list.begin());
  }
}

void SortByRecordNumber(engine::HitListState& hits) {
  if (!hits.sorted()) return;
  std::vector<uint32_t>& list = hits.list;
  // With 9 4 7 2, gap 2 gives 7 2 9 4 and gap 1 then gives 2 4 7 9. The position is not adjusted,
  // so a caller that wants to stay on the same record must note its number first and call
  // RepositionOn afterwards.
  for (size_t gap = list.size() / 2; gap > 0; gap /= 2) {
    for (size_t i = gap; i < list.size(); ++i) {
      uint32_t value = list[i];
      size_t j = i;
      for (; j >= gap && list[j - gap] > value; j -= gap) {
        list[j] = list[j - gap];
      }
      list[j] = value;
    }
  }
  hits.flags &= ~engine::kHitListSorted;
}

std::optional<uint32_t> CurrentRecordNumber(const engine::HitListState& hits) {
  if (hits.list.empty()) return std::nullopt;
  // A position past the end, as a drop can leave it, reads as the last record.
  return hits.list[std::min<size_t>(hits.position, hits.list.size() - 1)];
}

void InsertRecordInOrder(std::vector<uint32_t>* list, uint32_t record) {
  auto at = std::lower_bound(list->begin(), list->end(), record);
  if (at != list->end() && *at == record) return;
  list->insert(at, record);
}

bool ContainsInOrder(const std::vector<uint32_t>& list, uint32_t record) {
  return std::binary_search(list.begin(), list.end(), record);
}

// The position stays, so it now stands on the following record, or one past the end if the last
// was dropped.
void DropAtPosition(engine::HitListState& hits) {
  if (hits.position >= hits.list.size()) return;
  hits.list.erase(hits.list.begin() + hits.position);
}

void DropMarkedRecords(engine::HitListState& hits) {
  std::erase_if(hits.list, [&hits](uint32_t record) {
    return IsRecordMarked(hits, record);
  });
}

void DropUnmarkedRecords(engine::HitListState& hits) {
  std::erase_if(hits.list, [&hits](uint32_t record) {
    return !IsRecordMarked(hits, record);
  });
}

void RemoveRecordFromHitList(engine::HitListState& hits, uint32_t record) {
  // Going backwards keeps an erase from shifting elements still to be visited. Removing 5 from 5 8
  // 5 9 at position 3 lowers the position to 2 and then 1, still on 9.
  for (size_t i = hits.list.size(); i-- > 0;) {
    if (hits.list[i] != record) continue;
    hits.list.erase(hits.list.begin() + i);
    if (i < hits.position) --hits.position;
  }
}

}  // namespace lexora::search
