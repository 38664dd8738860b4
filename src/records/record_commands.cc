/*
 * Carries out the record and field commands that menus and scripts call by name.
 * RegisterRecordCommands hands the table at the end to the command table, and each row leads to
 * one handler. A handler first gets its database, from RecordDatabase, ChangeableRecord or
 * app.active_database, and quits silently when that does not fit. It then takes its argument or,
 * in many commands, asks in a dialog, and last calls the function that does the work. Questions
 * come before changes, so a cancelled dialog leaves the record as it was.
 */
#include "records/record_commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/choose_dialogs.h"
#include "records/create_record.h"
#include "records/define_fields_model.h"
#include "records/define_records_model.h"
#include "records/delete_record.h"
#include "records/field_id.h"
#include "records/field_input.h"
#include "records/field_operations.h"
#include "records/field_reference.h"
#include "records/leave_record.h"
#include "records/names.h"
#include "records/neologize.h"
#include "records/record_name.h"
#include "records/record_template_commands.h"
#include "records/shown_record.h"
#include "records/word_picker.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/text.h"

namespace lexora::records {

namespace {

using commands::FirstArgument;
using commands::ShiftHeld;

// The active database while it shows a record.
engine::DatabaseState* RecordDatabase(shell::AppState& app) {
  // Commands that only look at the record, or leave the read-only question to the function they
  // call, start here; the ones that edit fields, name or type mostly go through ChangeableRecord.
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || !HasCurrentRecord(*db)) return nullptr;
  return db;
}

// The same for the field commands, which leave a read-only database alone.
engine::DatabaseState* ChangeableRecord(shell::AppState& app) {
  engine::DatabaseState* db = RecordDatabase(app);
  if (db == nullptr || db->read_only()) return nullptr;
  return db;
}

// Whether a record is shown is not asked here, just whether the index lies within the fields; -1
// gives null. The pointer leads into the field vector and must not be kept across an insertion or
// deletion.
FieldSlot* CurrentField(engine::DatabaseState& db) {
  CurrentRecord& record = db.current_record;
  if (record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return nullptr;
  }
  return &record.fields[record.current_field];
}

// The field type an argument names, or the one chosen in the Choose Field
// Type dialog (skipped with Shift held: the current field's type).
std::optional<uint16_t> FieldTypeArgument(shell::AppState& app,
                                          engine::DatabaseState& db) {
  // An empty result means that the command has to stop: either a message has been shown or the
  // dialog was cancelled. Without a current field the proposed type is "Text".
  const Definitions& defs = ActiveDefinitions(app, &db);
  FieldSlot* current = CurrentField(db);
  std::string current_name = current != nullptr ? current->def.name : "Text";
  std::optional<std::string> name = FirstArgument(app);
  if (name) {
    // Legality is tested before the lookup, so that a malformed name is reported as illegal and
    // not as undefined.
    if (!IsLegalName(*name)) {
      shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgIllegalName,
                         {*name});
      return std::nullopt;
    }
    if (!FindFieldDefByName(defs, *name)) {
      shell::ShowMessage(app, db.window, shell::kBtnOk,
                         shell::kMsgFieldNotDefined, {*name});
      return std::nullopt;
    }
  } else if (ShiftHeld(app)) {
    name = current_name;
  } else {
    name = ChooseFieldType(app, &db, current_name);
  }
  if (!name) return std::nullopt;
  return FieldId(*name);
}

// The position of the field a reference names ("Author", "Author[2]").
int FieldNamed(shell::AppState& app, engine::DatabaseState& db,
               std::string_view text) {
  // References to kin records are refused, since the position is looked up in the current record
  // alone. The list separator comes from the country settings. A text that does not parse gives
  // -1, which the callers pass on as the position.
  FieldReference reference;
  if (!ParseFieldReference(text, /*allow_kin=*/false,
                           app.country.list_separator(), &reference)) {
    return -1;
  }
  return FindField(db.current_record, reference.id, reference.occurrence);
}

void SaveCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordDatabase(app);
  if (db != nullptr) SaveCurrentRecord(app, *db, /*validate=*/true);
}

