#include "transfer/import_regex.h"

#include <optional>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace lexora::transfer {
namespace {

constexpr size_t kNone = SIZE_MAX;

std::optional<RegexMatch> Find(const std::string& pattern,
                               const std::string& text, size_t from = 0) {
  std::optional<ImportRegex> regex = ImportRegex::Compile(pattern);
  EXPECT_TRUE(regex.has_value()) << pattern;
  if (!regex) return std::nullopt;
  return regex->Search(text, from);
}

TEST(ImportRegexTest, FindsTheFirstStartAndTheGreedyEnd) {
  struct Case {
    std::string pattern;
    std::string text;
    size_t begin;  // kNone: no match
    size_t end;
  } cases[] = {
      {"abc", "xxabcxx", 2, 5},
      {"abc", "ABC", kNone, 0},  // case-sensitive
      {"a.c", "a-c", 0, 3},
      {"a.c", "ac", kNone, 0},
      {"ab*", "abbbc", 0, 4},
      {"ab*", "ac", 0, 1},
      {"ab+", "ac abbc", 3, 6},
      {"ab+c", "abc", 0, 3},
      {"a*b", "aaab", 0, 4},
      {"a*", "bbb", 0, 0},     // takes nothing at the first position
      {".*x", "axbxc", 0, 4},  // gives back one at a time: the last x
      {".*", "abc", 0, 3},
      {"b*$", "abb", 1, 3},
      {"x$", "axbx", 3, 4},
      {"x$", "axb", kNone, 0},
      {"^%0", "%0 Title", 0, 2},
      {"^%0", " %0", kNone, 0},
      {"^", "abc", 0, 0},
      {"$", "abc", 3, 3},
      {"^abc$", "abc", 0, 3},
      {"^abc$", "abcd", kNone, 0},
      {"[abc]+", "xxbcaxx", 2, 5},
      {"[a-c]*d", "zcbad", 1, 5},
      {"[c-a]", "b", 0, 1},  // a range written backwards
      {"[-x]", "a-", 1, 2},
      {"[x-]", "a-", 1, 2},
      {"[^a-z]", "abC", 2, 3},
      {"[\\]]", "a]", 1, 2},
      {"[\\t]", "a\tb", 1, 2},
      {"\\t", "a\tb", 1, 2},
      {"\\s", "a b", 1, 2},
      {"\\65", "zA", 1, 2},  // decimal escape
      {"\\*", "a*", 1, 2},
      {"\\.", "ab.", 2, 3},
      {"\\$", "a$b", 1, 2},
      {"a\\^", "a^", 0, 2},
      {"%T ", "%0 x %T Title", 5, 8},
      {"\xE9t\xE9", "caf\xE9t\xE9", 3, 6},  // bytes above 0x7F
  };
  for (const Case& c : cases) {
    std::optional<RegexMatch> match = Find(c.pattern, c.text);
    if (c.begin == kNone) {
      EXPECT_FALSE(match.has_value()) << c.pattern << " in " << c.text;
    } else {
      ASSERT_TRUE(match.has_value()) << c.pattern << " in " << c.text;
      EXPECT_EQ(*match, (RegexMatch{c.begin, c.end}))
          << c.pattern << " in " << c.text;
    }
  }
}

TEST(ImportRegexTest, EmptyTextMatchesOnlyTheAnchors) {
  for (const char* pattern : {"^", "$", "^$"}) {
    EXPECT_EQ(Find(pattern, ""), (RegexMatch{0, 0})) << pattern;
  }
  for (const char* pattern : {"a*", ".*", "^a*", "a*$", "[x]*", "a"}) {
    EXPECT_FALSE(Find(pattern, "").has_value()) << pattern;
  }
  // What is left of a line from the search position counts as the text.
  EXPECT_EQ(Find("$", "abc", 3), (RegexMatch{3, 3}));
  EXPECT_FALSE(Find("a*", "abc", 3).has_value());
}

TEST(ImportRegexTest, SearchesFromAPositionWithCaretAtTheLineStartOnly) {
  EXPECT_EQ(Find("ab", "abxab", 1), (RegexMatch{3, 5}));
  EXPECT_EQ(Find("^ab", "abxab", 0), (RegexMatch{0, 2}));
  EXPECT_FALSE(Find("^ab", "abxab", 1).has_value());
  EXPECT_FALSE(Find("ab", "ab", 3).has_value());
}

TEST(ImportRegexTest, RefusesPatternsThatBreakTheRules) {
  for (const char* pattern :
       {"*a", "+a", "^*a", "^+a", "a**", "a*+", "a+*", "a++", "a$b", "$a", "$*",
        "a^", "a^b", "[abc", "[", "a[^", "[a\\]"}) {
    EXPECT_FALSE(ImportRegex::Compile(pattern).has_value()) << pattern;
  }
  for (const char* pattern :
       {"", "^", "$", "^$", "a*$", "[]]", "\\*a", "a\\$b", "[*+^$]"}) {
    EXPECT_TRUE(ImportRegex::Compile(pattern).has_value()) << pattern;
  }
}

TEST(ImportRegexTest, AnEmptySetMatchesNothing) {
  // "[]" is a set with no characters: it matches nothing, "[^]" anything.
  EXPECT_FALSE(Find("a[]", "a]").has_value());
  EXPECT_EQ(Find("[^]", "q"), (RegexMatch{0, 1}));
}

// A plain backtracking matcher for patterns of "a", "b", "." and "*", run
// against every short text of a and b: the matcher must find the same
// start and end as trying each start and each count, most first.
struct Piece {
  char c;
  bool star;
};

bool Backtrack(const std::vector<Piece>& pieces, size_t i,
               const std::string& text, size_t p, bool at_end, size_t* end) {
  if (i == pieces.size()) {
    if (at_end && p != text.size()) return false;
    *end = p;
    return true;
  }
  auto takes = [&](size_t q) {
    return q < text.size() && (pieces[i].c == '.' || pieces[i].c == text[q]);
  };
  if (!pieces[i].star) {
    return takes(p) && Backtrack(pieces, i + 1, text, p + 1, at_end, end);
  }
  size_t most = p;
  while (takes(most)) ++most;
  for (size_t q = most + 1; q-- > p;) {
    if (Backtrack(pieces, i + 1, text, q, at_end, end)) return true;
  }
  return false;
}

TEST(ImportRegexTest, AgreesWithBacktrackingOnShortTexts) {
  const char* patterns[] = {"a*ab",  "a*b*a", ".*a",   "a.*b*", "b*.b*a*$",
                            "a*a*a", ".*.*b", "ab*a*", "b.*a$", "a*$"};
  for (const char* pattern : patterns) {
    std::vector<Piece> pieces;
    std::string text_pattern = pattern;
    bool at_end = text_pattern.back() == '$';
    if (at_end) text_pattern.pop_back();
    for (char c : text_pattern) {
      if (c == '*') {
        pieces.back().star = true;
      } else {
        pieces.push_back(Piece{c, false});
      }
    }
    for (size_t length = 1; length <= 7; ++length) {
      for (unsigned bits = 0; bits < (1u << length); ++bits) {
        std::string text;
        for (size_t k = 0; k < length; ++k) {
          text.push_back((bits >> k) & 1 ? 'b' : 'a');
        }
        std::optional<RegexMatch> expected;
        for (size_t start = 0; start <= text.size() && !expected; ++start) {
          size_t end = 0;
          if (Backtrack(pieces, 0, text, start, at_end, &end)) {
            expected = RegexMatch{start, end};
          }
        }
        EXPECT_EQ(Find(pattern, text), expected) << pattern << " in " << text;
      }
    }
  }
}

TEST(ImportRegexTest, HostilePatternsRunInPolynomialTime) {
  // A backtracking matcher tries every split of the run among the stars:
  // far too many to finish. This one steps once per element and character.
  std::string run(20000, 'a');
  EXPECT_FALSE(Find("a*a*a*a*a*a*a*a*a*a*a*a*b", run).has_value());
  EXPECT_EQ(Find("a*a*a*a*a*a*a*a*a*a*a*a*", run), (RegexMatch{0, run.size()}));
  EXPECT_FALSE(Find("^.*.*.*.*.*.*.*.*x$", run).has_value());
  EXPECT_EQ(Find("a+a+a+a+a+a+$", run), (RegexMatch{0, run.size()}));
}

}  // namespace
}  // namespace lexora::transfer
