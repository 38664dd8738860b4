/*
 * Walks the term index over an interval of values and hands the entries of the clause's field to
 * TakeEntry. The interval is split into stretches, walked one after another with a single progress
 * object. The first stretch that fails or is stopped ends the whole walk, and what was taken
 * before stays taken.
 */
#include "engine/database_state.h"
#include "engine/term_index.h"
#include "search/evaluation.h"
#include "search/value_interval.h"

namespace lexora::search {
namespace {

using engine::TermKey;

bool Beyond(const TermKey& entry, const std::optional<IntervalEnd>& high) {
  // Without a high end nothing is beyond. With high 20, an entry of 20 is beyond only if the end
  // is open.
  if (!high) return false;
  int order = engine::CompareValues(entry, engine::KeyView(high->value, 0));
  return order > 0 || (order == 0 && high->open);
}

// Walks one stretch in key order. False when the walk of the whole
// interval is to end: a Stop, an unreadable list, an index error.
bool TakeStretch(Evaluation& ev, const ValueInterval& stretch, bool hit_terms,
                 SearchProgress& progress) {
  engine::TermIndex& index = ev.db.term_index;
  TermKey entry;
  uint32_t datum = 0;
  int result;
  if (stretch.low) {
    entry = TermKey{stretch.low->value, 0};
    result = engine::FindTerm(ev.app, index, ev.kind(), &entry, &datum,
                              engine::TermCompare::kValueOnly);
    // A low value missing from the index is no error: the walk starts at the entry the lookup
    // left.
    if (result == engine::kTermNotFound) result = engine::kTermOk;
    // An open low end passes over every entry equal in value, whatever the rest of its key.
    while (stretch.low->open && result == engine::kTermOk &&
           engine::CompareValues(entry,
                                 engine::KeyView(stretch.low->value, 0)) == 0) {
      result = engine::NextTerm(ev.app, index, ev.kind(), &entry, &datum);
    }
  } else {
    result = engine::FirstTerm(ev.app, index, ev.kind(), &entry, &datum);
  }
  while (result == engine::kTermOk && !Beyond(entry, stretch.high)) {
    if (OfClauseField(ev, entry) &&
        TakeEntry(ev, entry, datum, hit_terms) < 0) {
      return false;
    }
    // Entries of other fields count as progress too.
    if (!progress.StepEntry(entry, ev.kind())) return false;
    result = engine::NextTerm(ev.app, index, ev.kind(), &entry, &datum);
  }
  // Ok here means the high end was passed; either way the next stretch may follow.
  return result == engine::kTermOk || result == engine::kTermEnd;
}

}  // namespace

void TakeInterval(Evaluation& ev, const ValueInterval& interval,
                  bool hit_terms) {
  SearchProgress progress(ev.app, ev.db);
  for (const ValueInterval& stretch : KeyStretches(ev.kind(), interval)) {
    if (!TakeStretch(ev, stretch, hit_terms, progress)) return;
  }
}

}  // namespace lexora::search
