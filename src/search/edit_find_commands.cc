/*
 * Turns the find and replace commands into requests for RunEditFind, or for MoveToNextHit in the
 * case of the next hit. Each handler first needs an active database with a current field. Find and
 * replace take text and flags from their arguments, fill gaps from the last request or a dialog,
 * and pass through Run, which stores the request and its flags in the app state. A repeat reads
 * both back and stores nothing.
 */
#include <optional>
#include <string>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "editor/field_editor.h"
#include "editor/find_dialog.h"
#include "editor/word_at_caret.h"
#include "engine/database_state.h"
#include "records/next_hit.h"
#include "records/record_changes.h"
#include "records/shown_record.h"
#include "search/edit_find.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

using editor::FindRequest;

// The active database while a field of its record is current.
engine::DatabaseState* RecordWithFields(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || records::CurrentFieldSlot(*db) == nullptr) {
    return nullptr;
  }
  return db;
}

// The flags argument at `index`, or the setting when it is absent.
uint16_t FlagsArgument(shell::AppState& app, int index) {
  const std::optional<std::string>& text = commands::Argument(app, index);
  bool had_digits = false;
  // An argument without digits counts as absent, whereas an explicit 0 is used as given.
  uint32_t flags = text ? shell::ParseNumber(*text, &had_digits) : 0;
  if (!had_digits) flags = app.settings.edit_find_flags;
  return static_cast<uint16_t>(flags);
}

// Asks with the Edit Find or Edit Replace dialog, starting from `request`;
// false on Cancel.
bool AskFind(shell::AppState& app, engine::DatabaseState& db,
             FindRequest* request) {
  // Relies on the caller having checked through RecordWithFields that a current field exists.
  std::string prefill = editor::SelectionOrWordText(
      *records::CurrentFieldSlot(db)->editor, editor::FindDialog::kMaxPrefill);
  editor::FindDialog dialog(request->replace, request->text,
                            request->replacement, request->flags, prefill);
  // The request is filled in after this test, so a cancelled dialog leaves it as it was.
  if (!app.platform.ui->RunDialog(dialog) || !dialog.ok_enabled()) {
    return false;
  }
  request->text = dialog.text();
  request->replacement = dialog.replacement();
  request->flags = dialog.flags();
  return true;
}

// Remembers the request and its options, then runs it.
void Run(shell::AppState& app, engine::DatabaseState& db, FindRequest request) {
  uint16_t last_bit = editor::kFindLastWasReplace;
  // The last-was-replace bit follows request.replace whatever the argument or dialog gave, because
  // a repeat decides by that bit.
  request.flags = static_cast<uint16_t>(
      request.replace ? request.flags | last_bit : request.flags & ~last_bit);
  // The upper bits of the setting are kept: 0x30005 with new flags 0x0002 becomes 0x30002.
  app.settings.edit_find_flags =
      (app.settings.edit_find_flags & ~0xFFFFu) | request.flags;
  app.last_find = request;
  RunEditFind(app, db, request);
}

void EditFindCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordWithFields(app);
  if (db == nullptr) return;
  FindRequest request;
  request.flags = FlagsArgument(app, 2);
  request.text = commands::Argument(app, 1).value_or("");
  // A missing or empty text opens the dialog; with a text the command runs without asking.
  if (request.text.empty()) {
    request.text = app.last_find.text;
    if (!AskFind(app, *db, &request)) return;
  }
  Run(app, *db, std::move(request));
}

void EditReplaceCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordWithFields(app);
  // A record that takes no changes is turned away before the dialog could open.
  if (db == nullptr || !records::RecordTakesChanges(app, *db)) return;
  FindRequest request;
  request.replace = true;
  request.flags = FlagsArgument(app, 3);
  request.text = commands::Argument(app, 1).value_or("");
  const std::optional<std::string>& replacement = commands::Argument(app, 2);
  // An empty replacement argument is still present, so matches are replaced by nothing without a
  // dialog; an absent one opens the dialog with the last replacement.
  if (request.text.empty() || !replacement) {
    if (request.text.empty()) request.text = app.last_find.text;
    request.replacement = replacement.value_or(app.last_find.replacement);
    if (!AskFind(app, *db, &request)) return;
  } else {
    request.replacement = *replacement;
  }
  Run(app, *db, std::move(request));
}

// A repeat goes on from the caret whatever the options say: from the start
// of the record or field it would only meet the same match again.
void EditRepeatFindCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordWithFields(app);
  if (db == nullptr || app.last_find.text.empty()) return;
  FindRequest request = app.last_find;
  request.flags = static_cast<uint16_t>(app.settings.edit_find_flags);
  // A replace repeated in a record that takes no changes becomes a find for the same text.
  request.replace = (request.flags & editor::kFindLastWasReplace) != 0 &&
                    records::RecordTakesChanges(app, *db);
  request.flags &= static_cast<uint16_t>(
      ~(editor::kFindFromRecordStart | editor::kFindFromFieldStart));
  RunEditFind(app, *db, request);
}

void EditFindNextHitCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordWithFields(app);
  if (db == nullptr) return;
  size_t caret = records::CurrentFieldSlot(*db)->editor->caret();
  if (!records::MoveToNextHit(app, *db, db->current_record.current_field,
                              caret)) {
    app.platform.ui->Beep(platform::Beep::kDefault);
  }
}

constexpr commands::CommandRow kEditFindRows[] = {
    {"EditFind", 1106, 0, EditFindCommand},
    {"EditFindNextHit", 1997, 0, EditFindNextHitCommand},
    {"EditRepeatFind", 1120, 0, EditRepeatFindCommand},
    {"EditReplace", 1107, 0, EditReplaceCommand},
};

}  // namespace

void RegisterEditFindCommands(commands::CommandTable& table) {
  table.Add(kEditFindRows);
}

}  // namespace lexora::search
