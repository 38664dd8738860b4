/*
 * Turns the two bounds of a range into index keys and takes the values between them, both ends
 * included, complementing the result for kNotContains.
 */
#include <utility>

#include "engine/database_state.h"
#include "engine/stopwords.h"
#include "search/evaluation.h"
#include "search/query_key.h"
#include "search/range_bounds.h"
#include "search/search_messages.h"
#include "search/value_interval.h"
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
  // A failing low bound skips the high one, so at most one stopword message appears. The result
  // then stays empty, for kNotContains too, as the complement is not reached.
  if (!BoundKey(ev, bounds.low, &low) || !BoundKey(ev, bounds.high, &high)) {
    return;
  }
  // Bounds may come in either order: 20 and 10 are swapped to run from 10 to 20.
  if (CompareInValueOrder(ev.kind(), low.value, high.value) > 0) {
    std::swap(low, high);
  }
  ValueInterval interval{IntervalEnd{low.value, false},
                         IntervalEnd{high.value, false}};
  TakeInterval(ev, interval, ev.clause.op == SearchOp::kContains);
  if (ev.clause.op == SearchOp::kNotContains) {
    ev.result = Complement(AllRecords(ev.db), ev.result);
  }
}

}  // namespace lexora::search
