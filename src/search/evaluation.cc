/*
 * Sends one value of a clause to the evaluator of its class and supplies what the evaluators
 * share. An Evaluation carries the clause in and gathers the result, while TakeEntry, ScanOrder
 * and SearchProgress serve the index walks and record scans that fill or thin it. The result
 * starts empty, so an evaluator that returns early can simply leave it so.
 */
#include "search/evaluation.h"

#include <algorithm>
#include <utility>

#include "engine/database_state.h"
#include "engine/occurrences.h"
#include "engine/offset_table.h"
#include "engine/stopwords.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_settings.h"
#include "search/query_key.h"
#include "search/value_class.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/progress.h"

namespace lexora::search {
namespace {

constexpr size_t kEntriesPerStep = 101;

}  // namespace

RecordSet AllRecords(engine::DatabaseState& db) {
  return engine::ListRecords(db.offsets);
}

int TakeEntry(Evaluation& ev, const engine::TermKey& entry, uint32_t datum,
              bool hit_term) {
  if (!engine::ReadOccurrences(ev.app, ev.db.occurrences, datum, &ev.working)) {
    return -1;
  }
  // A damaged list may hold anything; only record numbers take part, so
  // that no number can carry the set operations' mark.
  NormaliseRecords(&ev.working,
                   static_cast<uint32_t>(engine::kMaxTableEntries));
  UniteInto(&ev.result, ev.working);
  if (hit_term) AddHitTerm(ev, entry.value);
  // Counted after the clean-up, so a list without a usable record number returns 0, which ends the
  // walk in ForEachEqualEntry.
  return static_cast<int>(ev.working.size());
}

std::vector<size_t> ScanOrder(Evaluation& ev, const RecordSet& records) {
  std::vector<std::pair<int64_t, size_t>> keyed;
  keyed.reserve(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    keyed.emplace_back(ev.reader.ReadOrder(ev.db, records[i]), i);
  }
  // Pairs sort by key, then by position: read orders 30, 10, 10 give the positions 1, 2, 0.
  std::sort(keyed.begin(), keyed.end());
  std::vector<size_t> order;
  order.reserve(keyed.size());
  for (const auto& [key, i] : keyed) order.push_back(i);
  return order;
}

void AddHitTerm(Evaluation& ev, const std::string& value) {
  ev.db.hit_list.hit_terms.Add(
      ev.app,
      engine::KeySetEntry(engine::TermKey{value, ev.field_id()}, ev.kind()));
}

SearchProgress::~SearchProgress() {
  if (opened_) shell::EndProgress(app_);
}

bool SearchProgress::Step(unsigned message_id, shell::FormatArgs args) {
  if (!started_) {
    started_ = true;
    // Remembers whether this object opens the dialog, as the destructor must leave open one that
    // was there before.
    opened_ = app_.progress.dialog == nullptr;
    if (opened_) {
      shell::BeginProgress(app_, db_.window != shell::kNoWindow
                                     ? db_.window
                                     : shell::kFrameWindow);
    }
  }
  return shell::StepProgress(app_, message_id, args);
}

bool SearchProgress::StepEntry(const engine::TermKey& entry, int kind) {
  // The first report comes at the 101st entry, so a shorter walk opens no dialog.
  if (++entries_ % kEntriesPerStep != 0) return true;
  records::ValueKey key = records::MakeValueKey(entry.value, 0);
  std::string shown =
      records::FormatValue(records::ValueSettingsOf(app_), key, kind);
  return Step(shell::kTextSearching, {shown});
}

bool SearchProgress::StepRecord(size_t done, size_t total, size_t interval) {
  // With an interval of 100, record 99 passes without a step and record 100 shows the line.
  if (interval > 1 && done % interval != 0) return true;
  return Step(shell::kTextProcessing,
              {static_cast<long>(done), static_cast<long>(total)});
}

RecordSet EvaluateValue(shell::AppState& app, engine::DatabaseState& db,
                        RecordReader& reader, const Clause& clause,
                        const std::string& value) {
  Evaluation ev{app, db, reader, clause, value, {}, {}};
  ValueClass value_class = ClassifyValue(value);
  // A rejected combination reaches no evaluator and gives an empty set.
  if (!CheckCombination(app, clause, value, value_class)) return {};
  switch (value_class) {
    case ValueClass::kWord:
      EvaluateWord(ev);
      break;
    case ValueClass::kRange:
      EvaluateRange(ev);
      break;
    case ValueClass::kWildcard:
      EvaluateWildcard(ev);
      break;
    case ValueClass::kEmpty:
      EvaluateEmpty(ev);
      break;
    case ValueClass::kPhrase:
      EvaluatePhrase(ev);
      break;
    case ValueClass::kNear:
    case ValueClass::kSameSentence:
    case ValueClass::kWithinWords:
      EvaluateProximity(ev, value_class);
      break;
    case ValueClass::kUnrecognisedBracket:
      break;
  }
  // The result is a member of a local, so without the move it would be copied.
  return std::move(ev.result);
}

}  // namespace lexora::search
