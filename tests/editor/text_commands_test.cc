/*
 * Checks the commands that rewrite or measure text: the change of case, stepping a number, day or
 * month, reforming a paragraph, and the counts. The first three are called on plain strings, with
 * no editor, and run from tables of input and expected result. Only the counts need a FieldEditor
 * with text loaded.
 */
#include <optional>
#include <string>

#include "editor/change_case.h"
#include "editor/field_editor.h"
#include "editor/increment_text.h"
#include "editor/reform.h"
#include "editor/text_counts.h"
#include "gtest/gtest.h"

namespace lexora::editor {
namespace {

TEST(ChangeCase, GoesRoundUpperTitleLower) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // The present case picks the next one. A lone "A" is both upper and title case and goes on to
  // lower, so one letter has two states, not three. Only white space starts a word, hence
  // "O'neil-smith".
  const Case kCases[] = {
      {"hello world", "HELLO WORLD"},
      {"HELLO WORLD", "Hello World"},
      {"Hello World", "hello world"},
      {"HELLO\r\nWORLD\tTWO", "Hello\r\nWorld\tTwo"},
      {"O'NEIL-SMITH", "O'neil-smith"},
      {"a", "A"},
      {"A", "a"},
      {"123 go", "123 GO"},
      {"\xE9t\xE9", "\xC9T\xC9"},
      {"", ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ChangeCase(c.text), c.expected) << c.text;
  }
  std::string word = "word";
  std::string seen;
  for (int i = 0; i < 3; ++i) {
    word = ChangeCase(word);
    seen += word + " ";
  }
  EXPECT_EQ(seen, "WORD Word word ");
}

TEST(IncrementText, NumbersDaysAndMonths) {
  struct Case {
    std::string text;
    long amount;
    std::optional<std::string> expected;
  };
  // Names wrap round: MONDAY and 9 is two days on, as 9 leaves 2 after a week, and Jan less 13 is
  // one month back, Dec. Digits lose leading zeros, and a sign is refused on input although a
  // result may carry one.
  const Case kCases[] = {
      {"41", 1, "42"},
      {"007", 1, "8"},
      {"0", -1, "-1"},
      {"70000", 1, "70001"},  // past 16 bits
      {"99999999999", 1, std::nullopt},
      {"Sunday", -1, "Saturday"},
      {"saturday", 1, "sunday"},
      {"MONDAY", 9, "WEDNESDAY"},
      {"Dec", 1, "Jan"},
      {"Jun", 1, "Jly"},
      {"jly", -1, "jun"},
      {"Jan", -13, "Dec"},
      {"December", 1, "January"},
      {"March", 24, "March"},
      {"May", 1, "June"},  // the full name, which "May" is too
      {"Jul", 1, std::nullopt},
      {"4a", 1, std::nullopt},
      {"-4", 1, std::nullopt},
      {"", 1, std::nullopt},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IncrementText(c.text, c.amount), c.expected)
        << c.text << " + " << c.amount;
  }
}

// Each character 10 pixels wide.
int Width(std::string_view line) { return static_cast<int>(line.size()) * 10; }

TEST(ReformParagraph, JoinsAndBreaksTheParagraphAroundTheCaret) {
  struct Case {
    const char* name;
    std::string text;
    size_t caret;
    int width;
    std::string breaks;
    std::string expected;
    size_t expected_caret;
  };
  // At 10 pixels a character, width 100 holds exactly "three four". The caret ends up behind the
  // reformed paragraph: 7 + 2 + 10 + 2 + 4 = 25 in the first case. In the last, offset 5 lies
  // between the CR and LF after "b", and the paragraph before the blank line is the one reformed.
  const Case kCases[] = {
      {"joined and broken to the width", "one two\r\nthree   four five", 0, 100,
       " -", "one two\r\nthree four\r\nfive", 25},
      {"only the paragraph around the caret", "a b\r\n\r\nc\r\nd\r\n\r\ne\r\nf",
       8, 100, " ", "a b\r\n\r\nc d\r\n\r\ne\r\nf", 10},
      {"a word wider than the line keeps a line", "ab abcdefghijkl cd", 0, 50,
       " ", "ab\r\nabcdefghijkl\r\ncd", 20},
      {"a break after a hyphen", "well-known words", 0, 60, " -",
       "well-\r\nknown\r\nwords", 19},
      {"without a width the lines are only joined", "a\r\nb", 0, 0, " ", "a b",
       3},
      {"a caret inside a blank line", "a\r\nb\r\n\r\nc", 5, 100, " ",
       "a b\r\n\r\nc", 3},
  };
  for (const Case& c : kCases) {
    Reformed reformed =
        ReformParagraph(c.text, c.caret, c.width, c.breaks, Width);
    EXPECT_EQ(reformed.text, c.expected) << c.name;
    EXPECT_EQ(reformed.caret, c.expected_caret) << c.name;
  }
}

TEST(CountText, CharactersWordsAndLines) {
  FieldEditor editor;
  // The literal is split because "f" is a hex digit and would be read into the \x0E escape. That
  // character ends both a word and a line here.
  editor.LoadText(
      "one two\r\n  three\x0E"
      "four");
  TextCounts counts = CountText(editor);
  EXPECT_EQ(counts.characters, 20u);
  EXPECT_EQ(counts.words, 4u);
  EXPECT_EQ(counts.lines, 3u);
  FieldEditor empty;
  counts = CountText(empty);
  EXPECT_EQ(counts.words, 0u);
  EXPECT_EQ(counts.lines, 1u);
}

}  // namespace
}  // namespace lexora::editor
