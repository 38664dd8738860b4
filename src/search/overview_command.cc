/*
 * Runs the hit list overview between saving the record on display and showing a record again. The
 * first selection is worked out while the displayed record is still in place; then the record is
 * saved, the dialog runs over the live hit list, and the list position is set from its answer
 * before ShowHitListRecord is called on either outcome.
 */
#include "search/overview_command.h"

#include <optional>

#include "engine/database_state.h"
#include "search/hit_list_steps.h"
#include "search/overview_dialog.h"
#include "search/search_texts.h"
#include "shell/app_state.h"
#include "shell/messages.h"
#include "shell/string_table.h"

namespace lexora::search {

std::string OverviewFirstField(shell::AppState& app,
                               engine::DatabaseState& db) {
  // An argument that is present but empty counts as no argument.
  std::optional<std::string> argument = FirstArgument(app);
  if (argument && !argument->empty()) return *argument;
  const records::CurrentRecord& record = db.current_record;
  if (record.current_field >= 0 &&
      static_cast<size_t>(record.current_field) < record.fields.size()) {
    return record.fields[static_cast<size_t>(record.current_field)].def.name;
  }
  return std::string(shell::LoadString(kTextFirstChoice).value_or(""));
}

void OverviewCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  // The dialog's constructor clamps to count() - 1, so an empty list must not reach it.
  if (db == nullptr || db->hit_list.empty()) return;
  // The limit itself is refused: 32766 records is the longest list shown.
  if (db->hit_list.count() >= kMaxOverviewRecords) {
    shell::ShowMessage(app, db->window, shell::kBtnOk, kMsgOverviewTooLong);
    return;
  }
  // Taken before the save below, while current_field still belongs to the record on display.
  std::string first = OverviewFirstField(app, *db);
  // The record is saved as it stands: looking over the list is no reason
  // to hold the person on it.
  if (app.leave_record_unvalidated != nullptr) {
    app.leave_record_unvalidated(app, *db);
  } else {
    CommitRecord(app, *db);
  }
  PushIfAutomatic(app, db->hit_list);
  uint32_t remembered = db->hit_list.position;
  OverviewDialog dialog(app, *db, first);
  if (app.platform.ui != nullptr && app.platform.ui->RunDialog(dialog)) {
    db->hit_list.position = static_cast<uint32_t>(dialog.position());
  } else {
    // Also reached when there is no user interface to run the dialog.
    db->hit_list.position = remembered;
  }
  ShowHitListRecord(app, *db);
}

}  // namespace lexora::search
