/*
 * Follows a search command through the stages that read it. The command is cut into clauses at its
 * connectives, each clause is parsed into field, operator, kind and value, the value is classed by
 * its form, and that class is checked against the operator and kind. Wildcards, ranges, synonyms
 * and sound codes are then tested as separate steps that work on the value. Most tests are tables,
 * so a new rule usually means a new row; where a step refuses its input, the message number is
 * often checked too.
 */
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "search/cut_clauses.h"
#include "search/parse_clause.h"
#include "search/range_bounds.h"
#include "search/search_fixture.h"
#include "search/sound_code.h"
#include "search/synonyms.h"
#include "search/value_class.h"
#include "search/wildcard.h"

namespace lexora::search {
namespace {

// The initial operator goes to the first clause, unless the command itself opens with a
// connective.
struct CutCase {
  std::string command;
  CombineOp initial;
  std::vector<std::pair<std::string, CombineOp>> clauses;
};

TEST(CutIntoClauses, CutsAtConnectivesLeftToRight) {
  using enum CombineOp;
  // Bracketed connectives match in either case, while a sign such as | cuts only with spaces
  // around it, so cat|dog stays whole. Of two connectives in a row the last wins, and a trailing
  // one is dropped. Text comes out in lower case, with each run of spaces, tabs, line ends, 0xA0
  // or control characters made one space. A command with no words succeeds and yields no clauses.
  const std::vector<CutCase> cases = {
      {"cat dog", kFind, {{"cat dog", kFind}}},
      {"cat [or] dog", kFind, {{"cat", kFind}, {"dog", kWiden}}},
      {"cat | dog", kFind, {{"cat", kFind}, {"dog", kWiden}}},
      {"cat|dog", kFind, {{"cat|dog", kFind}}},
      {"[and] cat", kFind, {{"cat", kNarrow}}},
      {"a & b \xAC c",
       kWiden,
       {{"a", kWiden}, {"b", kNarrow}, {"c", kExclude}}},
      {"a [or] [not] b", kFind, {{"a", kFind}, {"b", kExclude}}},
      {"a [and]", kNarrow, {{"a", kNarrow}}},
      {"  Title =\t The\r\nCAT\xA0\x0E [AND] x",
       kFind,
       {{"title = the cat", kFind}, {"x", kNarrow}}},
      {"[Not] \xC9"
       "clair",
       kFind,
       {{"\xE9"
         "clair",
         kExclude}}},
      {"", kFind, {}},
      {" [or] ", kFind, {}},
  };
  for (const CutCase& c : cases) {
    std::vector<ClauseText> clauses;
    ASSERT_TRUE(CutIntoClauses(c.command, c.initial, &clauses)) << c.command;
    ASSERT_EQ(clauses.size(), c.clauses.size()) << c.command;
    for (size_t i = 0; i < clauses.size(); ++i) {
      EXPECT_EQ(clauses[i].text, c.clauses[i].first) << c.command;
      EXPECT_EQ(clauses[i].op, c.clauses[i].second) << c.command;
    }
  }
}

TEST(CutIntoClauses, IgnoresACommandOver256Characters) {
  std::vector<ClauseText> clauses;
  EXPECT_TRUE(
      CutIntoClauses(std::string(256, 'a'), CombineOp::kFind, &clauses));
  EXPECT_EQ(clauses.size(), 1u);
  // One character over the limit is refused, and the clause left by the call before is cleared.
  EXPECT_FALSE(
      CutIntoClauses(std::string(257, 'a'), CombineOp::kFind, &clauses));
  EXPECT_TRUE(clauses.empty());
}

class ParseClauseTest : public SearchTest {};

// An empty field means that the clause must carry field id 0, which is also what a kind in
// parentheses gives.
struct ParseCase {
  std::string text;
  std::string field_name;
  std::string field;  // the restriction's field type name, or empty
  SearchOp op;
  int kind;
  std::string value;
};

TEST_F(ParseClauseTest, ReadsFieldOperatorKindAndValue) {
  using enum SearchOp;
  // Doubled signs mean the same as single ones for < and >, but == asks for the whole field and ><
  // for its opposite. The order of a pair such as <= or =< does not matter. The kind comes from
  // the field or from a name in parentheses, and failing those from the look of the value: a
  // leading : gives 5, ! gives 6, and a date gives 1. Quotes come off a field name but stay on a
  // value, where they later ask for a sound match.
  const std::vector<ParseCase> cases = {
      {"cat", "", "", kContains, 0, "cat"},
      {"  cat dog", "", "", kContains, 0, "cat dog"},
      {"author=smith", "author", "Author", kContains, 0, "smith"},
      {"author = smith", "author", "Author", kContains, 0, "smith"},
      {"\"author\"=smith", "author", "Author", kContains, 0, "smith"},
      {"title==the cat", "title", "Title", kWhole, 0, "the cat"},
      {"title><the cat", "title", "Title", kNotWhole, 0, "the cat"},
      {"title<>cat", "title", "Title", kNotContains, 0, "cat"},
      {"title<cat", "title", "Title", kBefore, 0, "cat"},
      {"title<<cat", "title", "Title", kBefore, 0, "cat"},
      {"title<=cat", "title", "Title", kBeforeOrEqual, 0, "cat"},
      {"title=<cat", "title", "Title", kBeforeOrEqual, 0, "cat"},
      {"title>cat", "title", "Title", kAfter, 0, "cat"},
      {"title>>cat", "title", "Title", kAfter, 0, "cat"},
      {"title>=cat", "title", "Title", kAfterOrEqual, 0, "cat"},
      {"title=>cat", "title", "Title", kAfterOrEqual, 0, "cat"},
      {"born>1/1/90", "born", "Born", kAfter, 1, "1/1/90"},
      {"price<$5.00", "price", "Price", kBefore, 4, "$5.00"},
      {"(date)=1/1/94 [to] 31/12/94", "(date)", "", kContains, 1,
       "1/1/94 [to] 31/12/94"},
      {"(NAME)=smith*", "(NAME)", "", kContains, 6, "smith*"},
      {"(integer)=", "(integer)", "", kContains, 7, ""},
      {":book", "", "", kContains, 5, ":book"},
      {"!smith", "", "", kContains, 6, "!smith"},
      {"12/5/94", "", "", kContains, 1, "12/5/94"},
      {"10:30", "", "", kContains, 2, "10:30"},
      {"3.5", "", "", kContains, 3, "3.5"},
      {"$5.00", "", "", kContains, 4, "$5.00"},
      {"{today}", "", "", kContains, 1, "{today}"},
      {"smi*", "", "", kContains, 0, "smi*"},
      {"\"smith\"", "", "", kContains, 0, "\"smith\""},
      {"=", "", "", kContains, 0, ""},
      {"<>", "", "", kNotContains, 0, ""},
      {"=cat", "", "", kContains, 0, "cat"},
  };
  for (const ParseCase& c : cases) {
    Clause clause;
    ASSERT_TRUE(ParseClause(app_, defs_, c.text, &clause)) << c.text;
    EXPECT_EQ(clause.field_name, c.field_name) << c.text;
    EXPECT_EQ(clause.field_id, c.field.empty() ? 0 : Id(c.field)) << c.text;
    EXPECT_EQ(clause.op, c.op) << c.text;
    EXPECT_EQ(clause.kind, c.kind) << c.text;
    EXPECT_EQ(clause.value, c.value) << c.text;
  }
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ParseClauseTest, RefusesUnknownFieldsAndImproperValues) {
  // Trouble left of the operator gives 308, and a value that cannot be read gives 351. Each
  // refusal must raise exactly one message.
  const std::vector<std::pair<std::string, unsigned>> cases = {
      {"nosuch=cat", 308}, {"(bogus)=cat", 308}, {"9lives=cat", 308},
      {"(date=cat", 308},  {"cat|dog", 351},     {"a.b.c", 351},
      {"-5x", 351},        {"\"\"=cat", 308},
  };
  for (const auto& [text, message] : cases) {
    Clause clause;
    EXPECT_FALSE(ParseClause(app_, defs_, text, &clause)) << text;
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{message}) << text;
  }
  Clause clause;
  ParseClause(app_, defs_, "nosuch=cat", &clause);
  EXPECT_EQ(LastMessageText(),
            "A field of type 'nosuch' has not been defined.");
  ParseClause(app_, defs_, "cat|dog", &clause);
  EXPECT_EQ(LastMessageText(),
            "'cat|dog' is an improper or ambiguous search command.");
}

TEST_F(ParseClauseTest, TheRecordTypePrefixFollowsTheSetting) {
  app_.settings.record_char = '#';
  Clause clause;
  ASSERT_TRUE(ParseClause(app_, defs_, "#book", &clause));
  EXPECT_EQ(clause.kind, engine::kKindRecordType);
  // With # as the prefix, : has lost its meaning and the value is improper.
  EXPECT_FALSE(ParseClause(app_, defs_, ":book", &clause));
}

TEST(ClassifyValue, TakesTheFirstRuleThatApplies) {
  using enum ValueClass;
  // Order matters where two rules fit: ca* [to] z is a range before it is a wildcard, and cat * is
  // a wildcard before it is a phrase. A number in brackets must be at least 1. A bracket that is
  // not closed after it opens does not count, so the value falls through to phrase, and [to]x]
  // ends at its first closing bracket.
  const std::vector<std::pair<std::string, ValueClass>> cases = {
      {"", kEmpty},
      {"cat", kWord},
      {"cat dog", kPhrase},
      {"1 [to] 5", kRange},
      {"a [TO] b", kRange},
      {"cat [near] dog", kNear},
      {"cat [.] dog", kSameSentence},
      {"cat [3] dog", kWithinWords},
      {"cat [12] dog", kWithinWords},
      {"cat [0] dog", kUnrecognisedBracket},
      {"cat [x] dog", kUnrecognisedBracket},
      {"cat [-1] dog", kUnrecognisedBracket},
      {"cat [near dog", kPhrase},
      {"cat ] [near dog", kPhrase},
      {"ca* [to] z", kRange},
      {"ca*", kWildcard},
      {"\"smith\"", kWildcard},
      {"cat *", kWildcard},
      {"[to]x]", kRange},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(ClassifyValue(value), expected) << value;
  }
}

class CombinationTest : public SearchTest {};

TEST_F(CombinationTest, AllowsOnlyTheTableOfOperatorsAndKinds) {
  using enum SearchOp;
  using enum ValueClass;
  const std::vector<SearchOp> all_ops = {
      kContains, kNotContains,  kBefore, kBeforeOrEqual,
      kAfter,    kAfterOrEqual, kWhole,  kNotWhole};
  // States the expected table separately from the code under test, so a rule changed there must be
  // changed here as well.
  auto allowed = [](ValueClass c, SearchOp op, int kind) {
    bool contains = op == kContains || op == kNotContains;
    switch (c) {
      case kWord:
      case kUnrecognisedBracket:
        return true;
      case kRange:
      case kWildcard:
      case kEmpty:
        return contains;
      case kNear:
      case kSameSentence:
      case kWithinWords:
        return contains && kind == 0;
      case kPhrase:
        return (contains || op == kWhole) && kind == 0;
    }
    // Satisfies the compiler; each listed class returns from the switch.
    return false;
  };
  for (ValueClass c : {kEmpty, kRange, kNear, kSameSentence, kWithinWords,
                       kUnrecognisedBracket, kWildcard, kPhrase, kWord}) {
    for (SearchOp op : all_ops) {
      // Kind 0 is the one that admits phrases and nearness, and 1 and 5 stand for the rest.
      for (int kind : {0, 1, 5}) {
        Clause clause{"notes", Id("Notes"), op, kind, "v"};
        bool expected = allowed(c, op, kind);
        EXPECT_EQ(CheckCombination(app_, clause, "the value", c), expected)
            << static_cast<int>(c) << " " << static_cast<int>(op) << " "
            << kind;
        // Also empties the messages, so that one combination's refusal is not counted against the
        // next.
        EXPECT_EQ(TakeMessages().size(), expected ? 0u : 1u);
      }
    }
  }
  // The message quotes the value, but an empty value would leave nothing to quote, so the field
  // name takes its place.
  Clause clause{"born", Id("Born"), kBefore, 1, ""};
  EXPECT_FALSE(CheckCombination(app_, clause, "", kEmpty));
  EXPECT_EQ(LastMessageText(),
            "'born' is an improper or ambiguous search command.");
  EXPECT_FALSE(CheckCombination(app_, clause, "a*", kWildcard));
  EXPECT_EQ(LastMessageText(),
            "'a*' is an improper or ambiguous search command.");
}

struct WildcardCase {
  std::string value;
  // When this is empty, stem and suffix are not looked at.
  std::optional<WildcardForm> form;  // none: improper
  std::string stem;
  std::string suffix;
};

TEST(ParseWildcard, ReadsTheSixFormsAndRefusesTheRest) {
  std::array<bool, 256> word_chars{};
  for (int b = 0; b < 256; ++b) {
    // The table is indexed by byte value, and the cast covers bytes above 127 where char is
    // signed.
    word_chars[b] = shell::IsNameChar(static_cast<char>(b));
  }
  using enum WildcardForm;
  // Only the first word is read, so cat* dog is accepted, while cat dog* has its star too late. A
  // leading : or ! is dropped. In c*t.x the suffix ends at the full stop, and in *cat*dog whatever
  // follows the second star is ignored. A sound match needs one word between two quotes.
  const std::vector<WildcardCase> cases = {
      {"*", kAny, "", ""},
      {":*", kAny, "", ""},
      {"*cat*", kContains, "cat", ""},
      {"*cat*dog", kContains, "cat", ""},
      {"*cat", kEndsWith, "cat", ""},
      {"cat*", kBeginsWith, "cat", ""},
      {"cat* dog", kBeginsWith, "cat", ""},
      {"!smi*", kBeginsWith, "smi", ""},
      {"c*t", kBeginsEnds, "c", "t"},
      {"c*t.x", kBeginsEnds, "c", "t"},
      {"\"smith\"", kSoundsLike, "smith", ""},
      {"\"smith\" more", kSoundsLike, "smith", ""},
      {"*cat.", std::nullopt, "", ""},
      {"**", std::nullopt, "", ""},
      {"cat dog*", std::nullopt, "", ""},
      {"cat *", std::nullopt, "", ""},
      {"\"\"", std::nullopt, "", ""},
      {"\"smith", std::nullopt, "", ""},
      {"\"smith jones\"", std::nullopt, "", ""},
      {"cat\"", std::nullopt, "", ""},
      {"*.", std::nullopt, "", ""},
  };
  for (const WildcardCase& c : cases) {
    // Improper values are reported through an empty result here, not by a message.
    std::optional<Wildcard> w = ParseWildcard(c.value, ':', word_chars);
    ASSERT_EQ(w.has_value(), c.form.has_value()) << c.value;
    if (!w) continue;
    EXPECT_EQ(w->form, *c.form) << c.value;
    EXPECT_EQ(w->stem, c.stem) << c.value;
    EXPECT_EQ(w->suffix, c.suffix) << c.value;
  }
}

class RangeBoundsTest : public SearchTest {};

TEST_F(RangeBoundsTest, NeedsToAsItsSecondTokenAndBoundsOfOneLook) {
  RangeBounds bounds;
  // Bounds are returned as typed, with no swap: low is 5 and high is 1.
  ASSERT_TRUE(ParseRangeBounds(app_, "5 [TO] 1", &bounds));
  EXPECT_EQ(bounds.low, "5");
  EXPECT_EQ(bounds.high, "1");
  // Text after the second bound is ignored.
  ASSERT_TRUE(ParseRangeBounds(app_, "1/1/94 [to] 31/12/94 trailing", &bounds));
  EXPECT_EQ(bounds.high, "31/12/94");
  EXPECT_TRUE(TakeMessages().empty());
  // [to] must be the second word with a bound on each side, and the bounds must look alike: a
  // number with a date, or a word with a date, is refused.
  for (const std::string value :
       {"a b [to] c", "a [to]", "[to] b", "cat [to] 1/1/94", "a [near] b",
        "1.5 [to] 3/4/94"}) {
    EXPECT_FALSE(ParseRangeBounds(app_, value, &bounds)) << value;
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{343}) << value;
  }
  EXPECT_EQ(LastMessageText(),
            "'1.5 [to] 3/4/94' is not a valid search range.");
}

