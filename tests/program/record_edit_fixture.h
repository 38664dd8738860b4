#ifndef LEXORA_TESTS_PROGRAM_RECORD_EDIT_FIXTURE_H_
#define LEXORA_TESTS_PROGRAM_RECORD_EDIT_FIXTURE_H_

// Records of Text fields in a real database, shown in its window, for the
// commands that edit the current record.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "program/database_windows_fixture.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/leave_record.h"
#include "records/record_body.h"
#include "records/record_view_show.h"
#include "search/hit_list_auto.h"

namespace lexora::testing {

using Texts = std::vector<std::string>;

// A quoted command argument holding `text`.
inline std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The current field and its selection.
struct Selected {
  int field;
  size_t start;
  size_t end;
  bool operator==(const Selected&) const = default;
};

inline void PrintTo(const Selected& s, std::ostream* os) {
  *os << "field " << s.field << " [" << s.start << ", " << s.end << ")";
}

class RecordEditTest : public DatabaseWindowsTest {
 protected:
  RecordEditTest() {
    records::InstallRecordDecoder(app);
    records::InstallLeaveRecord(app);
    records::InstallRecordView(app);
    search::InstallHitListHooks(app);
  }

  // Adds a field type to the definitions new databases take.
  void DefineField(const std::string& name, uint16_t type) {
    records::FieldDef def = records::TextFieldDef();
    def.name = name;
    def.id = records::FieldId(name);
    def.type = type;
    app.global_definitions.fields.push_back(def);
  }

  // A database of records, each a list of Text fields, the first record
  // shown with the caret at the start of its first field.
  void MakeRecords(const std::vector<Texts>& records) {
    std::string name = "t" + std::to_string(databases_++);
    std::string text = "FileNew(" + Quoted(Path(name)) + ")";
    for (const Texts& fields : records) {
      text += " RecordCreate(Default)";
      for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += " FieldAppend(Text)";
        text += " Insert(" + Quoted(fields[i]) + ")";
      }
      text += " Save()";
    }
    ASSERT_TRUE(Run(text + " FindAllRecords() ViewGoto(1)"));
    ASSERT_NE(app.active_database, nullptr)
        << ::testing::PrintToString(ui.lines());
    SetCaret(0, 0);
    ui.ClearLines();
  }

  engine::DatabaseState& Db() { return *app.active_database; }
  editor::FieldEditor& Editor(int field) {
    return *Db().current_record.fields[field].editor;
  }
  void SetCaret(int field, size_t offset) {
    Db().current_record.current_field = field;
    Editor(field).SetSelection(offset, offset);
  }
  // The shown texts of the current record's fields.
  Texts Fields() {
    Texts texts;
    for (const records::FieldSlot& slot : Db().current_record.fields) {
      texts.push_back(slot.ShownText());
    }
    return texts;
  }
  Selected Selection() {
    int field = Db().current_record.current_field;
    return {field, Editor(field).selection_start(),
            Editor(field).selection_end()};
  }
  std::vector<uint32_t> Found(const std::string& query) {
    EXPECT_TRUE(Run("Find(" + query + ")"));
    return Db().hit_list.list;
  }

  // One record of fields of the given types, each (type, text), shown.
  void MakeTypedRecord(
      const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string name = "t" + std::to_string(databases_++);
    std::string text = "FileNew(" + Quoted(Path(name)) + ")";
    text += " RecordCreate(Default)";
    for (const auto& [type, value] : fields) {
      text += " FieldAppend(" + type + ") Insert(" + Quoted(value) + ")";
    }
    // The record type's own empty Text field goes.
    text += " FieldDelete(\"Text[1]\") Save() FindAllRecords() ViewGoto(1)";
    ASSERT_TRUE(Run(text));
    ASSERT_NE(app.active_database, nullptr)
        << ::testing::PrintToString(ui.lines());
    SetCaret(0, 0);
    ui.ClearLines();
  }

  int databases_ = 0;
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_PROGRAM_RECORD_EDIT_FIXTURE_H_
