/*
 * Evaluates single values through the term index, and holds the equal-value walk and the
 * whole-field test. EvaluateWord turns the value into a key, then walks the equal entries, takes
 * an open-ended interval, or for whole matches narrows the index's candidates by reading their
 * text. The two negated operators complement what was found.
 */
#include <functional>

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

TermCompare FindMode(const Evaluation& ev) {
  return ev.restricted() ? TermCompare::kWholeKey : TermCompare::kValueOnly;
}

// "<", "<=", ">" and ">=": every value on one side of the key's.
ValueInterval BeyondKey(SearchOp op, const TermKey& key) {
  ValueInterval interval;
  // The second member excludes the key's own value, so it is set for the strict operators; the
  // other end keeps its default and stays open.
  IntervalEnd end{key.value, op == SearchOp::kBefore || op == SearchOp::kAfter};
  if (op == SearchOp::kBefore || op == SearchOp::kBeforeOrEqual) {
    interval.high = end;
  } else {
    interval.low = end;
  }
  return interval;
}

}  // namespace

bool ForEachEqualEntry(
    Evaluation& ev, const TermKey& key,
    const std::function<int(const TermKey&, uint32_t)>& take) {
  // `entry` goes into the search as the key and comes out as the entry found, from which NextTerm
  // moves on.
  TermKey entry{key.value, ev.restricted() ? key.field_id : uint16_t{0}};
  uint32_t datum = 0;
  int result = engine::FindTerm(ev.app, ev.db.term_index, ev.kind(), &entry,
                                &datum, FindMode(ev));
  if (result != engine::kTermOk) return false;
  if (ev.restricted()) {
    take(entry, datum);
    return true;
  }
  // Entries of one value differ by field: a value held in fields 3 and 7 gives two calls, and the
  // next value ends the loop.
  while (result == engine::kTermOk && engine::CompareValues(entry, key) == 0) {
    if (take(entry, datum) <= 0) break;
    result =
        engine::NextTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum);
  }
  return true;
}

bool TakeEqual(Evaluation& ev, const TermKey& key, bool hit_terms) {
  return ForEachEqualEntry(ev, key, [&](const TermKey& entry, uint32_t datum) {
    return TakeEntry(ev, entry, datum, hit_terms);
  });
}

bool HasWholeField(const Evaluation& ev, const std::vector<FieldText>& fields,
                   const std::string& value) {
  for (const FieldText& field : fields) {
    if (ev.restricted() && field.id != ev.field_id()) continue;
    if (shell::EqualsNoCase(field.text, value)) return true;
  }
  return false;
}

void KeepWholeMatches(Evaluation& ev, const std::string& value) {
  KeepReadRecords(ev, 100, ChoiceOf(ev, -1),
                  [&](const std::vector<FieldText>& fields) {
                    return HasWholeField(ev, fields, value);
                  });
}

void EvaluateWord(Evaluation& ev) {
  std::string value = ExpandSearchKeyword(ev.app, ev.value);
  TermKey key;
  // Without a key the result stays empty, for the negated operators too.
  if (!ValueToKey(ev.app, value, ev.kind(), ev.field_id(), &key)) return;
  switch (ev.clause.op) {
    case SearchOp::kContains:
      TakeEqual(ev, key, true);
      break;
    case SearchOp::kNotContains:
      TakeEqual(ev, key, false);
      ev.result = Complement(AllRecords(ev.db), ev.result);
      break;
    case SearchOp::kBefore:
    case SearchOp::kBeforeOrEqual:
    case SearchOp::kAfter:
    case SearchOp::kAfterOrEqual:
      TakeInterval(ev, BeyondKey(ev.clause.op, key), true);
      break;
    case SearchOp::kWhole:
    case SearchOp::kNotWhole:
      // The index finds records with the value somewhere in a field; the reading that follows
      // drops those where it is not the whole text.
      TakeEqual(ev, key, false);
      KeepWholeMatches(ev, value);
      if (ev.clause.op == SearchOp::kNotWhole) {
        ev.result = Complement(AllRecords(ev.db), ev.result);
      } else if (!ev.result.empty()) {
        AddHitTerm(ev, key.value);
      }
      break;
  }
}

}  // namespace lexora::search
