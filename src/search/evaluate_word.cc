/*
 * Evaluates a single word or value: it becomes an index key, and the operator selects the entries
 * equal to it, before it or after it. The walks share one notion of equality, the whole key when
 * the clause names a field and the value alone otherwise. The whole-field operators use the index
 * only to find candidates, then read those records and compare the field texts. Negated operators
 * take the complement as their last step on the result.
 */
#include "engine/database_state.h"
#include "engine/term_index.h"
#include "search/evaluation.h"
#include "search/query_key.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

using engine::TermCompare;
using engine::TermKey;

// Must agree with FindMode: a walk that searched by one rule and compared by the other would start
// or stop at the wrong entries.
int Compare(const Evaluation& ev, const TermKey& a, const TermKey& b) {
  return ev.restricted() ? engine::CompareKeys(a, b)
                         : engine::CompareValues(a, b);
}

TermCompare FindMode(const Evaluation& ev) {
  return ev.restricted() ? TermCompare::kWholeKey : TermCompare::kValueOnly;
}

// "<" and "<=": from the first entry on, while entries sort before the key
// (or equal it).
void TakeBefore(Evaluation& ev, const TermKey& key, bool or_equal) {
  SearchProgress progress(ev.app, ev.db);
  TermKey entry;
  uint32_t datum = 0;
  int result =
      engine::FirstTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum);
  while (result == engine::kTermOk) {
    int order = Compare(ev, entry, key);
    // At an entry equal to the key `order` is 0: "<" stops there, while "<=" takes it and stops at
    // the first greater one.
    if (or_equal ? order > 0 : order >= 0) break;
    if (OfClauseField(ev, entry) && TakeEntry(ev, entry, datum, true) < 0) {
      break;
    }
    if (!progress.StepEntry(entry, ev.kind())) break;
    result =
        engine::NextTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum);
  }
}

// ">" and ">=": from the key on to the end of the index; ">" first passes
// over the entries equal to the key.
void TakeAfter(Evaluation& ev, const TermKey& key, bool or_equal) {
  SearchProgress progress(ev.app, ev.db);
  TermKey entry = key;
  uint32_t datum = 0;
  int result = engine::FindTerm(ev.app, ev.db.term_index, ev.kind(), &entry,
                                &datum, FindMode(ev));
  // The key itself may be missing; the walk then starts from the entry FindTerm leaves.
  if (result == engine::kTermNotFound) result = engine::kTermOk;
  if (!or_equal) {
    // Several entries can equal the key when no field is named, one for each field holding the
    // value, so this is a loop and not a single step.
    while (result == engine::kTermOk && Compare(ev, entry, key) == 0) {
      result =
          engine::NextTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum);
    }
  }
  while (result == engine::kTermOk) {
    if (OfClauseField(ev, entry) && TakeEntry(ev, entry, datum, true) < 0) {
      break;
    }
    if (!progress.StepEntry(entry, ev.kind())) break;
    result =
        engine::NextTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum);
  }
}

}  // namespace

bool TakeEqual(Evaluation& ev, const TermKey& key, bool hit_terms) {
  TermKey entry{key.value, ev.restricted() ? key.field_id : uint16_t{0}};
  uint32_t datum = 0;
  int result = engine::FindTerm(ev.app, ev.db.term_index, ev.kind(), &entry,
                                &datum, FindMode(ev));
  // Unlike in TakeAfter, a missing key ends the matter: only an exact find counts.
  if (result != engine::kTermOk) return false;
  if (ev.restricted()) {
    TakeEntry(ev, entry, datum, hit_terms);
    return true;
  }
  while (result == engine::kTermOk && engine::CompareValues(entry, key) == 0) {
    if (TakeEntry(ev, entry, datum, hit_terms) <= 0) break;
    result =
        engine::NextTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum);
  }
  return true;
}

bool HasWholeField(const Evaluation& ev, const std::vector<FieldText>& fields,
                   const std::string& value) {
  for (const FieldText& field : fields) {
    // Other fields are passed over, so that the same text elsewhere in the record does not count.
    if (ev.restricted() && field.id != ev.field_id()) continue;
    if (shell::EqualsNoCase(field.text, value)) return true;
  }
  return false;
}

void KeepWholeMatches(Evaluation& ev, const std::string& value) {
  // The scan's line appears at records 100, 200 and so on, and shorter scans show none.
  KeepReadRecords(ev, 100, [&](const std::vector<FieldText>& fields) {
    return HasWholeField(ev, fields, value);
  });
}

void EvaluateWord(Evaluation& ev) {
  std::string value = ExpandSearchKeyword(ev.app, ev.value);
  TermKey key;
  // A value that gives no key leaves the result empty for negated operators too, since their
  // complement is never reached.
  if (!ValueToKey(ev.app, value, ev.kind(), ev.field_id(), &key)) return;
  switch (ev.clause.op) {
    case SearchOp::kContains:
      TakeEqual(ev, key, true);
      break;
    case SearchOp::kNotContains:
      // No hit terms are added, because the records finally listed are those without the value.
      TakeEqual(ev, key, false);
      ev.result = Complement(AllRecords(ev.db), ev.result);
      break;
    case SearchOp::kBefore:
    case SearchOp::kBeforeOrEqual:
      TakeBefore(ev, key, ev.clause.op == SearchOp::kBeforeOrEqual);
      break;
    case SearchOp::kAfter:
    case SearchOp::kAfterOrEqual:
      TakeAfter(ev, key, ev.clause.op == SearchOp::kAfterOrEqual);
      break;
    case SearchOp::kWhole:
    case SearchOp::kNotWhole:
      TakeEqual(ev, key, false);
      // An entry tells only that the value occurs in a record; whether it fills the field shows
      // only in the text read here.
      KeepWholeMatches(ev, value);
      if (ev.clause.op == SearchOp::kNotWhole) {
        ev.result = Complement(AllRecords(ev.db), ev.result);
      } else if (!ev.result.empty()) {
        // The term was held back in TakeEqual until it is known that some record passed the
        // whole-field test.
        AddHitTerm(ev, key.value);
      }
      break;
  }
}

}  // namespace lexora::search
