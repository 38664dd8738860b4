/*
 * Lists the terms of a search or of the record on display and narrows the hit list to records
 * matching the chosen ones. ReportHitsCommand turns a key set into lines, runs the dialog on them
 * and passes the selected lines, joined into one search command, to NarrowByTerms. That runs an
 * ordinary Find and then drops the records that were not in the list before.
 */
#include "search/list_all_hits.h"

#include <algorithm>
#include <utility>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "engine/key_set.h"
#include "engine/offset_table.h"
#include "engine/stopwords.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_settings.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_steps.h"
#include "search/record_set.h"
#include "search/run_search.h"
#include "search/synonyms.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

constexpr std::string_view kJoiner = " | ";

// A non-zero numeric first argument, or Shift held without one.
bool RecordTermsRequested(shell::AppState& app) {
  if (commands::ArgumentCount(app) == 0) {
    return commands::ShiftHeld(app);
  }
  const std::optional<std::string>& argument = commands::Argument(app, 1);
  return argument.has_value() && shell::ParseNumber(*argument) != 0;
}

}  // namespace

SearchHitsDialog::SearchHitsDialog(std::vector<std::string> lines)
    : lines_(std::move(lines)), selected_(lines_.size(), false) {
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const std::string& a, const std::string& b) {
                     return shell::CompareNoCase(a, b) < 0;
                   });
}

void SearchHitsDialog::SetSelected(size_t index, bool selected) {
  if (index >= selected_.size()) return;
  selected_[index] = selected;
  NotifyChanged();
}

std::string SearchHitsDialog::NarrowCommand() const {
  std::string command;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (!selected_[i]) continue;
    // The joiner goes in only between lines: choosing "cat" and "dog" gives "cat | dog", and
    // choosing none gives an empty command.
    if (!command.empty()) command += kJoiner;
    command += lines_[i];
  }
  return command;
}

std::vector<std::string> TermLines(shell::AppState& app, engine::KeySet& set) {
  std::vector<std::string> lines;
  records::ValueSettings settings = records::ValueSettingsOf(app);
  set.StartIteration();
  std::string_view entry;
  bool marked = false;
  while (set.Next(&entry, &marked)) {
    engine::TermKey key;
    int kind = 0;
    // Entries that do not split into a key and a kind are left out, so there may be fewer lines
    // than entries.
    if (!engine::SplitKeySetEntry(entry, &key, &kind)) continue;
    lines.push_back(records::FormatValue(
        settings, records::MakeValueKey(key.value, 0), kind));
  }
  return lines;
}

void NarrowByTerms(shell::AppState& app, engine::DatabaseState& db,
                   const records::Definitions& defs, std::string_view command,
                   RecordReader& reader) {
  if (command.empty()) return;
  engine::HitListState& hits = db.hit_list;
  // Copied before the search replaces the list, and normalised because the binary search below
  // needs ascending order.
  RecordSet before = hits.list;
  NormaliseRecords(&before, static_cast<uint32_t>(engine::kMaxTableEntries));
  uint32_t flags = app.settings.search_flags;
  // Synonyms are switched off in the shared settings for this one search and must be put back
  // straight after it.
  app.settings.search_flags &= ~(kSynonymsWider | kSynonymsRegular);
  RunSearchCommand(app, db, defs, CombineOp::kFind, command, reader);
  app.settings.search_flags = flags;
  // Kept by lookup in the ascending copy, so that a list the search left
  // alone (in an order Sort set) keeps all of its records.
  std::erase_if(hits.list, [&before](uint32_t record) {
    return !std::binary_search(before.begin(), before.end(), RecordOf(record));
  });
  // Needed after the erasing, as the list may now be shorter than the position in it.
  BringPositionInside(app, hits);
}

void NarrowByTerms(shell::AppState& app, engine::DatabaseState& db,
                   std::string_view command) {
  StoredRecordReader reader;
  NarrowByTerms(app, db, records::ActiveDefinitions(app, &db), command,
                reader);
}

void ReportHitsCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || db->hit_list.empty() || app.platform.ui == nullptr) {
    return;
  }
  engine::KeySet& terms =
      RecordTermsRequested(app) ? db->old_keys : db->hit_list.hit_terms;
  SearchHitsDialog dialog(TermLines(app, terms));
  if (!app.platform.ui->RunDialog(dialog)) return;
  std::string command = dialog.NarrowCommand();
  if (command.empty()) return;
  // The record shown is left, as by every command that moves away from it.
  if (!CommitRecord(app, *db)) return;
  NarrowByTerms(app, *db, command);
  ShowHitListRecord(app, *db);
}

}  // namespace lexora::search