class SynonymTest : public SearchTest {
 protected:
  void SetList(const std::string& block) {
    // Starts a fresh list each time, so nothing stays from an earlier block.
    app_.word_lists.synonyms.emplace();
    app_.word_lists.synonyms->block = block;
  }
};

TEST_F(SynonymTest, ExpandsByTheFirstMatchingGroupInEachMode) {
  // Groups end in a zero byte and the list in one more. The length is given because a plain
  // literal would stop at the first zero: 21 bytes, 13 and 27, plus the last two zeros, make 63.
  SetList(
      std::string("car automobile motor\0motor engine\0"
                  "\"big cat\" lion, \"tiger cat\"\0\0",
                  63));
  using V = std::vector<std::string>;
  // In this mode a value expands only when it heads a group. motor therefore skips the first
  // group, where it comes third, and takes the second; automobile heads none and stays alone. The
  // value as typed comes first, as CAR shows.
  app_.settings.search_flags = kSynonymsRegular;
  EXPECT_EQ(ClauseValues(app_, "car"), (V{"car", "automobile", "motor"}));
  EXPECT_EQ(ClauseValues(app_, "CAR"), (V{"CAR", "automobile", "motor"}));
  EXPECT_EQ(ClauseValues(app_, "motor"), (V{"motor", "engine"}));
  EXPECT_EQ(ClauseValues(app_, "automobile"), (V{"automobile"}));
  EXPECT_EQ(ClauseValues(app_, "big cat"), (V{"big cat", "lion", "tiger cat"}));

  // Any member now matches, and this mode wins when both bits are set. motor stops at the first
  // group that holds it, so engine is not added, and the values come in the group's order.
  app_.settings.search_flags = kSynonymsWider | kSynonymsRegular;
  EXPECT_EQ(ClauseValues(app_, "motor"), (V{"car", "automobile", "motor"}));
  EXPECT_EQ(ClauseValues(app_, "engine"), (V{"motor", "engine"}));
  EXPECT_EQ(ClauseValues(app_, "lion"), (V{"big cat", "lion", "tiger cat"}));
  EXPECT_EQ(ClauseValues(app_, "truck"), (V{"truck"}));

  // Neither synonym bit is set, so the list is not used.
  app_.settings.search_flags = 0x0004;
  EXPECT_EQ(ClauseValues(app_, "car"), (V{"car"}));
}

