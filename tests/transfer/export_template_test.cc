/*
 * Expands short templates against a record built in memory and compares the text that comes out. A
 * template is copied through while backslash escapes turn into characters and braces are replaced
 * by a field's text, a variable or the text of related records. References that cannot be resolved
 * insert nothing, and the text around them still comes out. The output limit and the hook for
 * related records are passed in or set by the tests.
 */
#include "transfer/export_template.h"

#include <string>

#include "engine/database_state.h"
#include "gtest/gtest.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/field_reference.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::transfer {
namespace {

class ExportTemplateTest : public ::testing::Test {
 protected:
  ExportTemplateTest() {
    app_.active_database = &db_;
    records::CurrentRecord& record = db_.current_record;
    record.record_type = "Book";
    record.record_name = "Valley";
    Add("Author", "Smith J");
    Add("Author", "Jones K");
    Add("Title", "The Lost Valley");
    // The literal is split because a hex escape takes in all hex digits that follow, and "b" is
    // one.
    Add("Notes",
        "a\x0E"
        "b");
    Add("Cover", "cover.bmp", records::kTypeGraphic);
  }

  // Adding a name twice makes a second occurrence, which references reach by index from 1.
  void Add(const std::string& name, const std::string& text,
           uint16_t type = records::kTypeText) {
    records::FieldSlot slot;
    slot.def = records::FieldDefLike(records::TextFieldDef(), name);
    slot.def.id = records::FieldId(name);
    slot.def.type = type;
    slot.SetStoredText(text);
    db_.current_record.fields.push_back(std::move(slot));
  }

  std::string Expand(const std::string& text, long count = 1,
                     size_t room = 10000) {
    std::string out;
    ExpandTemplate(app_, db_, text, count, room, &out);
    return out;
  }

  shell::AppState app_;
  engine::DatabaseState db_;
};

// Numbers are decimal even with a leading zero, so 066 is "B". A number above 255 keeps its low
// eight bits: 321 - 256 = 65, "A". A backslash at the very end is dropped.
TEST_F(ExportTemplateTest, TurnsEscapesIntoCharacters) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a\\tb\\r\\n", "a\tb\r\n"},
      {"\\s\\a\\b\\f\\v", std::string(" \a\b\f\v")},
      {"\\65\\066x", "ABx"},
      {"\\:\\{Title\\}\\\\", ":{Title}\\"},
      {"\\321", std::string(1, static_cast<char>(321 & 0xFF))},
      {"end\\", "end"},
  };
  for (const Case& c : cases) EXPECT_EQ(Expand(c.in), c.out) << c.in;
}

TEST_F(ExportTemplateTest, ReplacesFieldReferencesWithTheirShownText) {
  // The case with a NUL passes its length of 10, as the string would otherwise end at that byte.
  // The name stops there, and the reference still finds Title.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"{Author[2]}\\t{Title}\\r\\n", "Jones K\tThe Lost Valley\r\n"},
      {"{Author}|{Author[1]}|{Author[0]}|{Author[]}",
       "Smith J|Smith J|Smith J|Smith J"},
      // No third Author: an empty column.
      {"[{Author[3]}]", "[]"},
      // An occurrence without its bracket is invalid and inserts nothing.
      {"[{Author[2}]", "[]"},
      {"[{Nothing}]", "[]"},
      // Capitals when the reference has no small letters.
      {"{TITLE}", "THE LOST VALLEY"},
      {"{AUTHOR[2]}", "JONES K"},
      {"{Title }", "The Lost Valley"},
      // A picture and byte 0x0E are never written.
      {"[{Cover}]", "[]"},
      {"{Notes}", "ab"},
      // An unclosed brace runs to the end.
      {"x{Title", "xThe Lost Valley"},
      // Hostile references give nothing.
      {"[{Author[99999999999999999999]}]", "[]"},
      {"[{Author[-1]}]", "[]"},
      {"[{" + std::string(40, 'A') + "}]", "[]"},
      {std::string("[{Title\0}]", 10), "[The Lost Valley]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Expand(c.in), c.out) << c.in;
}

TEST_F(ExportTemplateTest, ReplacesSubstitutionVariables) {
  // Position counts from 0 and is shown from 1, so 2 becomes "3rd". Only the size of the list
  // matters here.
  db_.hit_list.list = std::vector<uint32_t>(20);
  db_.hit_list.position = 2;
  EXPECT_EQ(Expand("{@Position}"), "3rd of 20");
  EXPECT_EQ(Expand("{@Count}/{#}", 7), "7/7");
  EXPECT_EQ(Expand("{@Page}{~}"), "11");
  EXPECT_EQ(Expand("{@Type}:{@NAME}"), "Book:VALLEY");
  EXPECT_EQ(Expand("[{@NoSuchName}]"), "[]");
  EXPECT_EQ(Expand("[{}]"), "[]");
}

TEST_F(ExportTemplateTest, CutsTheOutputToItsRoom) {
  EXPECT_EQ(Expand("{Title}", 1, 4), "The ");
  EXPECT_EQ(Expand("abcdef", 1, 3), "abc");
  std::string long_part = "{" + std::string(1000, 'A') + "}tail";
  EXPECT_EQ(Expand(long_part), "tail");
  // The room must cover at least 4096 characters plus the 7 of the template and the 15 of the
  // title.
  EXPECT_GE(TemplateRoom(db_, "{Title}"), 4096u + 7u + 15u);
}

TEST_F(ExportTemplateTest, ReadsKinThroughTheKinshipHook) {
  db_.current_record.parents = "Series_One Series_Two";
  app_.kin_field_text = [](shell::AppState&, engine::DatabaseState&,
                           const records::FieldReference& reference,
                           std::string* output) {
    *output = "Vol 1" + reference.delimiter + "Vol 2";
  };
  EXPECT_EQ(Expand("{Title FROM Parents DELIMITER \"; \"}"), "Vol 1; Vol 2");
  // Without a DELIMITER clause, the reference hands the hook a line break as its delimiter. The
  // singular Parent works like Parents.
  EXPECT_EQ(Expand("{Title FROM Parent}"), "Vol 1\r\nVol 2");
  // No children: nothing, without asking the hook.
  EXPECT_EQ(Expand("[{Title FROM Children}]"), "[]");
  // Without a hook, kin gives nothing.
  app_.kin_field_text = nullptr;
  EXPECT_EQ(Expand("[{Title FROM Parents}]"), "[]");
}

}  // namespace
}  // namespace lexora::transfer
