#ifndef LEXORA_RECORDS_DEFINE_RECORDS_MODEL_H_
#define LEXORA_RECORDS_DEFINE_RECORDS_MODEL_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/model.h"
#include "records/definitions.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The Define Records dialog: the record types as names with field lists,
// which OK writes back as the record type list.
class DefineRecordsModel : public platform::DialogModel {
 public:
  struct RecordType {
    std::string name;
    std::vector<std::string> fields;
  };

  // `current_type` is the current record's type, or empty; `record_fields`
  // the names of the current record's fields, for Make.
  DefineRecordsModel(shell::AppState& app, Definitions* defs,
                     std::string database_path, std::string_view current_type,
                     std::vector<std::string> record_fields, bool has_record);

  int dialog_id() const override { return 400; }
  std::string dialog_name() const override { return Title(); }
  std::string Title() const;

  const std::vector<RecordType>& types() const { return types_; }
  int selected() const { return selected_; }
  void Select(int index);
  // The field types the definitions hold, for the third list.
  std::vector<std::string> FieldTypeNames() const;

  // False after message 323, or silently for a name already listed.
  bool Add(std::string_view name);
  bool MakeEnabled() const { return has_record_; }
  bool Make(std::string_view name);
  // Refused silently for Default.
  bool Delete();
  // Before field `position` of the selected type, or at its end with -1;
  // message 314 past 160 fields.
  bool Insert(std::string_view field, int position);
  bool Append(std::string_view field) { return Insert(field, -1); }
  // A type keeps at least one field.
  bool Remove(int position);
  bool Import(const std::string& path);
  // Define...: the Define Fields dialog on the same definitions, whose OK
  // puts its field types in place; the third list then shows them.
  // `database_version` governs the Integer type of local definitions.
  bool DefineFields(uint16_t database_version);

  bool OkEnabled() const { return !defs_->read_only; }
  // One line per type with fields: the name, a space, each field and a
  // space.
  bool Ok();

 private:
  bool AddType(std::string_view name, std::vector<std::string> fields);

  shell::AppState& app_;
  Definitions* defs_;
  std::string database_path_;
  std::vector<std::string> record_fields_;
  bool has_record_;
  std::vector<RecordType> types_;
  int selected_ = -1;
};

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_DEFINE_RECORDS_MODEL_H_
