/*
 * Runs the dialogs that let the user pick a record type, a field type or a field, and checks what
 * comes back. The two name choosers fill a ChooseNameModel and share RunChooseName for trimming
 * and legality, then look the name up in the definitions, as typed text need not be in the list.
 * The field choosers use a ChooseFieldModel, whose list rows map to field positions through a
 * parallel vector. Answers also pass through app.work_buffer, on paths that differ between the
 * functions.
 */
#include "records/choose_dialogs.h"

#include "engine/database_state.h"
#include "records/definitions.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/text.h"

namespace lexora::records {

namespace {

constexpr int kChooseRecordTypeDialog = 600;
constexpr int kChooseFieldDialog = 1700;

std::string Cut(std::string_view text) {
  return std::string(text.substr(0, kMaxNameLength));
}

const Definitions& DefinitionsOf(shell::AppState& app,
                                 engine::DatabaseState* db) {
  if (db == nullptr) return ActiveDefinitions(app, nullptr);
  return ActiveDefinitions(app, db);
}

shell::WindowId Owner(engine::DatabaseState* db) {
  return db != nullptr ? db->window : shell::kNoWindow;
}

// The dialog's answer, or none after Cancel, an empty text or an illegal
// name (message 323).
std::optional<std::string> RunChooseName(shell::AppState& app,
                                         engine::DatabaseState* db,
                                         ChooseNameModel& model) {
  if (!app.platform.ui->RunDialog(model)) return std::nullopt;
  std::string text(shell::TrimWhiteSpace(model.text()));
  // Set before the checks, so an empty or illegal answer is left in work_buffer too; Cancel leaves
  // the buffer as it was.
  app.work_buffer = text;
  if (text.empty()) return std::nullopt;
  if (!IsLegalName(text)) {
    shell::ShowMessage(app, Owner(db), shell::kBtnOk, shell::kMsgIllegalName,
                       {text});
    return std::nullopt;
  }
  return text;
}

}  // namespace

ChooseNameModel::ChooseNameModel(int dialog_id, std::string caption,
                                 std::vector<std::string> names,
                                 std::string_view text)
    : dialog_id_(dialog_id),
      caption_(std::move(caption)),
      names_(std::move(names)),
      text_(Cut(text)) {}

void ChooseNameModel::SetText(std::string_view text) {
  text_ = Cut(text);
  NotifyChanged();
}

void ChooseNameModel::Choose(int index) {
  if (index < 0 || static_cast<size_t>(index) >= names_.size()) return;
  SetText(names_[index]);
}

ChooseFieldModel::ChooseFieldModel(std::vector<std::string> names,
                                   std::vector<int> positions)
    : names_(std::move(names)), positions_(std::move(positions)) {}

// Unlike ChooseNameModel::Choose, an index outside the list is not ignored: it clears the
// selection to -1.
void ChooseFieldModel::Select(int index) {
  selected_ =
      (index >= 0 && static_cast<size_t>(index) < names_.size()) ? index : -1;
  NotifyChanged();
}

int ChooseFieldModel::SelectedPosition() const {
  // Select checks the index against names_ only, so positions_ must have as many entries as
  // names_.
  return selected_ < 0 ? -1 : positions_[selected_];
}

std::optional<std::string> ChooseRecordType(shell::AppState& app,
                                            engine::DatabaseState* db,
                                            std::string_view preselected) {
  const Definitions& defs = DefinitionsOf(app, db);
  std::vector<std::string> names;
  for (const std::string& line : defs.record_types) {
    names.emplace_back(LeadingName(line));
  }
  ChooseNameModel model(kChooseRecordTypeDialog, "Choose Record Type",
                        std::move(names), preselected);
  std::optional<std::string> name = RunChooseName(app, db, model);
  if (name && !RecordTypeFields(defs, *name)) {
    shell::ShowMessage(app, Owner(db), shell::kBtnOk,
                       shell::kMsgRecordNotDefined, {*name});
    return std::nullopt;
  }
  return name;
}

std::optional<std::string> ChooseFieldType(shell::AppState& app,
                                           engine::DatabaseState* db,
                                           std::string_view preselected) {
  const Definitions& defs = DefinitionsOf(app, db);
  std::vector<std::string> names;
  for (const FieldDef& def : defs.fields) names.push_back(def.name);
  ChooseNameModel model(kChooseFieldDialog, "Choose Field", std::move(names),
                        preselected);
  std::optional<std::string> name = RunChooseName(app, db, model);
  if (name && !FindFieldDefByName(defs, *name)) {
    shell::ShowMessage(app, Owner(db), shell::kBtnOk,
                       shell::kMsgFieldNotDefined, {*name});
    return std::nullopt;
  }
  return name;
}

std::optional<ChosenField> ChooseField(shell::AppState& app,
                                       engine::DatabaseState& db) {
  std::vector<std::string> names;
  std::vector<int> positions;
  const std::vector<FieldSlot>& fields = db.current_record.fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    // Hidden fields are listed in source view only, so rows and positions can differ: with fields
    // A, hidden B and C, row 1 is C at position 2.
    if ((fields[i].def.attributes & kAttrHidden) != 0 &&
        (db.state_flags & engine::kStateSourceView) == 0) {
      continue;
    }
    names.push_back(fields[i].def.name);
    positions.push_back(static_cast<int>(i));
  }
  ChooseFieldModel model(std::move(names), std::move(positions));
  if (!app.platform.ui->RunDialog(model)) return std::nullopt;
  ChosenField chosen;
  chosen.position = model.SelectedPosition();
  // A selected row wins over typed text. With neither, the result is still a ChosenField, with
  // position -1 and empty text, and not the empty optional that means Cancel.
  if (chosen.position < 0) {
    chosen.text = model.text();
    app.work_buffer = chosen.text;
  }
  return chosen;
}

std::string FieldReferenceAt(const std::vector<std::string>& fields,
                             size_t index) {
  if (index >= fields.size()) return std::string();
  unsigned occurrence = 1;
  for (size_t i = 0; i < index; ++i) {
    // Names are compared case-blind: for Author, Title, author, index 2 gives "{author[2]}" and
    // index 0 gives "{Author}", which carries no number although the name comes again later.
    if (shell::EqualsNoCase(fields[i], fields[index])) ++occurrence;
  }
  std::string reference = "{" + fields[index];
  if (occurrence > 1) reference += "[" + std::to_string(occurrence) + "]";
  return reference + "}";
}

std::string ChooseFieldReference(shell::AppState& app,
                                 std::string_view record_line) {
  std::vector<std::string> names = RecordLineFields(record_line);
  std::vector<int> positions;
  for (size_t i = 0; i < names.size(); ++i) {
    positions.push_back(static_cast<int>(i));
  }
  // names is copied into the model because FieldReferenceAt needs it after the dialog.
  ChooseFieldModel model(names, std::move(positions));
  // Emptied first, so that Cancel or no choice does not leave an older reference behind.
  app.work_buffer.clear();
  if (app.platform.ui == nullptr || !app.platform.ui->RunDialog(model)) {
    return std::string();
  }
  int position = model.SelectedPosition();
  // Typed text is not looked at here; only a selected row gives a reference.
  if (position < 0) return std::string();
  app.work_buffer = FieldReferenceAt(names, static_cast<size_t>(position));
  return app.work_buffer;
}

}  // namespace lexora::records
