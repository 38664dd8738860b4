/*
 * Checks the in-memory tables of field definitions and record types: their defaults, lookups,
 * change detection, the choice between local and global tables, and the upkeep of the Text field.
 * A table counts as changed when a checksum computed anew differs from the one it stores. A test
 * that adds fields first must therefore store a new checksum before it can look for later changes.
 */
#include <string>

#include "gtest/gtest.h"
#include "records/definitions.h"
#include "records/field_id.h"
#include "shell/fakes.h"

namespace lexora::records {
namespace {

// Copies Text's definition under another name, then overrides the type. The lookup by id below
// relies on FieldDefLike giving the copy the id of its new name.
FieldDef Def(const char* name, uint16_t type = kTypeText) {
  FieldDef def = FieldDefLike(TextFieldDef(), name);
  def.type = type;
  return def;
}

TEST(DefinitionsTablesTest, DefaultsHoldTextAndDefault) {
  Definitions defs = DefaultDefinitions();
  ASSERT_EQ(defs.fields.size(), 1u);
  EXPECT_EQ(defs.fields[0].name, "Text");
  EXPECT_EQ(defs.fields[0].font.face_name, "Courier");
  EXPECT_EQ(defs.fields[0].font.height, 10);
  EXPECT_EQ(defs.fields[0].font.weight, 400);
  EXPECT_EQ(defs.fields[0].tab_width, 8);
  EXPECT_EQ(defs.record_types, std::vector<std::string>{"Default=Text"});
  EXPECT_FALSE(DefinitionsChanged(defs));
  // The lookup ignores case, and the equals sign ends the type's name just as a space does.
  EXPECT_EQ(RecordLineFields(*RecordTypeFields(defs, "default")),
            std::vector<std::string>{"Text"});
}

TEST(DefinitionsTablesTest, LookupsByIdAndName) {
  Definitions defs = DefaultDefinitions();
  defs.fields.push_back(Def("Title", kTypeLineOfText));
  EXPECT_EQ(FindFieldDef(defs, FieldId("TITLE")).type, kTypeLineOfText);
  // An unknown id falls back to Text, while an unknown name below gives an empty optional, so only
  // callers by name can tell that nothing was found.
  EXPECT_EQ(FindFieldDef(defs, FieldId("Missing")).name, "Text");
  EXPECT_EQ(FindFieldDefByName(defs, "tItLe")->name, "Title");
  EXPECT_FALSE(FindFieldDefByName(defs, "Tit").has_value());
  // Even a table stripped of Text gives Text's definition for an unknown id.
  Definitions bare;
  EXPECT_EQ(FindFieldDef(bare, 1).name, "Text");
}

TEST(DefinitionsTablesTest, RecordTypeLinesMatchByTheirLeadingName) {
  Definitions defs;
  defs.record_types = {"Book Title Author Author ", "Booklet=Title",
                       "Note Text"};
  EXPECT_EQ(*RecordTypeFields(defs, "BOOK"), "Book Title Author Author ");
  EXPECT_EQ(*RecordTypeFields(defs, "booklet"), "Booklet=Title");
  // "Boo" begins both Book and Booklet, so the whole leading word has to match, not just a prefix.
  EXPECT_FALSE(RecordTypeFields(defs, "Boo").has_value());
  EXPECT_FALSE(RecordTypeFields(defs, "").has_value());
  // The leading type name is dropped. Author stays twice, and the space at the end adds no empty
  // name.
  EXPECT_EQ(RecordLineFields("Book Title Author Author "),
            (std::vector<std::string>{"Title", "Author", "Author"}));
  EXPECT_EQ(RecordLineFields("Booklet=Title"),
            std::vector<std::string>{"Title"});
  EXPECT_TRUE(RecordLineFields("Empty").empty());
}

TEST(DefinitionsTablesTest, ChecksumSeesEverySavedPropertyButNotLoadedFiles) {
  Definitions defs = DefaultDefinitions();
  defs.fields.push_back(Def("Title"));
  // Adding Title altered the table. Without a new checksum here each copy below would count as
  // changed whatever was done to it.
  defs.checksum = DefinitionsChecksum(defs);

  Definitions changed = defs;
  changed.fields[1].font.italic = 1;
  EXPECT_TRUE(DefinitionsChanged(changed));
  changed = defs;
  changed.fields[1].default_contents = "x";
  EXPECT_TRUE(DefinitionsChanged(changed));
  changed = defs;
  changed.record_types[0] += " Title";
  EXPECT_TRUE(DefinitionsChanged(changed));
  changed = defs;
  // Even an empty line has to alter the checksum, though it adds no visible text.
  changed.record_types.push_back("");
  EXPECT_TRUE(DefinitionsChanged(changed));

  // These three are filled in while the program runs and are not part of the saved definition, so
  // preparing a table must not make it look edited.
  Definitions loaded = defs;
  loaded.fields[1].word_list = {"alpha"};
  loaded.fields[1].comment_text = "about";
  loaded.fields[1].font_handle = 3;
  EXPECT_FALSE(DefinitionsChanged(loaded));
}

TEST(DefinitionsTablesTest, ActiveDefinitionsNeedBothLocalSections) {
  testing::TestApp t;
  Definitions local;
  local.fields.push_back(Def("Local"));
  local.fields_found = true;
  EXPECT_EQ(&ActiveDefinitions(t.app, &local), &t.app.global_definitions);
  local.records_found = true;
  EXPECT_EQ(&ActiveDefinitions(t.app, &local), &local);
  EXPECT_EQ(&ActiveDefinitions(t.app, nullptr), &t.app.global_definitions);
}

TEST(DefinitionsTablesTest, EnsureTextAppendsOnlyWhenMissing) {
  std::vector<FieldDef> fields = {Def("Title")};
  EnsureTextField(&fields);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1].name, "Text");
  // The second call finds the Text field added by the first and leaves the table alone.
  EnsureTextField(&fields);
  EXPECT_EQ(fields.size(), 2u);
}

}  // namespace
}  // namespace lexora::records
