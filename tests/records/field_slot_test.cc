/*
 * Checks how a field's definition shapes its editor, and how records are loaded, cleared and
 * governed by a database's local definitions. Define adds a definition to the global table, and
 * NewSlotEditor then creates a slot from it in the current record and returns its editor.
 * Definition, settings and database state take effect when the slot is created, so the tests set
 * them first. The later tests store a record body and load it again to see the definitions applied
 * to saved text.
 */
#include <string>

#include "engine/engine_fixture.h"
#include "records/clear_record.h"
#include "records/field_id.h"
#include "records/local_definitions.h"
#include "records/record_body.h"
#include "records/type_word.h"
#include "records/value_settings.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

using editor::kStyleInitialCaps;
using editor::kStyleLowerCase;
using editor::kStylePickList;
using editor::kStyleReadOnly;
using editor::kStyleSingleLine;
using editor::kStyleUpperCase;
using editor::kStyleVocabulary;
using editor::kStyleWordWrap;

class FieldSlotTest : public engine::EngineTest {
 protected:
  void SetUp() override { CreateDatabase(); }

  // The reference points into the vector, so another Define may move the entry and leave it
  // dangling. Use it before defining the next field.
  FieldDef& Define(const std::string& name, uint16_t type,
                   uint16_t attributes = 0) {
    FieldDef def = FieldDefLike(TextFieldDef(), name);
    def.id = FieldId(name);
    def.type = type;
    def.attributes = attributes;
    app_.global_definitions.fields.push_back(def);
    return app_.global_definitions.fields.back();
  }

  // The editor of a new slot for `name`.
  const editor::FieldEditor& NewSlotEditor(const std::string& name) {
    CurrentRecord& record = db_.current_record;
    EXPECT_TRUE(
        CreateFieldSlot(app_, db_, record.fields.size(), FieldId(name)));
    return *record.fields.back().editor;
  }
};

// A format template turns wrapped text into a single line. Where attributes compete just one wins:
// vocabulary over pick list, and upper case over lower case over initial capitals. Read-only comes
// from either the field's attribute or the database's state.
TEST_F(FieldSlotTest, EditorStyleFollowsTheDefinition) {
  struct Case {
    const char* name;
    uint16_t type;
    uint16_t attributes;
    const char* format_template;
    bool read_only_database;
    uint16_t style;
  } cases[] = {
      {"Wrapped", kTypeWrappedText, 0, "", false, kStyleWordWrap},
      {"WrappedTemplate", kTypeWrappedText, 0, "999", false, kStyleSingleLine},
      {"Plain", kTypeText, 0, "", false, 0},
      {"Line", kTypeLineOfText, 0, "", false, kStyleSingleLine},
      {"Born", kTypeDate, 0, "", false, kStyleSingleLine},
      {"Locked", kTypeText, kAttrReadonly, "", false, kStyleReadOnly},
      {"InLockedBase", kTypeText, 0, "", true, kStyleReadOnly},
      {"Both", kTypeText, kAttrVocabulary | kAttrPickList, "", false,
       kStyleVocabulary},
      {"Pick", kTypeText, kAttrPickList, "", false, kStylePickList},
      {"AllCases", kTypeText,
       kAttrUppercase | kAttrLowercase | kAttrInitialCaps, "", false,
       kStyleUpperCase},
      {"LowerFirst", kTypeText, kAttrLowercase | kAttrInitialCaps, "", false,
       kStyleLowerCase},
      {"Title", kTypeText, kAttrInitialCaps, "", false, kStyleInitialCaps},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Define(c.name, c.type, c.attributes).format_template = c.format_template;
    // Sets the whole word each time, so the read-only state of one case does not carry over to the
    // next.
    db_.state_flags = c.read_only_database ? engine::kStateReadOnly : 0;
    EXPECT_EQ(NewSlotEditor(c.name).style(), c.style);
  }
}

TEST_F(FieldSlotTest, EditorTakesTheDefinitionsSettings) {
  FieldDef& def = Define("Code", kTypeLineOfText);
  def.tab_width = 4;
  def.max_chars = 12;
  def.format_template = "AA-999";
  def.font.face_name = "Arial";
  def.font.height = 14;
  const editor::FieldEditor& editor = NewSlotEditor("Code");
  EXPECT_EQ(editor.tab_width(), 4);
  EXPECT_EQ(editor.length_limit(), 12u);
  EXPECT_EQ(editor.format_template(), "AA-999");
  EXPECT_EQ(editor.font_name(), "Arial");
  EXPECT_EQ(editor.font_points(), 14);
  EXPECT_EQ(editor.word_break_characters(), " -");

  // Draft view keeps the system font; sorting lifts the limit.
  app_.settings.view_flags |= 0x0004 | kSortable;
  const editor::FieldEditor& plain = NewSlotEditor("Code");
  EXPECT_EQ(plain.font_name(), "");
  EXPECT_EQ(plain.length_limit(), editor::kDefaultLengthLimit);
}

TEST_F(FieldSlotTest, HyphenBreaksLinesUnlessANewDatabaseIndexesIt) {
  Define("Note", kTypeWrappedText);
  struct Case {
    int version;
    bool hyphen_indexed;
    const char* breaks;
  } cases[] = {
      {9406, true, " -"},
      {9407, false, " -"},
      {9407, true, " "},
  };
  // The hyphen stops breaking lines only when both conditions hold: version 9407 or later and a
  // hyphen among the extra characters. 9406 with the hyphen and 9407 without it each keep " -".
  for (const Case& c : cases) {
    db_.version = c.version;
    db_.header.extra_chars = {};
    // The hyphen goes in third place with empty ones before it, so the search must not stop at the
    // first empty entry.
    if (c.hyphen_indexed) db_.header.extra_chars[2] = '-';
    EXPECT_EQ(NewSlotEditor("Note").word_break_characters(), c.breaks)
        << c.version;
  }
}

