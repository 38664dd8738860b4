#include "search/run_search.h"

#include <string>
#include <vector>

#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/packed_records.h"
#include "engine/shared_locks.h"
#include "search/cut_clauses.h"
#include "search/evaluation.h"
#include "search/parse_clause.h"
#include "search/record_set.h"
#include "search/synonyms.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

// The hit list while a value is evaluated: its records packed, and the ones
// a Narrow marked for an earlier synonym, packed apart, since the packed
// form has no room for marks.
struct PackedHitList {
  std::vector<uint8_t> records;
  std::vector<uint8_t> marked;
  size_t count = 0;
};

// Packs *h and empties it.
PackedHitList PackAndEmpty(RecordSet* h) {
  PackedHitList packed;
  RecordSet marked;
  for (uint32_t& element : *h) {
    if (IsMarked(element)) {
      element = RecordOf(element);
      marked.push_back(element);
    }
  }
  engine::PackRecords(*h, &packed.records);
  engine::PackRecords(marked, &packed.marked);
  packed.count = h->size();
  RecordSet().swap(*h);
  return packed;
}

RecordSet Unpack(const PackedHitList& packed) {
  RecordSet h, marked;
  // Only what Pack wrote is read back; it always decodes.
  engine::UnpackRecords(packed.records, packed.count, &h);
  engine::UnpackRecords(packed.marked, packed.count, &marked);
  MarkFound(&h, marked);
  return h;
}

}  // namespace

void EvaluateClause(shell::AppState& app, engine::DatabaseState& db,
                    CombineOp op, const Clause& clause, RecordReader& reader) {
  engine::HitListState& hits = db.hit_list;
  if (op == CombineOp::kFind) {
    hits.list.clear();
    hits.position = 0;
    hits.flags = 0;
    hits.hit_terms.Clear();
  }
  for (const std::string& value : ClauseValues(app, clause.value)) {
    PackedHitList saved = PackAndEmpty(&hits.list);
    RecordSet r = EvaluateValue(app, db, reader, clause, value);
    hits.list = Unpack(saved);
    switch (op) {
      case CombineOp::kFind:
      case CombineOp::kWiden:
        UniteInto(&hits.list, r);
        break;
      case CombineOp::kNarrow:
        MarkFound(&hits.list, r);
        break;
      case CombineOp::kExclude:
        MarkFound(&hits.list, r);
        DropMarked(&hits.list);
        break;
    }
  }
  if (op == CombineOp::kNarrow) KeepMarked(&hits.list);
}

void RunSearchCommand(shell::AppState& app, engine::DatabaseState& db,
                      const records::Definitions& defs, CombineOp initial,
                      std::string_view command, RecordReader& reader) {
  std::vector<ClauseText> clauses;
  if (!CutIntoClauses(command, initial, &clauses)) return;
  // Shared, the index files are open only for the length of the command.
  if (engine::LockIndex(app, db, /*read_only=*/true) != shell::kBtnYes) return;
  engine::HitListState& hits = db.hit_list;
  // Clauses combine with the list in record-number order.
  NormaliseRecords(&hits.list, static_cast<uint32_t>(engine::kMaxTableEntries));
  hits.flags &= ~engine::kHitListSorted;
  for (const ClauseText& text : clauses) {
    Clause clause;
    if (!ParseClause(app, defs, text.text, &clause)) continue;
    EvaluateClause(app, db, text.op, clause, reader);
  }
  engine::UnlockIndex(app, db, /*read_only=*/true);
}

void RunSearchCommand(shell::AppState& app, engine::DatabaseState& db,
                      CombineOp initial, std::string_view command) {
  StoredRecordReader reader;
  RunSearchCommand(app, db, records::ActiveDefinitions(app, &db), initial,
                   command, reader);
}

}  // namespace lexora::search
