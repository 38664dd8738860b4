/*
 * Runs FindText over a table of texts, patterns, starting offsets and flags, and compares the
 * match it returns. The rows cover how white space and soft line ends are treated, what whole-word
 * and wildcard searches accept at their edges, and the empty cases. FindText gets its whole input
 * as arguments, so the rows do not depend on each other or on their order.
 */
#include "editor/find_text.h"

#include <optional>
#include <string>

#include "gtest/gtest.h"

namespace lexora::editor {
namespace {

struct Case {
  const char* name;
  // Literals in the table are split after \x0E or \xA0 when the next letter is a hex digit, which
  // the escape would otherwise absorb.
  std::string text;
  std::string pattern;
  // The search starts here: with "cat cat" an offset of 1 skips the first word and finds the
  // second at 4.
  size_t from;
  uint16_t flags;
  // Start and end offsets in the text, the end being one past the last character. The length can
  // differ from the pattern's: "black cat" has nine characters but matches 0 to 10, because its
  // space takes both CR and LF. Empty when nothing is found.
  std::optional<TextMatch> expected;
};

constexpr uint16_t kCase = kFindMatchCase;
// The neighbours on both sides must not be letters or digits. A soft line end is no boundary, so
// the "cat" in "con\x0Ecat" is refused.
constexpr uint16_t kWhole = kFindWholeWord;
// A wildcard needs a character to stand for, even at the ends of the pattern, and that character
// is part of the match: "?cat" finds 0 to 4 in "scat" and nothing in "cat".
constexpr uint16_t kWild = kFindWildcard;

// \x0E is a soft line end, \xA0 a hard space.
const Case kCases[] = {
    {"plain, case ignored", "The Cat sat", "cat", 0, 0, TextMatch{4, 7}},
    {"match case refuses another case", "The Cat sat", "cat", 0, kCase,
     std::nullopt},
    {"match case takes the same case", "cat Cat", "Cat", 0, kCase,
     TextMatch{4, 7}},
    {"from an offset", "cat cat", "cat", 1, 0, TextMatch{4, 7}},
    {"from the end finds nothing", "cat", "cat", 3, 0, std::nullopt},
    {"a space matches CR LF as one", "black\r\ncat", "black cat", 0, 0,
     TextMatch{0, 10}},
    {"a space matches a CR or an LF alone", "a\rb a\nb", "a b", 1, 0,
     TextMatch{4, 7}},
    {"a space matches a hard space",
     "a\xA0"
     "b",
     "a b", 0, 0, TextMatch{0, 3}},
    {"a hard space matches a space", "a b",
     "a\xA0"
     "b",
     0, 0, TextMatch{0, 3}},
    {"a space matches a soft line end alone",
     "self-\x0E"
     "aware",
     "self- aware", 0, 0, TextMatch{0, 11}},
    {"a soft line end after a space is passed over", "two \x0Ewords",
     "two words", 0, 0, TextMatch{0, 10}},
    {"a soft line end inside a word is passed over",
     "self-\x0E"
     "aware",
     "self-aware", 0, 0, TextMatch{0, 11}},
    {"one space matches one line end, not two", "a\r\n\r\nb", "a b", 0, 0,
     std::nullopt},
    {"a space does not match a letter", "ab", "a b", 0, 0, std::nullopt},
    {"whole word refuses a word inside a longer word", "concatenate cat", "cat",
     0, kWhole, TextMatch{12, 15}},
    {"whole word refuses a digit beside", "cat9 cat", "cat", 0, kWhole,
     TextMatch{5, 8}},
    {"whole word takes punctuation beside", "(cat)", "cat", 0, kWhole,
     TextMatch{1, 4}},
    {"whole word looks past a soft line end",
     "con\x0E"
     "cat",
     "cat", 0, kWhole, std::nullopt},
    {"without the option ? is itself", "c?t cat", "c?t", 0, 0, TextMatch{0, 3}},
    {"a wildcard matches any one character", "cot", "c?t", 0, kWild,
     TextMatch{0, 3}},
    {"a wildcard at the start needs a character", "cat", "?cat", 0, kWild,
     std::nullopt},
    {"a wildcard at the start takes the one before", "scat", "?cat", 0, kWild,
     TextMatch{0, 4}},
    {"a wildcard at the end needs a character", "cat", "cat?", 0, kWild,
     std::nullopt},
    {"a wildcard at the end takes the one after", "cats", "cat?", 0, kWild,
     TextMatch{0, 4}},
    {"a wildcard takes CR LF as one", "a\r\nb", "a?b", 0, kWild,
     TextMatch{0, 4}},
    {"an empty pattern matches nothing", "cat", "", 0, 0, std::nullopt},
    {"an empty text holds nothing", "", "cat", 0, 0, std::nullopt},
    {"letters of the upper half fold", "\xC9T\xC9", "\xE9t\xE9", 0, 0,
     TextMatch{0, 3}},
};

TEST(FindText, Cases) {
  for (const Case& c : kCases) {
    // EXPECT is used instead of ASSERT, so one failing row does not hide the ones after it.
    EXPECT_EQ(FindText(c.text, c.pattern, c.from, c.flags), c.expected)
        << c.name;
  }
}

}  // namespace
}  // namespace lexora::editor