// The type is settled before the current record is left, so cancelling the choice keeps that
// record on screen. With no record shown the proposed type is "Default".
void RecordCreateCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return;
  std::optional<std::string> type = FirstArgument(app);
  if (!type) {
    std::string current = HasCurrentRecord(*db) ? db->current_record.record_type
                                                : std::string("Default");
    if (ShiftHeld(app)) {
      type = current;
    } else {
      type = ChooseRecordType(app, db, current);
    }
    if (!type) return;
  }
  // LeaveRecord can refuse, and the new record must then not be made, since it would take the
  // place of the one still open.
  if (!LeaveRecord(app, *db, /*validate=*/true)) return;
  CreateRecordOfType(app, *db, *type);
}

void RecordCreateTemplateCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return;
  // A missing argument goes to TemplatePath as an empty string, and an empty path coming back ends
  // the command before the record is left. The path then goes to CreateRecordOfType in the place
  // of a type name.
  std::string path =
      TemplatePath(app, FirstArgument(app).value_or(""), /*save=*/false);
  if (path.empty()) return;
  if (!LeaveRecord(app, *db, /*validate=*/true)) return;
  CreateRecordOfType(app, *db, path);
}

// Needs a record to copy from, but the guard lets a read-only database through, since the template
// is written to a path of its own.
void RecordSaveAsTemplateCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordDatabase(app);
  if (db == nullptr) return;
  std::string path =
      TemplatePath(app, FirstArgument(app).value_or(""), /*save=*/true);
  if (!path.empty()) SaveRecordAsTemplate(app, *db, path);
}

void RecordNameCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  if (db == nullptr) return;
  // A given name is checked here and set without a dialog; with no argument the dialog takes over
  // the whole job.
  std::optional<std::string> name = FirstArgument(app);
  if (!name) {
    RunRecordNameDialog(app, *db);
    return;
  }
  if (!IsLegalName(*name)) {
    shell::ShowMessage(app, db->window, shell::kBtnOk, shell::kMsgIllegalName,
                       {*name});
    return;
  }
  SetRecordName(app, *db, *name);
}

void NeologizeCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  // The made-up name goes straight to SetRecordName, without the legality check a typed name gets
  // in RecordNameCommand.
  if (db != nullptr) SetRecordName(app, *db, Neologize(app, *db));
}

void RecordChangeTypeCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  if (db == nullptr) return;
  std::optional<std::string> type = FirstArgument(app);
  // Only an argument is checked; a name picked in the dialog is taken as it comes. Shift plays no
  // part in this command.
  if (type && !IsLegalName(*type)) {
    shell::ShowMessage(app, db->window, shell::kBtnOk, shell::kMsgIllegalName,
                       {*type});
    return;
  }
  if (!type) type = ChooseRecordType(app, db, db->current_record.record_type);
  if (!type) return;
  // Only the type's name changes, and the fields stay as they are; RecordConform is the command
  // that works on them. The flag is added with |= so that others, such as the lock held elsewhere,
  // survive.
  db->current_record.record_type = *type;
  db->record_flags |= engine::kRecordModified;
}

void RecordConformCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  if (db == nullptr) return;
  // Without an argument the record is conformed to the type it already has.
  std::string type =
      FirstArgument(app).value_or(db->current_record.record_type);
  ConformRecord(app, *db, type);
}

void RecordDeleteCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordDatabase(app);
  if (db != nullptr) DeleteCurrentRecord(app, *db);
}

// Works on the hit list, so no record need be shown; an empty list does nothing.
void ViewDeleteCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db != nullptr && !db->hit_list.empty()) DeleteHitList(app, *db);
}

// Whether the definitions in force for db are its own.
bool UsesLocalDefinitions(shell::AppState& app, engine::DatabaseState* db) {
  // Compares addresses, not contents: a database can have definitions of its own while others are
  // in force. The order of the tests matters, as the last one dereferences both db and its local
  // definitions.
  return db != nullptr && db->local_definitions &&
         &ActiveDefinitions(app, db) == &*db->local_definitions;
}

