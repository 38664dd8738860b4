#ifndef LEXORA_SEARCH_HIT_LIST_MARKS_H_
#define LEXORA_SEARCH_HIT_LIST_MARKS_H_

#include <cstdint>

#include "engine/hit_list_state.h"

namespace lexora::search {

// Marks belong to records, not to positions in the list: the marked set is
// ascending without repeats and grows 64 entries at a time.

bool IsRecordMarked(const engine::HitListState& hits, uint32_t record);
// Adding a marked record or removing an unmarked one changes nothing.
void MarkRecord(engine::HitListState& hits, uint32_t record);
void UnmarkRecord(engine::HitListState& hits, uint32_t record);
void ClearMarks(engine::HitListState& hits);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_MARKS_H_
