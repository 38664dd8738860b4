#ifndef LEXORA_SEARCH_HIT_LIST_OPS_H_
#define LEXORA_SEARCH_HIT_LIST_OPS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/hit_list_state.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The most records a hit list holds: the most a database holds.
inline constexpr size_t kMaxHitListRecords = 16300;

// The room a request for `n` records gets: n rounded up to a multiple of 64,
// at most kMaxHitListRecords.
size_t HitListCapacity(size_t n);

// Makes room in *list for HitListCapacity(n) + 1 records. False after
// message 304 when the memory cannot be had.
bool GrowHitList(shell::AppState& app, std::vector<uint32_t>* list, size_t n);

// Count, position and flags 0, the hit terms cleared; marks stay.
void NewHitList(engine::HitListState& hits);

// An empty list is made new; a position at or past the end moves to the last
// record. Logs "%ld of %ld" (559) under the Hit List category.
void BringPositionInside(shell::AppState& app, engine::HitListState& hits);

// Moves the position onto record `record`, or to 0 when the list lacks it. A
// sorted list is scanned from its end down to its second element; any other
// is searched by halves.
void RepositionOn(engine::HitListState& hits, uint32_t record);

// Puts a sorted list back into record-number order (a Shell sort, the gap
// halving from half the count) and clears the sorted flag.
void SortByRecordNumber(engine::HitListState& hits);

// The record at the position, or none for an empty list.
std::optional<uint32_t> CurrentRecordNumber(const engine::HitListState& hits);

// Inserts `record` at its place in an ascending list unless it is there.
void InsertRecordInOrder(std::vector<uint32_t>* list, uint32_t record);
// Whether an ascending list holds `record`.
bool ContainsInOrder(const std::vector<uint32_t>& list, uint32_t record);

// Removes the element at the position; the ones after it move up.
void DropAtPosition(engine::HitListState& hits);
// Removes every record of the list that is in the marked set (the marks
// stay), or keeps only those; the order of what is left is kept.
void DropMarkedRecords(engine::HitListState& hits);
void DropUnmarkedRecords(engine::HitListState& hits);
// Removes `record` wherever it stands in the list (a record deleted from
// the database), keeping the position on the same record where it can.
void RemoveRecordFromHitList(engine::HitListState& hits, uint32_t record);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_OPS_H_