// Runs without an open database too: ActiveDefinitions is then asked with a null db, and type and
// field list stay empty. The path is filled only when the definitions belong to the database
// itself, and is empty otherwise.
void RecordDefineCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  Definitions& defs = ActiveDefinitions(app, db);
  std::string path = UsesLocalDefinitions(app, db) ? db->path : std::string();
  bool has_record = db != nullptr && HasCurrentRecord(*db);
  std::string type = has_record ? db->current_record.record_type : "";
  std::vector<std::string> fields;
  if (has_record) {
    // The model gets copies of the field names, so it does not depend on the slots while the
    // dialog is open.
    for (const FieldSlot& slot : db->current_record.fields) {
      fields.push_back(slot.def.name);
    }
  }
  DefineRecordsModel model(app, &defs, path, type, std::move(fields),
                           has_record);
  // The changes are applied by Ok(), and a cancelled dialog never gets there.
  if (app.platform.ui->RunDialog(model)) model.Ok();
}

void FieldDefineCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  Definitions& defs = ActiveDefinitions(app, db);
  std::string path = UsesLocalDefinitions(app, db) ? db->path : std::string();
  // With no database open the version is passed as 0.
  DefineFieldsModel model(
      app, &defs, path, static_cast<uint16_t>(db != nullptr ? db->version : 0));
  FieldSlot* current = db != nullptr ? CurrentField(*db) : nullptr;
  // Opens the dialog on the current field's definition, or on "Text" when no field is current. If
  // the list has no entry with that id, the model keeps its own selection.
  uint16_t id = current != nullptr ? current->id() : FieldId("Text");
  for (size_t i = 0; i < model.list().size(); ++i) {
    if (model.list()[i].id == id) model.Select(static_cast<int>(i));
  }
  if (app.platform.ui->RunDialog(model)) model.Ok();
}

void FieldInsertCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  // Both limits are tested before the type is asked for, so the dialog does not come up for an
  // insertion that cannot be made. A record without fields is left to FieldAppend.
  if (db == nullptr || db->current_record.fields.empty() ||
      db->current_record.fields.size() >= kMaxFields) {
    return;
  }
  std::optional<uint16_t> id = FieldTypeArgument(app, *db);
  if (!id) return;
  // A current_field of -1 becomes position 0, and 3 stays 3; without the max, the cast to size_t
  // would turn -1 into a huge position.
  int position = std::max(0, db->current_record.current_field);
  InsertField(app, *db, static_cast<size_t>(position), *id);
}

void FieldAppendCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  // Unlike FieldInsert this accepts an empty record: the position is the field count, so 0 there
  // and 3 in a record of three fields.
  if (db == nullptr || db->current_record.fields.size() >= kMaxFields) return;
  std::optional<uint16_t> id = FieldTypeArgument(app, *db);
  if (!id) return;
  InsertField(app, *db, db->current_record.fields.size(), *id);
}

// Takes no argument; the place to split has to follow from the state of db.
void FieldSplitCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  if (db != nullptr) SplitField(app, *db);
}

void FieldJoinCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  if (db != nullptr) JoinField(*db);
}

void FieldDeleteCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  if (db == nullptr) return;
  std::optional<std::string> reference = FirstArgument(app);
  // A reference such as "Author[2]" picks the field by name and occurrence; without one the
  // current field goes.
  int index = reference ? FieldNamed(app, *db, *reference)
                        : db->current_record.current_field;
  DeleteField(*db, index);
}

void FieldChangeTypeCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  // Checked before the question, so that no dialog appears when there is no field to change, and
  // so that current_field is a valid index below.
  if (db == nullptr || CurrentField(*db) == nullptr) return;
  std::optional<uint16_t> id = FieldTypeArgument(app, *db);
  if (id) ChangeFieldType(app, *db, db->current_record.current_field, *id);
}

void FieldChangeTypeAllCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  if (db != nullptr) ChangeAllFieldTypes(app, *db);
}

// Moving the caret changes nothing in the record, so a read-only database is allowed.
void FieldGotoCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordDatabase(app);
  if (db == nullptr) return;
  std::optional<std::string> reference = FirstArgument(app);
  if (reference) {
    GotoField(*db, FieldNamed(app, *db, *reference));
    return;
  }
  std::optional<ChosenField> chosen = ChooseField(app, *db);
  if (!chosen) return;
  // The dialog gives either a position in the list, 0 or higher, or a typed text, which is then
  // read like an argument.
  GotoField(*db, chosen->position >= 0 ? chosen->position
                                       : FieldNamed(app, *db, chosen->text));
}

void ViewFieldCommentCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordDatabase(app);
  FieldSlot* field = db != nullptr ? CurrentField(*db) : nullptr;
  if (field == nullptr) return;
  // The comment is looked up by id in the definitions in force, while the heading uses the name
  // kept in the slot.
  const FieldDef& def = FindFieldDef(ActiveDefinitions(app, db), field->id());
  FieldCommentModel model(field->def.name, def.comment_text);
  // The result is ignored because the dialog only shows text and leaves nothing to apply.
  app.platform.ui->RunDialog(model);
}

void EditInsertPickListCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  FieldSlot* field = db != nullptr ? CurrentField(*db) : nullptr;
  // The argument is passed on even when absent, which leaves InsertPickListItem to deal with that
  // case.
  if (field != nullptr) InsertPickListItem(app, *field, FirstArgument(app));
}

void EditInsertVocabCommand(shell::AppState& app) {
  engine::DatabaseState* db = ChangeableRecord(app);
  FieldSlot* field = db != nullptr ? CurrentField(*db) : nullptr;
  if (field != nullptr) InsertVocabularyItems(app, *field, FirstArgument(app));
}

// Types the argument at the caret of the current field as typing would.
void InsertCommand(shell::AppState& app) {
  engine::DatabaseState* db = RecordDatabase(app);
  FieldSlot* field = db != nullptr ? CurrentField(*db) : nullptr;
  const std::optional<std::string>& text = commands::Argument(app, 1);
  if (field == nullptr || !text || text->empty()) return;
  // The field is passed by its index; the slot pointer above serves only to make sure that the
  // index is valid.
  FieldType(app, *db, db->current_record.current_field, *text, false);
}

// The first column is the name a command is called by, the second its menu number, with kNoMenu
// for a command that has no menu item. Rows are kept in alphabetical order by name; put new ones
// in their place.
constexpr commands::CommandRow kRecordCommandRows[] = {
    {"EditInsertPickList", 1118, 0, EditInsertPickListCommand},
    {"EditInsertVocab", 1114, 0, EditInsertVocabCommand},
    {"FieldAppend", 1402, 0, FieldAppendCommand},
    {"FieldChangeType", 1406, 0, FieldChangeTypeCommand},
    {"FieldChangeTypeAll", commands::kNoMenu, 0, FieldChangeTypeAllCommand},
    {"FieldDefine", 1408, 0, FieldDefineCommand},
    {"FieldDelete", 1405, 0, FieldDeleteCommand},
    {"FieldGoto", 1407, 0, FieldGotoCommand},
    {"FieldInsert", 1401, 0, FieldInsertCommand},
    {"FieldJoin", 1404, 0, FieldJoinCommand},
    {"FieldSplit", 1403, 0, FieldSplitCommand},
    {"Insert", 1900, 0, InsertCommand},
    {"Neologize", 1514, 0, NeologizeCommand},
    {"RecordChangeType", 1510, 0, RecordChangeTypeCommand},
    {"RecordConform", 1513, 0, RecordConformCommand},
    {"RecordCreate", 1501, 0, RecordCreateCommand},
    {"RecordCreateTemplate", 1502, 0, RecordCreateTemplateCommand},
    {"RecordDefine", 1512, 0, RecordDefineCommand},
    {"RecordDelete", 1508, 0, RecordDeleteCommand},
    {"RecordName", 1511, 0, RecordNameCommand},
    {"RecordSaveAsTemplate", 1503, 0, RecordSaveAsTemplateCommand},
    {"Save", 1995, 0, SaveCommand},
    {"ViewDelete", 1345, 0, ViewDeleteCommand},
    {"ViewFieldComment", 1910, 0, ViewFieldCommentCommand},
};

}  // namespace

// Has to run before any of these names can be found in `table`.
void RegisterRecordCommands(commands::CommandTable& table) {
  table.Add(kRecordCommandRows);
}

}  // namespace lexora::records