TEST_F(FieldSlotTest, LoadingWormAndOverlongFields) {
  InstallRecordDecoder(app_);
  Define("Once", kTypeText, kAttrWorm);
  Define("Short", kTypeText);
  // Once appears twice so that the same write-once definition meets a field with text and an empty
  // one.
  for (const char* name : {"Once", "Once", "Short"}) NewSlotEditor(name);
  CurrentRecord& record = db_.current_record;
  record.fields[0].SetStoredText("first");
  record.fields[2].SetStoredText("a text longer than five");
  // The limit is lowered after the record was stored.
  app_.global_definitions.fields.back().max_chars = 5;
  ASSERT_GT(BuildRecordBody(app_, db_), 0u);
  // Loading sets up the fields again from the stored body, which is when the write-once attribute
  // and the new limit take effect.
  ASSERT_TRUE(LoadRecordBody(app_, db_, false));
  ASSERT_EQ(record.fields.size(), 3u);
  // A write-once field that already holds text is locked when it is loaded.
  EXPECT_TRUE(record.fields[0].read_only());
  EXPECT_FALSE(record.fields[1].read_only());  // empty: may be written once
  // The limit applies to the editor but must not cut stored text: all 23 characters survive a
  // limit of 5.
  EXPECT_EQ(record.fields[2].StoredText(), "a text longer than five");
  EXPECT_EQ(record.fields[2].editor->length_limit(), 5u);
}

TEST_F(FieldSlotTest, ClearRecordEmptiesEverythingButOtherFlags) {
  Define("Note", kTypeText);
  NewSlotEditor("Note");
  NewSlotEditor("Note");
  CurrentRecord& record = db_.current_record;
  record.fields[1].detached = "kept apart";
  record.record_type = "Memo";
  record.record_name = "M1";
  record.parents = "P1 P2";
  record.children = "C1";
  // Index 1 would point past the end once the fields are gone, so clearing must set it back to 0.
  record.current_field = 1;
  // Two flags are set to show that only the modified one is cleared; the lock held elsewhere is
  // not the record's content and has to stay.
  db_.record_flags = engine::kRecordModified | engine::kRecordLockedElsewhere;
  ClearRecord(db_);
  EXPECT_TRUE(record.fields.empty());
  EXPECT_EQ(record.record_type, "");
  EXPECT_EQ(record.record_name, "");
  EXPECT_EQ(record.parents, "");
  EXPECT_EQ(record.children, "");
  EXPECT_EQ(record.current_field, 0);
  EXPECT_EQ(db_.record_flags, engine::kRecordLockedElsewhere);
}

TEST_F(FieldSlotTest, LocalDefinitionsGovernTheDatabase) {
  InstallRecordDecoder(app_);
  // The global Title is plain text without attributes, so the single-line upper-case style
  // expected below can come only from the local file.
  Define("Title", kTypeText);
  const std::string def_path = LocalDefinitionsPath(db_.path);
  ASSERT_TRUE(platform::WriteWholeFile(
      files(), def_path,
      "[records]\r\nBook Title\r\n\r\n[fields]\r\n"
      "Title Font=\"Courier\" Points=10 Type=\"Line of text\" Uppercase\r\n"));
  LoadLocalDefinitions(app_, db_);
  ASSERT_TRUE(db_.local_definitions.has_value());
  EXPECT_EQ(&ActiveDefinitions(app_, &db_), &*db_.local_definitions);
  EXPECT_EQ(NewSlotEditor("Title").style(), kStyleSingleLine | kStyleUpperCase);

  db_.current_record.fields.back().SetStoredText("moby dick");
  ASSERT_GT(BuildRecordBody(app_, db_), 0u);
  ASSERT_TRUE(DecodeStoredRecord(app_, db_));
  // The text was stored in lower case; the capitals come from the Uppercase attribute of the local
  // definition.
  EXPECT_EQ(db_.current_record.fields[0].ShownText(), "MOBY DICK");
  EXPECT_TRUE(TakeMessages().empty());

  // Unchanged definitions are not asked about; changed ones are, with 427.
  SaveLocalDefinitionsIfChanged(app_, db_);
  EXPECT_TRUE(TakeMessages().empty());
  db_.local_definitions->record_types.push_back("Memo Title");
  // Sets the answer the fake message box gives, so the question is taken as agreed and the file is
  // written.
  app_.messages.reply_value = shell::kBtnYes;
  SaveLocalDefinitionsIfChanged(app_, db_);
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgLocalDefinitionsChanged});
  std::string written;
  // Reads the file back, as the message alone would not show that the answer led to a save.
  ASSERT_TRUE(platform::ReadWholeFile(files(), def_path, &written));
  EXPECT_NE(written.find("Memo Title"), std::string::npos);
}

TEST_F(FieldSlotTest, WithoutLocalFileTheGlobalDefinitionsServe) {
  LoadLocalDefinitions(app_, db_);
  EXPECT_FALSE(db_.local_definitions.has_value());
  EXPECT_EQ(&ActiveDefinitions(app_, &db_), &app_.global_definitions);
  // There are no local definitions here, so the call must cope with an empty optional and ask
  // nothing.
  SaveLocalDefinitionsIfChanged(app_, db_);
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace lexora::records
