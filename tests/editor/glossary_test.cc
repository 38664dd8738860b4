/*
 * Checks looking up, expanding, defining and deleting glossary entries, then the dialog that does
 * the same from its buttons. The functions take the whole word-list block as a string and the
 * edits return a new one, so each change has to be carried into the next call, while kBlock stays
 * the same for every test. The dialog starts from such a block and gives its edited one back
 * through block().
 */
#include "editor/glossary.h"

#include <optional>
#include <string>

#include "editor/glossary_dialog.h"
#include "gtest/gtest.h"

namespace lexora::editor {
namespace {

using namespace std::string_literals;

// Entries as the word-list block holds them: each line NUL-ended, an empty
// line at the end.
const std::string kBlock =
    "addr 1 Main Street\0"s
    "Sig\tYours, %name%\r\n%addr%\0"s
    "name Jane\0"s
    "loop a %loop% b\0"s
    "# not an entry, no name first\0"s
    "\0"s;

TEST(Glossary, EntriesAreFoundByNameCaseIgnored) {
  EXPECT_EQ(GlossaryText(kBlock, "ADDR"), "1 Main Street");
  EXPECT_EQ(GlossaryText(kBlock, "sig"), "Yours, %name%\r\n%addr%");
  EXPECT_EQ(GlossaryText(kBlock, "missing"), std::nullopt);
  // A name has to match whole: "add" begins "addr" and still finds nothing.
  EXPECT_EQ(GlossaryText(kBlock, "add"), std::nullopt);
  EXPECT_EQ(GlossaryEntries(kBlock).size(), 4u);
}

TEST(Glossary, ReferencesExpand) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // In "5% %name%" the first two signs enclose only a space, which names no entry, so the second
  // sign is free to open %name%. The loop entry brings its own reference back: eight rounds each
  // add an "a" and a "b", then the reference left over stays as text.
  const Case kCases[] = {
      {"one reference", "to %NAME%.", "to Jane."},
      {"references inside entries", "%sig%", "Yours, Jane\r\n1 Main Street"},
      {"an unknown name stays", "50% off %x% now", "50% off %x% now"},
      {"a closing % may open the next", "5% %name%", "5% Jane"},
      {"a lone %", "100%", "100%"},
      {"entries that refer to themselves end", "%loop%",
       "a a a a a a a a %loop% b b b b b b b b"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ExpandGlossaryReferences(kBlock, c.text), c.expected) << c.name;
  }
}

TEST(Glossary, DefineReplacesOrAddsAndDeleteRemoves) {
  std::string block = DefineGlossaryEntry(kBlock, "Name", "John");
  EXPECT_EQ(GlossaryText(block, "name"), "John");
  EXPECT_EQ(GlossaryEntries(block)[2].name, "Name");  // where it stood
  block = DefineGlossaryEntry(block, "new_1", "two\r\nlines");
  EXPECT_EQ(GlossaryText(block, "NEW_1"), "two\r\nlines");
  block = DeleteGlossaryEntry(block, "ADDR");
  EXPECT_EQ(GlossaryText(block, "addr"), std::nullopt);
  EXPECT_EQ(GlossaryEntries(block).size(), 4u);
  // With its one entry gone, the block keeps the empty line that ends it.
  EXPECT_EQ(DeleteGlossaryEntry("only x\0\0"s, "only"), "\0"s);
  EXPECT_TRUE(IsGlossaryName(std::string(31, 'a')));
  EXPECT_FALSE(IsGlossaryName(std::string(32, 'a')));
  EXPECT_FALSE(IsGlossaryName("two words"));
  EXPECT_FALSE(IsGlossaryName(""));
}

TEST(GlossaryDialog, ButtonsFollowTheNameAndTheSelection) {
  GlossaryDialog dialog(kBlock, "Jim", true, false);
  // Sorted with case ignored; by byte value "Sig" would come first.
  EXPECT_EQ(dialog.names(),
            (std::vector<std::string>{"addr", "loop", "name", "Sig"}));
  EXPECT_EQ(dialog.name(), "addr");
  EXPECT_TRUE(dialog.insert_enabled());
  dialog.SetName("sig");
  dialog.PressInsert();
  EXPECT_EQ(dialog.inserted(), "Yours, Jane\r\n1 Main Street");
  dialog.SetName("two words");
  EXPECT_FALSE(dialog.define_enabled());
  dialog.SetName("NAME");
  dialog.PressDefine();
  // Define stores the selection, "Jim", under the name typed. The insert above ran before this, so
  // it still gave "Jane".
  EXPECT_EQ(GlossaryText(dialog.block(), "name"), "Jim");
  EXPECT_TRUE(dialog.changed());
  dialog.PressDelete();
  EXPECT_FALSE(dialog.delete_enabled());
  EXPECT_EQ(dialog.names().size(), 3u);

  GlossaryDialog empty_selection(kBlock, "", false, false);
  empty_selection.SetName("addr");
  EXPECT_FALSE(empty_selection.define_enabled());
  EXPECT_FALSE(empty_selection.insert_enabled());
  EXPECT_EQ(empty_selection.SelectionLabel(), "(No selection)");
}

}  // namespace
}  // namespace lexora::editor
