#include "engine/occurrences.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "engine/list_tails.h"
#include "engine/occurrence_block.h"
#include "engine/occurrence_blocks.h"
#include "engine/occurrence_datum.h"
#include "engine/packed_records.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

bool SetDatum(shell::AppState& app, TermEntry& term, uint32_t datum) {
  if (term.SetDatum(datum)) return true;
  shell::LogExtended(app, shell::kExtSetDatumFailed);
  return false;
}

// Writes `records` into a new block with the capacity rule and points the
// term at it. The new block is in place before the term moves, so that a
// failure leaves the term on the list it had; `old_offset` (when not
// null) is freed only once the term has moved.
bool MoveToNewBlock(shell::AppState& app, OccurrenceFile& occ, TermEntry& term,
                    const std::vector<uint32_t>& records,
                    const uint32_t* old_offset, uint32_t old_capacity) {
  uint32_t capacity = BlockCapacity(ListUsedLength(records, occ.packed));
  uint32_t offset = 0;
  uint32_t block_capacity = 0;
  if (!AllocateListBlock(app, occ, capacity, &offset, &block_capacity)) {
    return false;
  }
  if (!WriteListBlock(app, occ, offset, block_capacity, records) ||
      !SetDatum(app, term, offset)) {
    FreeListBlock(app, occ, offset, block_capacity);
    return false;
  }
  if (old_offset != nullptr) {
    FreeListBlock(app, occ, *old_offset, old_capacity);
  }
  return true;
}

// Rewrites a changed list where it is, or in a larger block when it no
// longer fits.
bool StoreList(shell::AppState& app, OccurrenceFile& occ, TermEntry& term,
               uint32_t offset, const BlockHeader& header,
               const std::vector<uint32_t>& records) {
  std::vector<uint8_t> block =
      EncodeListBlock(records, occ.packed, header.capacity);
  if (block.size() <= header.capacity) {
    return WriteEncodedBlock(app, occ, offset, block, records);
  }
  return MoveToNewBlock(app, occ, term, records, &offset, header.capacity);
}

// The list held open at `offset` has no room for `record`, above all of
// its records: it moves with it to a block of the capacity rule's size,
// as MoveToNewBlock moves a list it encodes, without decoding it.
bool MoveLongerList(shell::AppState& app, OccurrenceFile& occ, TermEntry& term,
                    uint32_t offset, const OpenList& list, uint32_t record) {
  OpenList longer = list;
  const uint32_t old_capacity = list.tail.capacity;
  longer.tail.capacity = std::numeric_limits<uint32_t>::max();
  AppendToBlock(&longer.tail, &longer.bytes, record);
  uint32_t new_offset = 0;
  uint32_t block_capacity = 0;
  if (!AllocateListBlock(app, occ, BlockCapacity(longer.tail.used), &new_offset,
                         &block_capacity)) {
    return false;
  }
  longer.tail.capacity = block_capacity;
  longer.bytes.reserve(block_capacity);
  EncodeBlockHeader(BlockHeader{.capacity = block_capacity,
                                .used = longer.tail.used,
                                .packed = longer.tail.packed},
                    std::span<uint8_t, kBlockHeaderBytes>(longer.bytes.data(),
                                                          kBlockHeaderBytes));
  if (occ.open_lists.full() && !WriteOpenLists(app, occ)) {
    FreeListBlock(app, occ, new_offset, block_capacity);
    return false;
  }
  occ.open_lists.Put(new_offset, std::move(longer));
  if (!SetDatum(app, term, new_offset)) {
    FreeListBlock(app, occ, new_offset, block_capacity);
    return false;
  }
  FreeListBlock(app, occ, offset, old_capacity);
  return true;
}

