/*
 * Evaluates a range by walking the term index from the lower bound's key until an entry's value
 * passes the upper one, uniting the records of the entries in the clause's field into ev.result.
 * Both keys must exist before the walk starts, and the complement for kNotContains comes last.
 */
#include <utility>

#include "engine/database_state.h"
#include "engine/stopwords.h"
#include "engine/term_index.h"
#include "search/evaluation.h"
#include "search/query_key.h"
#include "search/range_bounds.h"
#include "search/search_messages.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

// The key of one bound; false, after message 422 for a stopword, when the
// range gives an empty result.
bool BoundKey(Evaluation& ev, const std::string& bound, engine::TermKey* key) {
  std::string value = ExpandSearchKeyword(ev.app, bound);
  if (!ValueToKey(ev.app, value, ev.kind(), ev.field_id(), key)) return false;
  if (ev.kind() == engine::kKindWord && engine::IsStopword(ev.db, *key)) {
    ShowSearchMessage(ev.app, kMsgStopword, bound);
    return false;
  }
  return true;
}

}  // namespace

void EvaluateRange(Evaluation& ev) {
  RangeBounds bounds;
  if (!ParseRangeBounds(ev.app, ev.value, &bounds)) return;
  engine::TermKey low, high;
  // Leaving here skips the complement below as well, so even kNotContains ends with an empty
  // result.
  if (!BoundKey(ev, bounds.low, &low) || !BoundKey(ev, bounds.high, &high)) {
    return;
  }
  // Bounds given as "m" to "c" are walked from "c" to "m"; unswapped, the first entry would
  // already lie past the end.
  if (engine::CompareKeys(low, high) > 0) std::swap(low, high);

  bool hit_terms = ev.clause.op == SearchOp::kContains;
  SearchProgress progress(ev.app, ev.db);
  engine::TermKey entry = low;
  uint32_t datum = 0;
  int result =
      engine::FindTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum,
                       ev.restricted() ? engine::TermCompare::kWholeKey
                                       : engine::TermCompare::kValueOnly);
  // The lower bound need not be in the index itself; the walk goes on from the entry that FindTerm
  // leaves.
  if (result == engine::kTermNotFound) result = engine::kTermOk;
  while (result == engine::kTermOk && engine::CompareValues(entry, high) <= 0) {
    if (OfClauseField(ev, entry) &&
        TakeEntry(ev, entry, datum, hit_terms) < 0) {
      break;
    }
    if (!progress.StepEntry(entry, ev.kind())) break;
    result =
        engine::NextTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum);
  }
  if (ev.clause.op == SearchOp::kNotContains) {
    ev.result = Complement(AllRecords(ev.db), ev.result);
  }
}

}  // namespace lexora::search
