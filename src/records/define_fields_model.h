#ifndef LEXORA_RECORDS_DEFINE_FIELDS_MODEL_H_
#define LEXORA_RECORDS_DEFINE_FIELDS_MODEL_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model.h"
#include "records/definitions.h"
#include "records/word_files.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// One attribute check box of the dialog: its bit and its text.
struct AttributeBox {
  uint16_t attribute;
  const char* text;
};
// The boxes in the dialog's order (the Comment attribute is set through
// the Comment... button).
std::span<const AttributeBox> AttributeBoxes();

// The Define Fields dialog: a working copy of a field type table that OK
// puts in place of the table.
class DefineFieldsModel : public platform::DialogModel {
 public:
  // `database_path` is empty for the global definitions; Integer is offered
  // from database version 9308 on.
  DefineFieldsModel(shell::AppState& app, Definitions* defs,
                    std::string database_path, uint16_t database_version);

  int dialog_id() const override { return 300; }
  std::string dialog_name() const override { return Title(); }
  std::string Title() const;

  const std::vector<FieldDef>& list() const { return list_; }
  int selected() const { return selected_; }
  void Select(int index);
  const FieldDef* Selected() const;

  bool DataTypeEnabled(uint16_t type_word) const;
  void SetDataType(uint16_t type_word);
  // Unindexed is shown set and cannot be changed for calculated fields.
  bool AttributeEnabled(uint16_t attribute) const;
  bool AttributeShown(uint16_t attribute) const;
  // Vocabulary and PickList, and Uppercase, Lowercase and InitialCaps, are
  // radio buttons: setting one clears the others of its group.
  void SetAttribute(uint16_t attribute, bool on);
  void SetFormatTemplate(std::string_view text);
  void SetDefaultContents(std::string_view text);
  void SetTabWidth(std::string_view text);
  // Empty, 0 or a number above 64000: no limit.
  void SetMaxChars(std::string_view text);
  // What the Maximum Chars box shows: empty for no limit.
  std::string MaxCharsText() const;

  // False after message 323 or 424, or silently for an id of 0.
  bool Add(std::string_view name);
  // Refused silently for Text.
  bool Delete();
  bool Import(const std::string& path);

  // Font...: runs the font dialog on the selected type's font and colour
  // and takes its choice on OK.
  bool ChooseFont();
  // Edit... opens the selected type's vocabulary (or else its pick list)
  // file in the editor; Comment... sets the Comment attribute and opens its
  // comment file. A missing file is first made with the line "; " and the
  // type's name; one that cannot be made shows message 328.
  bool EditEnabled() const;
  bool Edit();
  bool Comment();
  // The definitions file the word files sit beside.
  std::string DefinitionsPath() const;

  bool OkEnabled() const { return !defs_->read_only; }
  // Puts the list in place of the table; message 344 when a field id changes
  // its value kind.
  bool Ok();

 private:
  FieldDef* Current();
  bool OpenWordFile(const FieldDef& def, WordFileKind kind);

  shell::AppState& app_;
  Definitions* defs_;
  std::string database_path_;
  uint16_t database_version_;
  std::vector<FieldDef> list_;
  int selected_ = -1;
};

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_DEFINE_FIELDS_MODEL_H_
