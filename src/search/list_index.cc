/*
 * Writes a text listing of every index of the active database, one line per entry with its record
 * count, field and value. ListIndexCommand settles the file name and whether to replace or append,
 * opens the output, locks the index for reading and lets WriteListing walk the indexes kind by
 * kind. The lock is released before the file is finished and the outcome reported.
 */
#include "search/list_index.h"

#include <optional>
#include <vector>

#include "commands/file_dialog.h"
#include "engine/database_state.h"
#include "engine/occurrences.h"
#include "engine/shared_locks.h"
#include "engine/term_index.h"
#include "platform/output_file.h"
#include "records/definitions.h"
#include "search/hit_list_steps.h"
#include "search/index_panel.h"
#include "search/parse_clause.h"
#include "search/search_texts.h"
#include "shell/app_state.h"
#include "shell/format.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/progress.h"
#include "shell/string_table.h"

namespace lexora::search {
namespace {

constexpr long kLinesPerStep = 50;

enum class Listing { kDone, kStopped, kWriteFailed };

// Lists every entry of every index into `output`, counting the lines.
Listing WriteListing(shell::AppState& app, engine::DatabaseState& db,
                     platform::OutputFile& output, long* lines) {
  const records::Definitions& defs = records::ActiveDefinitions(app, &db);
  engine::TermIndex& index = db.term_index;
  std::vector<uint32_t> records;
  for (int kind = 0; kind < index.index_count; ++kind) {
    engine::TermKey entry;
    uint32_t datum = 0;
    int result = engine::FirstTerm(app, index, kind, &entry, &datum);
    // Any result other than OK ends this kind, and the walk goes on with the next; a kind without
    // entries adds no lines.
    while (result == engine::kTermOk) {
      records.clear();
      // A list that cannot be read is logged there; its entry is listed
      // with the records that could be.
      engine::ReadOccurrences(app, db.occurrences, datum, &records);
      if (!output.Append(IndexListingLine(app, defs, kind, entry,
                                          static_cast<long>(records.size())))) {
        return Listing::kWriteFailed;
      }
      if (++*lines % kLinesPerStep == 0 &&
          !shell::StepProgress(app, shell::kTextSearching,
                               {IndexValueText(app, kind, entry.value)})) {
        return Listing::kStopped;
      }
      result = engine::NextTerm(app, index, kind, &entry, &datum);
    }
  }
  return Listing::kDone;
}

}  // namespace

std::string IndexListingLine(shell::AppState& app,
                             const records::Definitions& defs, int kind,
                             const engine::TermKey& entry, long records) {
  // The kind's type name stands in when the entry has no field (id 0) or its id is not among the
  // definitions, so the column is filled either way.
  std::string field(TypeName(kind));
  if (entry.field_id != 0) {
    int found = records::FieldIndexById(defs.fields, entry.field_id);
    if (found >= 0) field = defs.fields[static_cast<size_t>(found)].name;
  }
  // The count is right-aligned in 8 columns and the field padded to 31. Neither width cuts
  // anything off: a longer field name pushes the value to the right.
  return shell::FormatText(
      "%8ld %-31s %s\r\n",
      {records, field, IndexValueText(app, kind, entry.value)});
}

void ListIndexCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || app.platform.files == nullptr) return;
  std::optional<std::string> name = FirstArgument(app);
  // An empty name is treated like a missing one and brings up the file dialog; cancelling that
  // ends the command before a file is touched.
  if (!name || name->empty()) {
    name = commands::ChooseFile(
        app, commands::FileDialogModel::Kind::kSave, kTextListIndexTitle,
        std::string(shell::LoadString(kTextTextFilesFilter).value_or("")),
        "txt");
    if (!name) return;
  }
  // The name is kept as given: file names differ in case here.
  std::string path = shell::UserFilePath(app, *name);
  platform::OutputMode mode = platform::OutputMode::kReplace;
  // The question is asked only when the file already has contents. Any answer but append or
  // overwrite leaves the file alone.
  if (platform::OutputHasContents(*app.platform.files, path)) {
    uint16_t answer = shell::ShowMessage(app, shell::kFrameWindow,
                                         shell::kOverwriteAppendCancel,
                                         shell::kMsgOverwriteOrAppend, {path});
    if (answer == shell::kBtnAppend) {
      mode = platform::OutputMode::kAppend;
    } else if (answer != shell::kBtnOverwrite) {
      return;
    }
  }
  platform::OutputFile output;
  if (!output.Open(*app.platform.files, path, mode)) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return;
  }
  // The output is already open here, so a refused lock has to discard it before leaving.
  if (engine::LockIndex(app, *db, /*read_only=*/true) != shell::kBtnYes) {
    output.Discard();
    return;
  }
  long lines = 0;
  shell::BeginProgress(app, db->window);
  Listing listing = WriteListing(app, *db, output, &lines);
  shell::EndProgress(app);
  engine::UnlockIndex(app, *db, /*read_only=*/true);
  // A listing cut short by a full disk is not reported as made.
  if (listing == Listing::kWriteFailed || !output.Finish()) {
    output.Discard();
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotWrite, {path});
    return;
  }
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, kMsgTermsListed,
                     {lines, path});
}

}  // namespace lexora::search
