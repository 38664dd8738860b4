#ifndef LEXORA_SEARCH_EVALUATION_H_
#define LEXORA_SEARCH_EVALUATION_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/term_key.h"
#include "search/clause.h"
#include "search/record_reader.h"
#include "search/record_set.h"
#include "search/value_interval.h"
#include "shell/format.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// One value of a clause being evaluated into its result R.
struct Evaluation {
  shell::AppState& app;
  engine::DatabaseState& db;
  RecordReader& reader;
  const Clause& clause;  // field, operator and kind; its value as written
  std::string value;     // the value evaluated: the clause's, or a synonym
  RecordSet result;
  std::vector<uint32_t> working;  // the records of one index entry

  int kind() const { return clause.kind; }
  uint16_t field_id() const { return clause.field_id; }
  bool restricted() const { return clause.field_id != 0; }
};

// The records that have a record number, ascending.
RecordSet AllRecords(engine::DatabaseState& db);

// Reads the records of an index entry into ev.working and unites them into
// ev.result; with `hit_term` the entry's value, with the clause's field
// restriction, joins the hit terms. The number of records read, or -1 when
// its list cannot be read.
int TakeEntry(Evaluation& ev, const engine::TermKey& entry, uint32_t datum,
              bool hit_term);
// Adds `value` with the clause's restriction and kind to the hit terms.
void AddHitTerm(Evaluation& ev, const std::string& value);

// Whether an entry of the index belongs to the clause's field, when it
// names one.
inline bool OfClauseField(const Evaluation& ev, const engine::TermKey& key) {
  return !ev.restricted() || key.field_id == ev.field_id();
}

// The progress of a long walk or scan. The dialog opens at the first step,
// unless one is open already, and closes with this object when it opened
// there, so that a short search shows none.
class SearchProgress {
 public:
  SearchProgress(shell::AppState& app, const engine::DatabaseState& db)
      : app_(app), db_(db) {}
  ~SearchProgress();
  SearchProgress(const SearchProgress&) = delete;
  SearchProgress& operator=(const SearchProgress&) = delete;

  // Shows the line; false once the person has chosen to stop.
  bool Step(unsigned message_id, shell::FormatArgs args);
  // A walk's line "Searching '%s'" for every 101st entry; false on Stop.
  bool StepEntry(const engine::TermKey& entry, int kind);
  // A scan's line "Processing %ld of %ld" for record `done` (from 1) of
  // `total`, every `interval` records; false on Stop.
  bool StepRecord(size_t done, size_t total, size_t interval);

 private:
  shell::AppState& app_;
  const engine::DatabaseState& db_;
  bool opened_ = false;
  bool started_ = false;
  size_t entries_ = 0;
};

// Calls `take` (entry, datum) with the entries equal to `key`: with a field
// restriction the one entry of the whole key, without one every entry of
// the value, one per field, until `take` says it took no records (0) or
// could not read them (-1). False when the value is not in the index.
bool ForEachEqualEntry(
    Evaluation& ev, const engine::TermKey& key,
    const std::function<int(const engine::TermKey&, uint32_t)>& take);
// ForEachEqualEntry with TakeEntry.
bool TakeEqual(Evaluation& ev, const engine::TermKey& key, bool hit_terms);

// Takes the entries (of the clause's field) whose values lie in `interval`,
// walking, each in key order, the stretches of the index that hold them,
// the stretch of the lower values first. A Stop, or a list or page that
// cannot be read, ends the walk with what it took.
void TakeInterval(Evaluation& ev, const ValueInterval& interval,
                  bool hit_terms);

// The positions in `records` in the order a scan reads them: the reader's
// cheapest order, the record order among equals.
std::vector<size_t> ScanOrder(Evaluation& ev, const RecordSet& records);

// The fields of the clause's field when it names one, else of `kind`
// (every field when negative).
inline FieldChoice ChoiceOf(const Evaluation& ev, int kind) {
  return FieldChoice{ev.field_id(), ev.restricted() ? -1 : kind};
}

// Reads each record of ev.result, only the fields of `choice`, and keeps
// those for which `keep` holds of them, showing the scan's line every
// `interval` records; a stop empties the result. The records are read in
// ScanOrder; the result keeps its own.
template <typename Keep>
void KeepReadRecords(Evaluation& ev, size_t interval, const FieldChoice& choice,
                     Keep keep) {
  SearchProgress progress(ev.app, ev.db);
  std::vector<FieldText> fields;
  std::vector<size_t> order = ScanOrder(ev, ev.result);
  std::vector<bool> kept(order.size(), false);
  for (size_t i = 0; i < order.size(); ++i) {
    if (!progress.StepRecord(i + 1, order.size(), interval)) {
      ev.result.clear();
      return;
    }
    uint32_t record = ev.result[order[i]];
    if (ev.reader.Read(ev.app, ev.db, record, choice, &fields) &&
        keep(fields)) {
      kept[order[i]] = true;
    }
  }
  size_t out = 0;
  for (size_t i = 0; i < ev.result.size(); ++i) {
    if (kept[i]) ev.result[out++] = ev.result[i];
  }
  ev.result.resize(out);
}

// Keeps the records of ev.result that have a field whose whole text equals
// `value` regardless of case: the clause's field, or any field. Stopping
// the scan empties the result.
void KeepWholeMatches(Evaluation& ev, const std::string& value);

// Whether `value` is the whole text of one of the fields (of the clause's
// field, when it names one).
bool HasWholeField(const Evaluation& ev, const std::vector<FieldText>& fields,
                   const std::string& value);

// The class evaluators: each leaves R in ev.result.
void EvaluateWord(Evaluation& ev);
void EvaluateRange(Evaluation& ev);
void EvaluateWildcard(Evaluation& ev);
void EvaluateEmpty(Evaluation& ev);
void EvaluatePhrase(Evaluation& ev);
void EvaluateProximity(Evaluation& ev, ValueClass value_class);

// Evaluates one value of a clause by its class, after the checks of its
// combination: the result, possibly empty.
RecordSet EvaluateValue(shell::AppState& app, engine::DatabaseState& db,
                        RecordReader& reader, const Clause& clause,
                        const std::string& value);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_EVALUATION_H_
