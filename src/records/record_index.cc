/*
 * Keeps the term index matching a record's keys by turning the current record into a set of
 * key-set entries and writing those to the term index and occurrence lists. db.old_keys carries
 * the state between calls: it stands for the keys the index already has for the record.
 * BuildOldKeys must fill it before the record is edited or deleted, because UpdateRecordIndex
 * compares against it and UnindexRecord works from it alone. IndexRecord neither reads nor changes
 * it.
 */
#include "records/record_index.h"

#include <string_view>
#include <utility>

#include "engine/database_state.h"
#include "engine/indexed_term.h"
#include "engine/key_set.h"
#include "engine/stopwords.h"
#include "engine/term_key.h"
#include "records/record_terms.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::records {
namespace {

enum class Change { kAdd, kRemove };

// One key-set entry into or out of the index for `number`; the key is a
// view of the entry's own bytes, so that no entry allocates.
bool ApplyEntry(shell::AppState& app, engine::DatabaseState& db,
                std::string_view entry, uint32_t number, Change change) {
  engine::KeyView key;
  int kind = 0;
  // An entry that does not split counts as a failure, so the caller's final report covers it too.
  if (!engine::SplitKeySetEntry(entry, &key, &kind)) return false;
  if (change == Change::kAdd) {
    return engine::AddTermRecord(app, db.term_index, db.occurrences, kind, key,
                                 number);
  }
  return engine::RemoveTermRecord(app, db.term_index, db.occurrences, kind, key,
                                  number);
}

engine::KeySet CurrentTerms(shell::AppState& app,
                            const engine::DatabaseState& db) {
  engine::KeySet set = engine::NewTermKeySet(app);
  BuildRecordTerms(app, db, set);
  return set;
}

bool Report(shell::AppState& app, const engine::DatabaseState& db, bool ok,
            unsigned message) {
  if (!ok) shell::ShowMessage(app, db.window, shell::kBtnOk, message);
  return ok;
}

}  // namespace

bool IndexRecord(shell::AppState& app, engine::DatabaseState& db,
                 uint32_t number) {
  engine::KeySet terms = engine::NewTermKeySet(app);
  return IndexRecord(app, db, number, terms);
}

bool IndexRecord(shell::AppState& app, engine::DatabaseState& db,
                 uint32_t number, engine::KeySet& terms) {
  // BuildRecordTerms only adds, so keys left from the previous record would otherwise be indexed
  // under this number.
  engine::ClearTermKeySet(app, terms);
  BuildRecordTerms(app, db, terms);
  const bool ok = engine::AddRecordToTerms(app, db.term_index, db.occurrences,
                                           terms, number);
  return Report(app, db, ok, shell::kMsgCannotIndex);
}

bool UnindexRecord(shell::AppState& app, engine::DatabaseState& db,
                   uint32_t number) {
  bool ok = true;
  std::string_view entry;
  db.old_keys.StartIteration();
  while (db.old_keys.Next(&entry, nullptr)) {
    // The call stands left of && so that it still runs once ok is false; the other way round, the
    // first failure would skip the remaining keys.
    ok = ApplyEntry(app, db, entry, number, Change::kRemove) && ok;
  }
  return Report(app, db, ok, shell::kMsgCannotUnindex);
}

bool UpdateRecordIndex(shell::AppState& app, engine::DatabaseState& db,
                       uint32_t number) {
  engine::KeySet terms = CurrentTerms(app, db);
  bool ok = true;
  std::string_view entry;
  terms.StartIteration();
  while (terms.Next(&entry, nullptr)) {
    // With old keys {a, b} and new keys {b, c}, b is found and marked, so nothing is written for
    // it; c is added here, and the loop below removes a, which stayed unmarked.
    if (db.old_keys.MarkKey(entry)) continue;
    ok = ApplyEntry(app, db, entry, number, Change::kAdd) && ok;
  }
  bool marked = false;
  db.old_keys.StartIteration();
  while (db.old_keys.Next(&entry, &marked)) {
    if (marked) continue;
    ok = ApplyEntry(app, db, entry, number, Change::kRemove) && ok;
  }
  // Marks left in the old set would hide keys from a second update of the
  // same showing; the new set is what the index now holds.
  db.old_keys = std::move(terms);
  return Report(app, db, ok, shell::kMsgCannotIndex);
}

void BuildOldKeys(shell::AppState& app, engine::DatabaseState& db) {
  db.old_keys = CurrentTerms(app, db);
}

}  // namespace lexora::records
