#ifndef LEXORA_EVALUATOR_CALCULATED_FIELDS_H_
#define LEXORA_EVALUATOR_CALCULATED_FIELDS_H_

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::evaluator {

// Outside source view, gives every calculated field of db's current record
// its value, in field order: a field linked to another program's item
// asks for it, any other evaluates its expression. The expression stays
// the field's stored text, kept apart from the editor, which shows the
// value and may not be edited. Before any is computed each shows nothing,
// so a field that reads a later one (or itself) reads an empty text.
void ComputeCalculatedFields(shell::AppState& app, engine::DatabaseState& db);

// The same when something a calculated field may read has changed since
// they were last computed: a field's text, the record's name or type, an
// expression given anew.
void RefreshCalculatedFields(shell::AppState& app, engine::DatabaseState& db);

// Makes records compute their calculated fields whenever they are loaded
// outside source view, and again after a command changed what they read.
void InstallCalculatedFields(shell::AppState& app);

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_CALCULATED_FIELDS_H_
