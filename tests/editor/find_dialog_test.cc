/*
 * Checks the find dialog's starting texts and option flags, and the helper that picks a search
 * text from an editor. The dialog is built from given strings and flag bits, its setters change
 * them, and the accessors return what a search would be started with.
 */
#include "editor/find_dialog.h"

#include <string>

#include "editor/field_editor.h"
#include "editor/word_at_caret.h"
#include "gtest/gtest.h"

namespace lexora::editor {
namespace {

TEST(FindDialog, StartsFromTheTextOrThePrefillWithinTheLimits) {
  // Text that was passed in wins over the prefill, which is used when there is none.
  EXPECT_EQ(FindDialog(false, "cat", "", 0, "dog").text(), "cat");
  EXPECT_EQ(FindDialog(false, "", "", 0, "dog").text(), "dog");
  EXPECT_EQ(FindDialog(false, "", "", 0, std::string(80, 'a')).text().size(),
            FindDialog::kMaxPrefill);
  FindDialog dialog(true, std::string(80, 'a'), std::string(80, 'b'), 0, "");
  EXPECT_EQ(dialog.text().size(), FindDialog::kMaxText);
  EXPECT_EQ(dialog.replacement().size(), FindDialog::kMaxText);
  dialog.SetText("");
  // OK needs something to search for.
  EXPECT_FALSE(dialog.ok_enabled());
}

TEST(FindDialog, TheChoicesAreTheFlagBits) {
  FindDialog dialog(false, "x", "", kFindLastWasReplace, "");
  // Each setter must clear the bits of the choice it replaces. The record start and the current
  // field are chosen first and then replaced, and neither bit may remain in the flags below.
  dialog.SetStart(FindStart::kRecordStart);
  dialog.SetStart(FindStart::kFieldStart);
  dialog.SetRange(FindRange::kField);
  dialog.SetRange(FindRange::kHitList);
  dialog.SetWholeWord(true);
  dialog.SetMatchCase(true);
  dialog.SetMatchCase(false);
  // The last-was-replace bit belongs to no setter called here and must survive them.
  EXPECT_EQ(dialog.flags(), kFindLastWasReplace | kFindFromFieldStart |
                                kFindThroughHitList | kFindWholeWord);
  // A record start beats a field start, the current field the hit list.
  EXPECT_EQ(StartOf(kFindFromRecordStart | kFindFromFieldStart),
            FindStart::kRecordStart);
  EXPECT_EQ(RangeOf(kFindFieldOnly | kFindThroughHitList), FindRange::kField);
}

TEST(WordAtCaret, TheSelectionOrTheRunOfNonWhiteSpace) {
  struct Case {
    const char* name;
    std::string text;
    size_t anchor;
    size_t caret;
    std::string expected;
  };
  // Punctuation belongs to the run, so caret 7 in "say well-known." gives "well-known." with its
  // full stop. At offset 3 of "one two" the caret touches the word on its left, and that is
  // enough.
  const Case kCases[] = {
      {"the selection", "one two", 1, 6, "ne tw"},
      {"the word around the caret", "say well-known.", 7, 7, "well-known."},
      {"the word before the caret at its end", "one two", 3, 3, "one"},
      {"between two white spaces", "one  two", 4, 4, ""},
      {"soft line ends are white space", "one\x0Etwo", 5, 5, "two"},
  };
  for (const Case& c : kCases) {
    FieldEditor editor;
    editor.LoadText(c.text);
    editor.SetSelection(c.anchor, c.caret);
    EXPECT_EQ(SelectionOrWordText(editor, 62), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace lexora::editor