// Adds `record`, above every record of the list at `offset`, at the end of
// the list held open in memory, moving the list when its block has no room:
// 1 done, -1 failed, 0 when the record is below the list's end, which
// leaves the work to the full path.
int AppendToOpenList(shell::AppState& app, OccurrenceFile& occ, TermEntry& term,
                     uint32_t offset, uint32_t record) {
  OpenList* list = occ.open_lists.Find(offset, term.OpenListHint());
  if (list == nullptr) {
    BlockHeader header;
    std::vector<uint32_t>& records = occ.record_list;
    if (!ReadListBlock(app, occ, offset, &header, &records)) return -1;
    if (records.empty()) return 0;
    if (occ.open_lists.full() && !WriteOpenLists(app, occ)) return -1;
    list = &occ.open_lists.Hold(
        offset, std::span(occ.block_buffer.data(), header.used), records);
  }
  const ListTail& tail = list->tail;
  if (tail.packed != occ.packed || record < tail.last) return 0;
  if (record == tail.last) return 1;
  if (tail.count >= kMaxListRecords) {
    shell::LogExtended(app, shell::kExtOccListUnwritten);
    return -1;
  }
  if (occ.open_lists.Append(*list, record)) return 1;
  return MoveLongerList(app, occ, term, offset, *list, record) ? 1 : -1;
}

}  // namespace

bool ReadOccurrences(shell::AppState& app, OccurrenceFile& occ, uint32_t datum,
                     std::vector<uint32_t>* records) {
  if (IsOneRecordDatum(datum)) {
    records->assign(1, DatumRecord(datum));
    return true;
  }
  BlockHeader header;
  return ReadListBlock(app, occ, datum, &header, records);
}

bool AddOccurrence(shell::AppState& app, OccurrenceFile& occ, TermEntry& term,
                   uint32_t record) {
  // Larger numbers have no packed form; no database has that many records.
  if (record > kMaxPackedRecord) {
    shell::LogExtended(app, shell::kExtOccListUnwritten);
    return false;
  }
  uint32_t datum = 0;
  switch (term.Find(&datum)) {
    case TermEntry::Lookup::kError:
      return false;
    case TermEntry::Lookup::kNotFound:
      return term.Insert(OneRecordDatum(record));
    case TermEntry::Lookup::kFound:
      break;
  }
  if (IsOneRecordDatum(datum)) {
    uint32_t first = DatumRecord(datum);
    if (first == record) return true;
    std::vector<uint32_t> records = {std::min(first, record),
                                     std::max(first, record)};
    return MoveToNewBlock(app, occ, term, records, nullptr, 0);
  }
  if (occ.keep_tails) {
    int appended = AppendToOpenList(app, occ, term, datum, record);
    if (appended != 0) return appended > 0;
  }
  BlockHeader header;
  std::vector<uint32_t>& records = occ.record_list;
  if (!ReadListBlock(app, occ, datum, &header, &records)) return false;
  auto at = std::lower_bound(records.begin(), records.end(), record);
  if (at != records.end() && *at == record) return true;
  if (records.size() >= kMaxListRecords) {
    shell::LogExtended(app, shell::kExtOccListUnwritten);
    return false;
  }
  records.insert(at, record);
  return StoreList(app, occ, term, datum, header, records);
}

bool RemoveOccurrence(shell::AppState& app, OccurrenceFile& occ,
                      TermEntry& term, uint32_t record) {
  uint32_t datum = 0;
  switch (term.Find(&datum)) {
    case TermEntry::Lookup::kError:
      return false;
    case TermEntry::Lookup::kNotFound:
      shell::LogExtended(app, shell::kExtTermMissing);
      return false;
    case TermEntry::Lookup::kFound:
      break;
  }
  if (IsOneRecordDatum(datum)) {
    // The term of another record keeps it.
    if (DatumRecord(datum) != record) return true;
    if (term.Delete()) return true;
    shell::LogExtended(app, shell::kExtDeleteTermFailed);
    return false;
  }
  BlockHeader header;
  std::vector<uint32_t>& records = occ.record_list;
  if (!ReadListBlock(app, occ, datum, &header, &records)) {
    shell::LogExtended(app, shell::kExtOccRemoveFailed);
    return false;
  }
  auto at = std::lower_bound(records.begin(), records.end(), record);
  if (at == records.end() || *at != record) return true;
  records.erase(at);
  if (records.size() <= 1) {
    // The term moves off the block before the block is given back.
    if (records.empty()) {
      if (!term.Delete()) {
        shell::LogExtended(app, shell::kExtDeleteTermFailed);
        return false;
      }
    } else if (!SetDatum(app, term, OneRecordDatum(records.front()))) {
      return false;
    }
    FreeListBlock(app, occ, datum, header.capacity);
    return true;
  }
  if (!StoreList(app, occ, term, datum, header, records)) {
    shell::LogExtended(app, shell::kExtOccRemoveFailed);
    return false;
  }
  return true;
}

}  // namespace lexora::engine
