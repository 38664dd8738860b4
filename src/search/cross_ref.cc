/*
 * Searches for a piece of the shown record's text and keeps the list the user came from on the
 * stack. CrossRefCommand takes the text from its argument or else from the selection, and
 * CrossRefSearch commits the record, stacks the list, runs the search and shows the outcome. The
 * order matters: a step that fails before the search runs ends the command there.
 */
#include "search/cross_ref.h"

#include "engine/database_state.h"
#include "records/shown_record.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_stack.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::search {

std::optional<std::string> SelectedCrossRefText(shell::AppState& app,
                                                engine::DatabaseState& db) {
  records::CurrentRecord& record = db.current_record;
  if (record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return std::nullopt;
  }
  editor::FieldEditor& editor = *record.fields[record.current_field].editor;
  if (editor.selection_start() == editor.selection_end()) {
    // This changes the selection in the editor itself, not just the text read from it.
    editor.ExtendSelectionToWords(app.word_chars);
  }
  std::string text = editor.SelectedText();
  if (text.size() > kMaxCrossRefText) return std::nullopt;
  return text;
}

bool CanCrossRef(const shell::AppState& app, const engine::DatabaseState& db) {
  return !db.hit_list.empty() && records::HasCurrentRecord(db) &&
         !StackFull(app, db.hit_list);
}

void CrossRefSearch(shell::AppState& app, engine::DatabaseState& db,
                    std::string_view text, const SearchRunner& run) {
  if (text.empty() || !CanCrossRef(app, db)) return;
  engine::HitListState& hits = db.hit_list;
  // Read before the search, which replaces the list this number comes from.
  std::optional<uint32_t> start = CurrentRecordNumber(hits);
  if (!CommitRecord(app, db)) return;
  if (!PushHitList(app, hits)) return;
  shell::LogEvent(app, shell::kLogSearchCommands, shell::kLineSearchFor,
                  {text});
  run(app, db, CombineOp::kFind, text);
  // Taking out the starting record can empty the list, so the test for no hits has to follow it.
  if (!hits.empty() && start) RemoveRecordFromHitList(hits, *start);
  if (hits.empty() && shell::ShowMessage(app, db.window, shell::kYesNo,
                                         shell::kMsgNoHits) == shell::kBtnYes) {
    PopHitList(app, hits);
  }
  // The list may have been replaced, shortened or popped by now, so the position is settled before
  // a record is shown.
  BringPositionInside(app, hits);
  ShowHitListRecord(app, db);
}

void CrossRefCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || !CanCrossRef(app, *db)) return;
  std::optional<std::string> text = FirstArgument(app);
  if (text) {
    // An argument is cut to the limit, while a selection that long is refused.
    if (text->size() > kMaxCrossRefText) text->resize(kMaxCrossRefText);
  } else {
    text = SelectedCrossRefText(app, *db);
    if (!text) return;
  }
  CrossRefSearch(app, *db, *text, RunStoredSearch);
}

}  // namespace lexora::search
