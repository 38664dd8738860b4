#include "evaluator/evaluator_commands.h"

#include "engine/database_state.h"
#include "evaluator/choose_function.h"
#include "records/record_view_focus.h"
#include "records/shown_record.h"
#include "shell/app_state.h"

namespace lexora::evaluator {
namespace {

// Chooses a function in the Choose Function list and types it at the
// caret of the current field. Only in source view, where a calculated
// field shows the expression it is written in.
void EditInsertFunctionCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || db->read_only() || !records::HasCurrentRecord(*db) ||
      (db->state_flags & engine::kStateSourceView) == 0) {
    return;
  }
  int index = db->current_record.current_field;
  if (index < 0 ||
      static_cast<size_t>(index) >= db->current_record.fields.size()) {
    return;
  }
  if (!ChooseFunction(app, db->window)) return;
  if (records::InsertIntoField(app, *db, index, app.work_buffer)) {
    db->current_record.fields[index].editor->set_modified(true);
  }
}

constexpr commands::CommandRow kEvaluatorCommandRows[] = {
    {"EditInsertFunction", 1116, 0, EditInsertFunctionCommand},
};

}  // namespace

void RegisterEvaluatorCommands(commands::CommandTable& table) {
  table.Add(kEvaluatorCommandRows);
}

}  // namespace lexora::evaluator