TEST_F(SynonymTest, AnEmptyOrMissingListExpandsNothing) {
  app_.settings.search_flags = kSynonymsWider;
  EXPECT_EQ(ClauseValues(app_, "car"), std::vector<std::string>{"car"});
  // A list that holds just its closing zero acts like no list at all.
  SetList(std::string(1, '\0'));
  EXPECT_EQ(ClauseValues(app_, "car"), std::vector<std::string>{"car"});
}

TEST(SoundCode, CodesTheFirstFiveCharacters) {
  // s gives 2, m 5, i 0 and t 3, while h adds nothing; 2503 is then filled out with a zero to five
  // digits.
  EXPECT_EQ(SoundCode("smith"), 25030);
  EXPECT_EQ(SoundCode("smyth"), SoundCode("smith"));
  EXPECT_NE(SoundCode("jones"), SoundCode("smith"));
  EXPECT_EQ(SoundCode("jones"), 20502);
  EXPECT_EQ(SoundCode("lloyd"), 40030);  // a repeat adds no digit
  EXPECT_EQ(SoundCode("whhha"), 0);      // h and w add none
  EXPECT_EQ(SoundCode("a"), 0);
  EXPECT_EQ(SoundCode("b"), 10000);
  // Both share the five characters that are read.
  EXPECT_EQ(SoundCode("smithsonian"), SoundCode("smith"));
  EXPECT_EQ(SoundCode("s1s"), 22000);  // the digit counts as before
  // The digits 6, 5, 6, 5, 6 make 65656, which is past 16 bits and becomes 120.
  EXPECT_EQ(SoundCode("rmrmr"), static_cast<uint16_t>(65656));  // wraps
}

}  // namespace
}  // namespace lexora::search
