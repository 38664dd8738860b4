/*
 * Feeds literal BibTeX text to the reader and compares the entries and outcome that come back,
 * then checks how an entry's values turn into names and a bibliography record. The reader hands
 * each finished entry to a callback, and the outcome tells about a fault, its line, or a stop by
 * the callback. Entries delivered before a fault stay delivered, so the fault tests look at both.
 * The last two tests call the entry functions directly, without the reader.
 */
#include "transfer/bibtex_reader.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "transfer/bibtex_entry.h"

namespace lexora::transfer {
namespace {

// Keeps the outcome beside the entries, so that a test can see what the sink had received when a
// fault ended the reading.
struct Read {
  std::vector<BibtexEntry> entries;
  BibtexOutcome outcome;
};

Read ReadAll(const std::string& text) {
  Read read;
  // The sink returns true to ask for the next entry. It copies the entry into the vector, so the
  // tests do not depend on how long the reader keeps its own.
  read.outcome = ReadBibtex(text, [&read](const BibtexEntry& e) {
    read.entries.push_back(e);
    return true;
  });
  return read;
}

// The value of the first field of that name, or "<none>".
std::string Value(const BibtexEntry& entry, const std::string& name) {
  for (const BibtexField& f : entry.fields) {
    // The comparison minds upper and lower case, so looking up "Title" also shows that the reader
    // left the field name as written.
    if (f.name == name) return f.value;
  }
  return "<none>";
}

struct ValueCase {
  const char* source;  // the value as written after "x = "
  const char* value;
};

TEST(BibtexReaderTest, ValuesInBracesQuotesAbbreviationsAndParts) {
  const ValueCase cases[] = {
      {"{plain}", "plain"},
      {"{The {TeX}book}", "The {TeX}book"},
      {"{a {b {c}} d}", "a {b {c}} d"},
      {"\"quoted {with \"inner\" quotes}\"", "quoted {with \"inner\" quotes}"},
      {"\"a, b\"", "a, b"},
      {"1984", "1984"},
      {"jan", "jan"},
      {"DEC", "DEC"},
      {"acm", "Association for Computing Machinery"},
      {"acm # \" Press\"", "Association for Computing Machinery Press"},
      {"{Vol. } # 3 # {, } # nov", "Vol. 3, nov"},
      {"undefined", "undefined"},
      {"{braces, commas = and @ signs}", "braces, commas = and @ signs"},
  };
  for (const ValueCase& c : cases) {
    // Only acm is defined, so jan, DEC and undefined stand for their own names. Parts joined by #
    // are put together without a space: "Vol. " + "3" + ", " + "nov" gives "Vol. 3, nov".
    Read read = ReadAll(
        "@string{acm = \"Association for Computing Machinery\"}\n"
        "@misc{key, x = " +
        std::string(c.source) + "}\n");
    ASSERT_EQ(read.outcome.fault, BibtexFault::kNone) << c.source;
    ASSERT_EQ(read.entries.size(), 1u) << c.source;
    EXPECT_EQ(Value(read.entries[0], "x"), c.value) << c.source;
  }
}

TEST(BibtexReaderTest, EntriesOfEveryTypeWithCommentsAndPreamblesSkipped) {
  Read read = ReadAll(
      "Text before the first entry is a comment.\n"
      "@preamble{ \"\\newcommand{\\noop}[1]{}\" }\n"
      "@Comment{ @article{not, title={an entry}} }\n"
      "@ARTICLE{knuth84,\n"
      "  author = {Donald E. Knuth},\n"
      "  title = \"Literate Programming\",\n"
      "  year = 1984,\n"
      "}\n"
      "mail me at someone@example.org\n"
      "@InProceedings(lamport:86, Title = {LaTeX})\n"
      "@online{nofields}\n"
      "@book{, title={no key}}\n");
  EXPECT_EQ(read.outcome.fault, BibtexFault::kNone);
  // Neither the article inside @Comment nor the @ in the mail address counts as an entry. That
  // leaves the article, the proceedings paper in parentheses, the one without fields and the one
  // without a key.
  ASSERT_EQ(read.entries.size(), 4u);
  EXPECT_EQ(read.entries[0].type, "ARTICLE");
  EXPECT_EQ(read.entries[0].key, "knuth84");
  EXPECT_EQ(read.entries[0].line, 4);
  ASSERT_EQ(read.entries[0].fields.size(), 3u);
  EXPECT_EQ(Value(read.entries[0], "year"), "1984");
  EXPECT_EQ(read.entries[1].type, "InProceedings");
  EXPECT_EQ(read.entries[1].key, "lamport:86");
  EXPECT_EQ(Value(read.entries[1], "Title"), "LaTeX");
  EXPECT_EQ(read.entries[2].key, "nofields");
  EXPECT_TRUE(read.entries[2].fields.empty());
  EXPECT_EQ(read.entries[3].key, "");
  EXPECT_EQ(read.entries[3].line, 12);
}

struct FaultCase {
  const char* name;
  std::string text;
  BibtexFault fault;
  long line;
};

TEST(BibtexReaderTest, FaultsGiveTheLineAndKeepTheEntriesBefore) {
  const std::string good = "@misc{one, title={One}}\n@misc{two, title={Two}}\n";
  std::string loop = "@string{a = \"xx\"}\n";
  // The right side still sees the old value, so each line doubles it. The twenty lines would reach
  // 2^21 characters if nothing stopped them.
  for (int i = 0; i < 20; ++i) loop += "@string{a = a # a}\n";
  const FaultCase cases[] = {
      {"unclosed brace at the end", good + "\n@misc{three,\n title={Three\n",
       BibtexFault::kUnbalanced, 4},
      {"unclosed brace before the next entry",
       good + "@misc{three, title={Three\n@misc{four, title={Four}}\n",
       BibtexFault::kUnbalanced, 3},
      {"unclosed quote", good + "@misc{three, title=\"Three}\n",
       BibtexFault::kUnbalanced, 3},
      {"entry never closed", good + "@misc{three, title={Three}\n",
       BibtexFault::kUnbalanced, 3},
      {"entry not closed before the next",
       good + "@misc{three,\n title={Three}\n\n@misc{four, title={Four}}\n",
       BibtexFault::kUnbalanced, 3},
      {"no equals sign", good + "@misc{three,\n  title {Three}}\n",
       BibtexFault::kSyntax, 4},
      {"a stray character", good + "@misc{three,\n\n  title = ,}\n",
       BibtexFault::kSyntax, 5},
      {"an entry of a megabyte",
       good + "@misc{big,\n  note = {" + std::string(1 << 20, 'x') + "}}\n",
       BibtexFault::kTooLong, 3},
      {"many fields that add up",
       [&] {
         std::string t = good + "@misc{big,\n";
         // A hundred values of 1000 characters each: the limit counts the entry as a whole, not
         // field by field.
         for (int i = 0; i < 100; ++i) {
           t += " f" + std::to_string(i) + " = {" + std::string(1000, 'y') +
                "},\n";
         }
         return t + "}\n";
       }(),
       BibtexFault::kTooLong, 3},
      // "xx" at line 3 is 2^16 characters long at line 18.
      {"an @string that doubles itself", good + loop,
       BibtexFault::kAbbreviationTooLong, 18},
  };
  for (const FaultCase& c : cases) {
    Read read = ReadAll(c.text);
    EXPECT_EQ(read.outcome.fault, c.fault) << c.name;
    EXPECT_EQ(read.outcome.line, c.line) << c.name;
    // The faulty entry itself must not reach the sink, and neither may one that follows it, such
    // as "four".
    ASSERT_EQ(read.entries.size(), 2u) << c.name;
    EXPECT_EQ(read.entries[1].key, "two") << c.name;
  }
}

TEST(BibtexReaderTest, AnAbbreviationNamingItselfIsItsOwnName) {
  // While a is being defined it has no value yet, so the a on the right is the plain text "a". In
  // the same way b becomes "b" followed by the value of a.
  Read read = ReadAll("@string{a = a}\n@string{b = b # a}\n@misc{k, x = b}\n");
  EXPECT_EQ(read.outcome.fault, BibtexFault::kNone);
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(Value(read.entries[0], "x"), "ba");
}

TEST(BibtexReaderTest, TheSinkStopsTheReading) {
  int seen = 0;
  BibtexOutcome outcome =
      ReadBibtex("@misc{a}\n@misc{b}\n@misc{c}\n",
                 [&seen](const BibtexEntry&) { return ++seen < 2; });
  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(seen, 2);
}

TEST(BibtexEntryTest, NamesSplitAtAndOutsideBraces) {
  struct Case {
    const char* value;
    std::vector<std::string> names;
  };
  // The word "and" splits in either case and with a line break or tab around it, but not inside
  // braces or inside a word such as Brandon. The closing "others" is kept as a name.
  const Case cases[] = {
      {"Knuth, Donald E.", {"Knuth, Donald E."}},
      {"A. Smith and B. Jones AND C. Brown",
       {"A. Smith", "B. Jones", "C. Brown"}},
      {"{Barnes and Noble} and Alexander Anderson",
       {"{Barnes and Noble}", "Alexander Anderson"}},
      {"Sandy\n   and\tRandy and others", {"Sandy", "Randy", "others"}},
      {"Brandon Andrews", {"Brandon Andrews"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitBibtexNames(c.value), c.names) << c.value;
  }
}

TEST(BibtexEntryTest, TheRecordTakesTheUsualNamesAndCharacters) {
  BibtexEntry entry;
  entry.type = "INPROCEEDINGS";
  entry.key = "m\xFCller:2001";
  // Accent commands become single bytes: \"u gives FC and \'\i gives ED. The names end up one to a
  // line, runs of white space shrink to one space, and the braces around ACM stay.
  entry.fields = {{"AUTHOR", "M{\\\"u}ller, J. and Garc{\\'\\i}a, M."},
                  {"booktitle", "Proc.\n   of   {ACM}"},
                  {"date-added", "2001"},
                  {"doi", "10.1/x"}};
  BibliographyRecord record = BibtexEntryRecord(entry);
  EXPECT_EQ(record.type, "InProceedings");
  EXPECT_EQ(record.key, "m\xFCller:2001");
  ASSERT_EQ(record.fields.size(), 4u);
  EXPECT_EQ(record.fields[0].name, "Author");
  // The literal is split after \xED because the "a" that follows would otherwise be read as
  // another hex digit.
  EXPECT_EQ(record.fields[0].text,
            "M\xFCller, J.\r\nGarc\xED"
            "a, M.");
  EXPECT_EQ(record.fields[1].name, "BookTitle");
  EXPECT_EQ(record.fields[1].text, "Proc. of {ACM}");
  // A name without a usual counterpart gets a capital first letter, and its hyphen becomes an
  // underscore.
  EXPECT_EQ(record.fields[2].name, "Date_added");
  EXPECT_EQ(record.fields[3].name, "DOI");
}

}  // namespace
}  // namespace lexora::transfer
