/*
 * Evaluates a value with wildcards against the term index. The parsed form decides the path: a
 * known beginning lets TakeAdjacent read one run of neighbouring entries, while a form without one
 * makes TakeAll test the whole index. Both filter by the clause's field, unite the matching
 * entries' records into ev.result and report progress. For kNotContains the complement is taken
 * after the walk.
 */
#include <string>

#include "engine/database_state.h"
#include "engine/term_index.h"
#include "search/evaluation.h"
#include "search/query_key.h"
#include "search/search_messages.h"
#include "search/sound_code.h"
#include "search/wildcard.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

using engine::TermKey;

bool BeginsWith(std::string_view value, std::string_view head) {
  return value.substr(0, head.size()) == head;
}
bool EndsWith(std::string_view value, std::string_view tail) {
  // The size test must come first: with a tail longer than the value the unsigned subtraction
  // would wrap and substr would throw.
  return value.size() >= tail.size() &&
         value.substr(value.size() - tail.size()) == tail;
}

// The folded value of a stem or suffix as a value of the clause's kind.
bool PartKey(Evaluation& ev, const std::string& part, std::string* value) {
  TermKey key;
  // The field id is 0 because only the value of the key is used.
  if (!ValueToKey(ev.app, part, ev.kind(), 0, &key)) return false;
  *value = key.value;
  return true;
}

// From the entry `find` leads to, takes consecutive entries while `more`
// holds for them, those for which `take` holds.
template <typename More, typename Take>
void TakeAdjacent(Evaluation& ev, TermKey find, bool hit_terms, More more,
                  Take take) {
  uint32_t datum = 0;
  int result = engine::FindTerm(ev.app, ev.db.term_index, ev.kind(), &find,
                                &datum, engine::TermCompare::kValueOnly);
  // A stem is seldom a whole term, so not finding it is no failure; `more` decides whether the
  // entry reached still belongs to the run.
  if (result == engine::kTermNotFound) result = engine::kTermOk;
  SearchProgress progress(ev.app, ev.db);
  while (result == engine::kTermOk && more(find)) {
    // TakeEntry stands last so that lists are read only for entries that pass both tests.
    if (OfClauseField(ev, find) && take(find) &&
        TakeEntry(ev, find, datum, hit_terms) < 0) {
      break;
    }
    if (!progress.StepEntry(find, ev.kind())) break;
    result =
        engine::NextTerm(ev.app, ev.db.term_index, ev.kind(), &find, &datum);
  }
}

// Walks the whole index, taking the entries for which `take` holds; a stop
// keeps what was taken.
template <typename Take>
void TakeAll(Evaluation& ev, bool hit_terms, Take take) {
  SearchProgress progress(ev.app, ev.db);
  TermKey entry;
  uint32_t datum = 0;
  int result =
      engine::FirstTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum);
  while (result == engine::kTermOk) {
    if (OfClauseField(ev, entry) && take(entry) &&
        TakeEntry(ev, entry, datum, hit_terms) < 0) {
      break;
    }
    if (!progress.StepEntry(entry, ev.kind())) break;
    result =
        engine::NextTerm(ev.app, ev.db.term_index, ev.kind(), &entry, &datum);
  }
}

}  // namespace

void EvaluateWildcard(Evaluation& ev) {
  std::optional<Wildcard> w =
      ParseWildcard(ev.value, ev.app.settings.record_char, ev.app.word_chars);
  if (!w) {
    ShowSearchMessage(ev.app, kMsgImproperSearch, ev.value);
    return;
  }
  bool hit_terms = ev.clause.op == SearchOp::kContains;
  std::string stem, suffix;
  // kAny has no stem to convert; every other form needs one, and a failure leaves the result
  // empty.
  if (w->form != WildcardForm::kAny && !PartKey(ev, w->stem, &stem)) {
    return;
  }
  if (w->form == WildcardForm::kBeginsEnds &&
      !PartKey(ev, w->suffix, &suffix)) {
    return;
  }
  auto begins = [&](const TermKey& e) { return BeginsWith(e.value, stem); };
  auto any = [](const TermKey&) { return true; };
  switch (w->form) {
    case WildcardForm::kAny:
      // Without a field every record matches and no walk is needed. With one, only records having
      // an entry in that field do, which the index must tell.
      if (ev.restricted()) {
        TakeAll(ev, hit_terms, any);
      } else {
        ev.result = AllRecords(ev.db);
      }
      break;
    case WildcardForm::kBeginsWith:
      // Values with a common beginning lie together in the index: for the stem "cat" the run may
      // hold "cat", "cats" and "cattle", and "cause" ends it.
      TakeAdjacent(ev, TermKey{stem, 0}, hit_terms, begins, any);
      break;
    case WildcardForm::kBeginsEnds:
      TakeAdjacent(ev, TermKey{stem, 0}, hit_terms, begins,
                   [&](const TermKey& e) { return EndsWith(e.value, suffix); });
      break;
    case WildcardForm::kContains:
      // The stem may stand anywhere in a value, so the order of the index cannot narrow the walk.
      TakeAll(ev, hit_terms, [&](const TermKey& e) {
        return e.value.find(stem) != std::string::npos;
      });
      break;
    case WildcardForm::kEndsWith:
      // Here the stem is the part the value must end with.
      TakeAll(ev, hit_terms,
              [&](const TermKey& e) { return EndsWith(e.value, stem); });
      break;
    case WildcardForm::kSoundsLike: {
      uint16_t code = SoundCode(stem);
      char first = stem[0];
      // The sound code does not follow the index order, so the walk covers all values with the
      // stem's first character and compares codes within that run.
      TakeAdjacent(
          ev, TermKey{std::string(1, first), ev.field_id()}, hit_terms,
          [&](const TermKey& e) {
            return !e.value.empty() && e.value[0] == first;
          },
          [&](const TermKey& e) { return SoundCode(e.value) == code; });
      break;
    }
  }
  if (ev.clause.op == SearchOp::kNotContains) {
    ev.result = Complement(AllRecords(ev.db), ev.result);
  }
}

}  // namespace lexora::search
