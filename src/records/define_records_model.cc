/*
 * Edits the record type list in parsed form. The definitions hold each type as one line of text;
 * the constructor splits the lines into a name and field names, the editing methods work on those,
 * and Ok joins them into lines again. Edits to the types stay in the model until Ok, whereas
 * DefineFields runs a nested dialog whose result goes straight into the shared definitions. The
 * selection is an index into the parsed types, or -1 for none.
 */
#include "records/define_records_model.h"

#include "records/define_fields_model.h"
#include "records/definitions_import.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"

namespace lexora::records {

namespace {

std::vector<DefineRecordsModel::RecordType> TypesOf(
    const std::vector<std::string>& lines) {
  std::vector<DefineRecordsModel::RecordType> types;
  for (const std::string& line : lines) {
    std::string_view name = LeadingName(line);
    // A line without a leading name yields no type, so Ok will not write it back either.
    if (name.empty()) continue;
    types.push_back({std::string(name), RecordLineFields(line)});
  }
  return types;
}

}  // namespace

DefineRecordsModel::DefineRecordsModel(shell::AppState& app, Definitions* defs,
                                       std::string database_path,
                                       std::string_view current_type,
                                       std::vector<std::string> record_fields,
                                       bool has_record)
    : app_(app),
      defs_(defs),
      database_path_(std::move(database_path)),
      record_fields_(std::move(record_fields)),
      has_record_(has_record),
      types_(TypesOf(defs->record_types)) {
  // Candidates are tried in order of preference: the current type, then Default. The test on
  // `selected_` ends the search at the first match and makes the second round idle once the first
  // has succeeded.
  for (std::string_view wanted : {current_type, std::string_view("Default")}) {
    for (size_t i = 0; i < types_.size() && selected_ < 0; ++i) {
      if (!wanted.empty() && SameName(types_[i].name, wanted)) {
        selected_ = static_cast<int>(i);
      }
    }
  }
  if (selected_ < 0 && !types_.empty()) selected_ = 0;
}

std::string DefineRecordsModel::Title() const {
  if (database_path_.empty()) return "Define Global Record Types";
  return "Define Record Types Local to '" +
         shell::ChangeExtension(database_path_, "tex") + "'";
}

void DefineRecordsModel::Select(int index) {
  if (index < 0 || index >= static_cast<int>(types_.size())) return;
  selected_ = index;
  NotifyChanged();
}

bool DefineRecordsModel::DefineFields(uint16_t database_version) {
  DefineFieldsModel fields(app_, defs_, database_path_, database_version);
  // RunDialog only tells whether the dialog was accepted; the Ok call after it does the writing
  // and must not run after a cancel. Cancelling this dialog later does not take the field types
  // back.
  if (!app_.platform.ui->RunDialog(fields) || !fields.Ok()) return false;
  NotifyChanged();
  return true;
}

std::vector<std::string> DefineRecordsModel::FieldTypeNames() const {
  std::vector<std::string> names;
  for (const FieldDef& def : defs_->fields) names.push_back(def.name);
  return names;
}

bool DefineRecordsModel::AddType(std::string_view name,
                                 std::vector<std::string> fields) {
  if (!IsLegalName(name)) {
    shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgIllegalName, {std::string(name)});
    return false;
  }
  for (size_t i = 0; i < types_.size(); ++i) {
    if (SameName(types_[i].name, name)) {
      // A name already listed selects the existing type, so the user is led to it even though
      // nothing is added.
      Select(static_cast<int>(i));
      return false;
    }
  }
  // Surplus fields are dropped from the end: a record with 200 fields gives a type with its first
  // 160.
  if (fields.size() > kMaxRecordFields) fields.resize(kMaxRecordFields);
  types_.push_back({NormaliseName(name), std::move(fields)});
  selected_ = static_cast<int>(types_.size()) - 1;
  NotifyChanged();
  return true;
}

bool DefineRecordsModel::Add(std::string_view name) {
  // The type starts without fields, and Ok leaves it out unless Insert or Append has given it one.
  return AddType(name, {});
}

bool DefineRecordsModel::Make(std::string_view name) {
  if (!has_record_) return false;
  return AddType(name, record_fields_);
}

bool DefineRecordsModel::Delete() {
  // The test for -1 must come first, as it guards the index into `types_`.
  if (selected_ < 0 || SameName(types_[selected_].name, "Default")) {
    return false;
  }
  types_.erase(types_.begin() + selected_);
  if (selected_ >= static_cast<int>(types_.size())) --selected_;
  NotifyChanged();
  return true;
}

bool DefineRecordsModel::Insert(std::string_view field, int position) {
  if (selected_ < 0 || LeadingName(field).empty()) return false;
  std::vector<std::string>& fields = types_[selected_].fields;
  if (fields.size() >= kMaxRecordFields) {
    shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgTooManyFields);
    return false;
  }
  // Any position out of range means the end: with three fields, both -1 and 7 become 3.
  if (position < 0 || position > static_cast<int>(fields.size())) {
    position = static_cast<int>(fields.size());
  }
  // Only the leading name is stored, so whatever follows it in the text is dropped.
  fields.insert(fields.begin() + position, std::string(LeadingName(field)));
  NotifyChanged();
  return true;
}

bool DefineRecordsModel::Remove(int position) {
  if (selected_ < 0) return false;
  std::vector<std::string>& fields = types_[selected_].fields;
  // The last field cannot go: Ok skips types without fields, so removing it would make the whole
  // type vanish from the saved list.
  if (fields.size() <= 1 || position < 0 ||
      position >= static_cast<int>(fields.size())) {
    return false;
  }
  fields.erase(fields.begin() + position);
  NotifyChanged();
  return true;
}

bool DefineRecordsModel::Import(const std::string& path) {
  // The import works on lines, so the types are joined, merged and parsed again. Unlike in Ok,
  // types still without fields are included, or a type just added would be lost here.
  std::vector<std::string> lines;
  for (const RecordType& type : types_) {
    std::string line = type.name + " ";
    for (const std::string& field : type.fields) line += field + " ";
    lines.push_back(std::move(line));
  }
  bool done = ImportRecordTypes(app_, path, &lines);
  types_ = TypesOf(lines);
  // The list may come back shorter, so an index past its end returns to the first type.
  if (selected_ >= static_cast<int>(types_.size())) selected_ = 0;
  if (selected_ < 0 && !types_.empty()) selected_ = 0;
  NotifyChanged();
  return done;
}

bool DefineRecordsModel::Ok() {
  if (!OkEnabled()) return false;
  std::vector<std::string> lines;
  for (const RecordType& type : types_) {
    if (type.fields.empty()) continue;
    // Book with Author and Title becomes "Book Author Title ". The equals sign is not kept: a line
    // loaded as "Default=Text" is written as "Default Text ", which RecordLineFields reads the
    // same way.
    std::string line = type.name + " ";
    for (const std::string& field : type.fields) line += field + " ";
    lines.push_back(std::move(line));
  }
  defs_->record_types = std::move(lines);
  return true;
}

}  // namespace lexora::records
