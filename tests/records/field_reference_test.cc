/*
 * Checks how a field reference such as {Author[2] FROM Children DELIMITER "; "} is parsed and what
 * text it yields for the current record. The parse tests hand strings straight to
 * ParseFieldReference and compare the FieldReference it fills. The text tests build a record in
 * memory and go through FieldReferenceText, which parses the string and then reads a field or
 * turns to the app.kin_field_text hook. A fake stands in for that hook and notes its calls in a
 * list shared by the whole program, so the fixture has to empty it before each test.
 */
#include "records/field_reference.h"

#include <string>
#include <vector>

#include "engine/database_state.h"
#include "gtest/gtest.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::records {
namespace {

// A row for refused input gives only the first three values; the defaults below fill the rest and
// are not compared.
struct ParseCase {
  const char* text;
  bool allow_kin;
  bool valid;
  const char* name = "";
  int occurrence = 0;
  Kin kin = Kin::kNone;
  // The delimiter a reference has when it states none.
  const char* delimiter = "\r\n";
};

TEST(FieldReferenceTest, Parse) {
  // Longer than the name its row expects: the name is cut short, yet the [2] after it is still
  // read.
  const std::string long_name(40, 'a');
  // Has to outlive the table, whose row keeps only the pointer from c_str().
  const std::string long_ref = "{" + long_name + "[2]}";
  const ParseCase cases[] = {
      {"{Title}", false, true, "Title", 0, Kin::kNone, "\r\n"},
      {"Title", false, true, "Title", 0, Kin::kNone, "\r\n"},
      {"{ Author [ 2 ] }", false, true, "Author", 2, Kin::kNone, "\r\n"},
      {"{Author[]}", false, true, "Author", 0, Kin::kNone, "\r\n"},
      {"{Author[0]}", false, true, "Author", 0, Kin::kNone, "\r\n"},
      {"{Author[99999999999]}", false, true, "Author", 0xFFFF, Kin::kNone,
       "\r\n"},
      {"{Author[2}", false, false},
      {"{Author[x]}", false, false},
      {"{Author[2", false, false},
      {"{}", false, false},
      {"{ [2]}", false, false},
      {"", false, false},
      {"{@Date}", false, false},
      {long_ref.c_str(), false, true, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 2,
       Kin::kNone, "\r\n"},
      // Kin only where it is allowed.
      {"{Title FROM Children}", false, true, "Title", 0, Kin::kNone, "\r\n"},
      {"{Title FROM Children}", true, true, "Title", 0, Kin::kChildren, "\r\n"},
      {"{Title[3] from parent}", true, true, "Title", 3, Kin::kParents, "\r\n"},
      {"{Title FROM PARENTS delimiter \", \"}", true, true, "Title", 0,
       Kin::kParents, ", "},
      {"{Title FROM Siblings DELIMITER \"/\"}", true, true, "Title", 0,
       Kin::kNone, "/"},
      {"{Title DELIMITER \"/\"}", true, true, "Title", 0, Kin::kNone, "/"},
      // The delimiter, and only it, takes escapes; any quote pair serves.
      {"{Title FROM Children DELIMITER '\\t'}", true, true, "Title", 0,
       Kin::kChildren, "\t"},
      {"{Title FROM Children DELIMITER \\s|\\s}", true, true, "Title", 0,
       Kin::kChildren, " | "},
      {"{Title FROM Children DELIMITER \x93;\x94}", true, true, "Title", 0,
       Kin::kChildren, ";"},
      {"{Title FROM Children DELIMITER \"\\\"\"}", true, true, "Title", 0,
       Kin::kChildren, "\""},
      {"{Title FROM Children DELIMITER \"}\"}", true, true, "Title", 0,
       Kin::kChildren, "}"},
      {"{Title FROM Children DELIMITER \"123456789\"}", true, true, "Title", 0,
       Kin::kChildren, "12345678"},
      {"{Title FROM=Children,DELIMITER=\"-\"}", true, true, "Title", 0,
       Kin::kChildren, "-"},
      {"{Title \"FROM\" 'Children'}", true, true, "Title", 0, Kin::kChildren,
       "\r\n"},
      // A quoted word is a word: FROM in quotes still reads kin, but a
      // closing brace ends the reference.
      {"{Title} FROM Children", true, true, "Title", 0, Kin::kNone, "\r\n"},
      {"{Title FROM Children DELIMITER}", true, true, "Title", 0,
       Kin::kChildren, "\r\n"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh reference for each row, so that no result can be left over from the row before.
    FieldReference ref;
    ASSERT_EQ(ParseFieldReference(c.text, c.allow_kin, ',', &ref), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(ref.name, c.name);
    // The id belongs to the name as cut, not to the name as written.
    EXPECT_EQ(ref.id, FieldId(c.name));
    // 0 stands for no subscript, for [] and for [0] alike; 99999999999 is held at 0xFFFF instead
    // of wrapping round.
    EXPECT_EQ(ref.occurrence, c.occurrence);
    EXPECT_EQ(ref.kin, c.kin);
    EXPECT_EQ(ref.delimiter, c.delimiter);
  }
}

// With '|' as separator FROM|Children is two words and names kin. With ',' it is one unknown word,
// which is passed over without failing the parse. The same ref serves both calls, so the second
// also shows that an earlier kin is reset.
TEST(FieldReferenceTest, TheListSeparatorSeparatesTokens) {
  FieldReference ref;
  ASSERT_TRUE(ParseFieldReference("{Title FROM|Children}", true, '|', &ref));
  EXPECT_EQ(ref.kin, Kin::kChildren);
  ASSERT_TRUE(ParseFieldReference("{Title FROM|Children}", true, ',', &ref));
  EXPECT_EQ(ref.kin, Kin::kNone);
}

// What the kinship code would be asked, and what it answers.
struct KinCall {
  std::string name;
  Kin kin;
  std::string delimiter;
};
// The hook is a plain function without state of its own, so its calls are kept in a static that
// the tests can reach.
std::vector<KinCall>& KinCalls() {
  static std::vector<KinCall> calls;
  return calls;
}
void FakeKinText(shell::AppState&, engine::DatabaseState&,
                 const FieldReference& reference, std::string* output) {
  // Keeps copies of the strings, as the tests look at them after the reference is gone.
  KinCalls().push_back({reference.name, reference.kin, reference.delimiter});
  *output = "from kin";
}

class FieldReferenceTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KinCalls().clear();
    Add("Title", kTypeText, "Moby Dick");
    Add("Author", kTypeText, "Melville");
    Add("Author", kTypeText, "Hawthorne");
    // A field showing something other than its stored text.
    Add("Who", kTypeName, "Melville, Herman");
    // The editor's text differs from both the stored and the detached one, so {Who} shows which of
    // the three is read.
    db.current_record.fields.back().editor->LoadText("Herman Melville");
    db.current_record.fields.back().detached = "Melville, Herman";
    // A calculated field gives the value its editor shows, not its
    // expression.
    Add("Sum", kTypeCalculated, "");
    db.current_record.fields.back().editor->LoadText("24");
    db.current_record.fields.back().detached = "Pages * 2";
  }

  // Appends a field; SetUp relies on it being fields.back() afterwards. Repeated names are allowed
  // and give the occurrences, in the order added.
  void Add(const std::string& name, uint16_t type, const std::string& text) {
    FieldSlot slot;
    slot.def.name = name;
    // Made the same way as the id of a parsed reference, so equal names have equal ids.
    slot.def.id = FieldId(name);
    slot.def.type = type;
    slot.SetStoredText(text);
    db.current_record.fields.push_back(std::move(slot));
  }

  // The output, or "<none>" when the reference gives false.
  std::string Text(const std::string& reference, bool allow_kin = true) {
    // Filled beforehand, so that a call giving false must clear the output itself to pass.
    std::string out = "stale";
    if (!FieldReferenceText(app, db, reference, allow_kin, &out)) {
      EXPECT_EQ(out, "");
      return "<none>";
    }
    return out;
  }

  shell::AppState app;
  engine::DatabaseState db;
};

TEST_F(FieldReferenceTextTest, TheFieldsShownText) {
  EXPECT_EQ(Text("{Title}"), "Moby Dick");
  // Names match whatever their case, and without a subscript the first occurrence is taken.
  EXPECT_EQ(Text("{author}"), "Melville");
  EXPECT_EQ(Text("{Author[2]}"), "Hawthorne");
  // Only two Author fields exist; a missing occurrence gives false, as a missing field or a
  // malformed reference does.
  EXPECT_EQ(Text("{Author[3]}"), "<none>");
  EXPECT_EQ(Text("{Missing}"), "<none>");
  EXPECT_EQ(Text("{Author[2}"), "<none>");
  EXPECT_EQ(Text("{Who}"), "Herman Melville");
  EXPECT_EQ(Text("{Sum}"), "24");
}

TEST_F(FieldReferenceTextTest, KinReferencesGoThroughTheSeam) {
  // Without kin the record itself is read; without the hook, nothing.
  EXPECT_EQ(Text("{Title FROM Children}", false), "Moby Dick");
  db.current_record.children = "C1 C2";
  EXPECT_EQ(Text("{Title FROM Children}"), "");

  app.kin_field_text = &FakeKinText;
  // A record without such kin never asks.
  db.current_record.parents = " \t";
  EXPECT_EQ(Text("{Title FROM Parents}"), "");
  EXPECT_TRUE(KinCalls().empty());

  EXPECT_EQ(Text("{Author[2] FROM Children DELIMITER \"; \"}"), "from kin");
  ASSERT_EQ(KinCalls().size(), 1u);
  EXPECT_EQ(KinCalls()[0].name, "Author");
  EXPECT_EQ(KinCalls()[0].kin, Kin::kChildren);
  EXPECT_EQ(KinCalls()[0].delimiter, "; ");

  db.current_record.parents = "P1";
  // The singular PARENT reads as kParents too, and the hook is handed the default delimiter.
  EXPECT_EQ(Text("{Title FROM Parent}"), "from kin");
  EXPECT_EQ(KinCalls().back().kin, Kin::kParents);
  EXPECT_EQ(KinCalls().back().delimiter, "\r\n");
}

}  // namespace
}  // namespace lexora::records
