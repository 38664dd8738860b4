/*
 * Checks the files that accompany a field (vocabulary, pick list and comment) and the fonts that
 * fields share. PrepareTable reads the files named by the definitions path and the field name,
 * fills in lists, comments and font handles, and ReleaseTable undoes this. The tests watch the
 * field at index 1, the messages shown, and whether the table still counts as unchanged.
 */
#include <string>

#include "gtest/gtest.h"
#include "records/definitions_file.h"
#include "records/word_files.h"
#include "shell/fakes.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

class WordFilesTest : public ::testing::Test {
 protected:
  // Text stays at index 0 and the field under test goes to index 1. The checksum is taken last, so
  // a change reported later must come from PrepareTable.
  Definitions Table(uint16_t attributes, const char* name = "Keywords_Long") {
    Definitions defs = DefaultDefinitions();
    FieldDef def = FieldDefLike(TextFieldDef(), name);
    def.attributes = attributes;
    defs.fields.push_back(def);
    defs.checksum = DefinitionsChecksum(defs);
    return defs;
  }
  testing::TestApp t_;
};

TEST_F(WordFilesTest, PathIsBesideTheDefinitionsFile) {
  // The 13-character name is shortened to "keywords" and written in lower case; the directory
  // comes from the definitions file.
  EXPECT_EQ(
      WordFilePath("/db/notes.def", "Keywords_Long", WordFileKind::kVocabulary),
      "/db/keywords.vcb");
  EXPECT_EQ(WordFilePath("/db/notes.def", "Kind", WordFileKind::kPickList),
            "/db/kind.pck");
  EXPECT_EQ(WordFilePath("qlex.def", "Title", WordFileKind::kComment),
            "title.cmt");
}

TEST_F(WordFilesTest, PrepareLoadsListsAndCommentsAndReleaseFreesThem) {
  t_.files.AddFile("/db/keywords.vcb",
                   "# words\r\nalpha\r\n\r\n;x\r\nbeta\r\n");
  t_.files.AddFile("/db/keywords.cmt", "About\r\nthis field\r\n");
  Definitions defs = Table(kAttrVocabulary | kAttrComment);
  PrepareTable(t_.app, &defs, "/db/notes.def");
  // Of the five lines just two remain: empty lines and those that start with # or ; are skipped.
  EXPECT_EQ(defs.fields[1].word_list,
            (std::vector<std::string>{"alpha", "beta"}));
  // The line break inside the comment is kept, the one at its end is dropped.
  EXPECT_EQ(defs.fields[1].comment_text, "About\r\nthis field");
  EXPECT_FALSE(DefinitionsChanged(defs));
  ReleaseTable(&defs);
  EXPECT_TRUE(defs.fields[1].word_list.empty());
  EXPECT_TRUE(defs.fields[1].comment_text.empty());
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(WordFilesTest, AMissingFileTakesTheAttributeUntilRelease) {
  Definitions defs = Table(kAttrPickList | kAttrMandatory);
  PrepareTable(t_.app, &defs, "/db/notes.def");
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
  // Only the attribute whose file is missing goes; Mandatory needs no file and stays.
  EXPECT_EQ(defs.fields[1].attributes, kAttrMandatory);
  // Neither the checksum nor the file lose the attribute.
  EXPECT_FALSE(DefinitionsChanged(defs));
  EXPECT_NE(DefinitionsText(defs).find("PickList"), std::string::npos);
  // The removed bit has to be remembered apart from the attributes, as saving and releasing both
  // still bring it back.
  ReleaseTable(&defs);
  EXPECT_EQ(defs.fields[1].attributes, kAttrPickList | kAttrMandatory);
}

TEST_F(WordFilesTest, AFileOverTheLimitKeepsTheAttributeWithoutAList) {
  // Each turn adds six bytes, so the file ends between one and six bytes over the limit.
  std::string big;
  while (big.size() <= kMaxWordFileSize) big += "word\r\n";
  t_.files.AddFile("/db/keywords.vcb", big);
  Definitions defs = Table(kAttrVocabulary);
  PrepareTable(t_.app, &defs, "/db/notes.def");
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgTooBig});
  EXPECT_EQ(defs.fields[1].attributes, kAttrVocabulary);
  EXPECT_TRUE(defs.fields[1].word_list.empty());

  // The letters and the line end add up to exactly the limit, which is still accepted.
  std::string at_limit = std::string(kMaxWordFileSize - 2, 'w') + "\r\n";
  t_.files.AddFile("/db/keywords.vcb", at_limit);
  // The table was not released in between, so preparing it again must pick up the new file.
  PrepareTable(t_.app, &defs, "/db/notes.def");
  EXPECT_TRUE(t_.TakeMessages().empty());
  EXPECT_FALSE(defs.fields[1].word_list.empty());
}

TEST_F(WordFilesTest, EqualFontsAreSharedAndSystemTakesNone) {
  Definitions defs = Table(0);
  defs.fields.push_back(FieldDefLike(TextFieldDef(), "Other"));
  FieldDef system = FieldDefLike(TextFieldDef(), "Sys");
  system.font.face_name = "SYSTEM";
  defs.fields.push_back(system);
  FieldDef big = FieldDefLike(TextFieldDef(), "Big");
  big.font.height = 20;
  defs.fields.push_back(big);
  PrepareTable(t_.app, &defs, "/db/notes.def");
  // Text, Keywords_Long and Other share one font and get handle 1, and Big, with another height,
  // gets 2. Handles count from 1, since 0 means that a field has no font of its own, as for Sys.
  EXPECT_EQ(defs.fonts.size(), 2u);
  EXPECT_EQ(defs.fields[0].font_handle, 1);
  EXPECT_EQ(defs.fields[2].font_handle, 1);
  EXPECT_EQ(defs.fields[3].font_handle, 0);
  EXPECT_EQ(defs.fields[4].font_handle, 2);
  ReleaseTable(&defs);
  EXPECT_TRUE(defs.fonts.empty());
  EXPECT_EQ(defs.fields[4].font_handle, 0);
}

}  // namespace
}  // namespace lexora::records
