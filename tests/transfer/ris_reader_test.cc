/*
 * Checks the reading of RIS text and its mapping to bibliography records. The reader tests pass
 * text through one helper, which gathers the entries handed to a callback and keeps the final
 * outcome beside them, so a fault and the entries read before it can be checked together. The
 * mapping test needs no text: it fills an entry by hand and converts it, then looks up types and
 * tags in both directions.
 */
#include "transfer/ris_reader.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "transfer/ris_tags.h"

namespace lexora::transfer {
namespace {

struct Read {
  std::vector<RisEntry> entries;
  RisOutcome outcome;
};

Read ReadAll(const std::string& text) {
  Read read;
  // The callback copies each entry as it arrives, so those delivered before a fault stay in the
  // list when the outcome reports one.
  read.outcome = ReadRis(text, [&read](const RisEntry& e) {
    read.entries.push_back(e);
    return true;
  });
  return read;
}

TEST(RisReaderTest, RecordsFromTyToErWithRepeatedTagsAndGoingOnLines) {
  Read read = ReadAll(
      "Some header a database wrote\n"
      "\n"
      "TY  - JOUR\n"
      "AU  - Smith, John\n"
      "AU  - Jones, Kate\n"
      "TI  - A title that\n"
      "goes on\n"
      "KW  - one\n"
      "KW  - two\n"
      "N1  -\n"
      "ER  - \n"
      "\n"
      "TY  - BOOK\n"
      "ER  -\n");
  EXPECT_EQ(read.outcome.fault, RisFault::kNone);
  ASSERT_EQ(read.entries.size(), 2u);
  const RisEntry& first = read.entries[0];
  EXPECT_EQ(first.type, "JOUR");
  EXPECT_EQ(first.line, 3);
  // TY and ER are not among the lines: two AU, one TI, two KW and the empty N1 make six.
  ASSERT_EQ(first.lines.size(), 6u);
  EXPECT_EQ(first.lines[1].tag, "AU");
  EXPECT_EQ(first.lines[1].value, "Jones, Kate");
  // The continuation is joined with CR LF, although the input has bare line feeds.
  EXPECT_EQ(first.lines[2].value, "A title that\r\ngoes on");
  EXPECT_EQ(first.lines[4].value, "two");
  EXPECT_EQ(first.lines[5].tag, "N1");
  EXPECT_EQ(first.lines[5].value, "");
  EXPECT_EQ(read.entries[1].type, "BOOK");
  EXPECT_TRUE(read.entries[1].lines.empty());
}

TEST(RisReaderTest, FaultsGiveTheLineAndKeepTheRecordsBefore) {
  const std::string good = "TY  - GEN\nTI  - One\nER  - \n";
  struct Case {
    const char* name;
    std::string text;
    RisFault fault;
    long line;
  };
  const Case cases[] = {
      {"no ER at the end", good + "TY  - GEN\nTI  - Two\n", RisFault::kNoEnd,
       4},
      {"the next TY before ER",
       good + "TY  - GEN\nTI  - Two\nTY  - GEN\nER  - \n", RisFault::kNoEnd, 4},
      {"a tag outside a record", good + "\nTI  - Loose\n", RisFault::kOutside,
       5},
      {"a record of a megabyte",
       good + "TY  - GEN\nAB  - " + std::string(1 << 20, 'x') + "\nER  - \n",
       RisFault::kTooLong, 4},
  };
  for (const Case& c : cases) {
    Read read = ReadAll(c.text);
    EXPECT_EQ(read.outcome.fault, c.fault) << c.name;
    EXPECT_EQ(read.outcome.line, c.line) << c.name;
    EXPECT_EQ(read.entries.size(), 1u) << c.name;
  }
}

TEST(RisReaderTest, TagsShareTheNamesOfBibtexFields) {
  RisEntry entry;
  entry.type = "CPAPER";
  entry.lines = {{"ID", "smith:01"},  {"T1", "Title"},   {"A1", "Smith, J."},
                 {"AU", "Jones, K."}, {"SP", "12"},      {"EP", "34"},
                 {"JF", "Journal"},   {"Y1", "2001///"}, {"M3", "own"}};
  BibliographyRecord record = RisEntryRecord(entry);
  EXPECT_EQ(record.type, "InProceedings");
  EXPECT_EQ(record.key, "smith:01");
  std::vector<std::string> names;
  std::vector<std::string> texts;
  for (const BibliographyField& f : record.fields) {
    names.push_back(f.name);
    texts.push_back(f.text);
  }
  // Nine lines give seven fields: ID becomes the key, and SP and EP join into one Pages field at
  // the place of SP.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Title", "Author", "Author", "Pages",
                                      "Journal", "Year", "RIS_M3"}));
  EXPECT_EQ(texts[3], "12--34");
  EXPECT_EQ(RisTypeRecordType("ELEC"), "ELEC");
  EXPECT_EQ(RecordTypeRisType("ELEC"), "ELEC");
  EXPECT_EQ(RecordTypeRisType("MastersThesis"), "THES");
  EXPECT_EQ(FieldRisTag("Title"), "TI");
  // The RIS_ prefix keeps a tag without a shared name, so M3 comes back from RIS_M3.
  EXPECT_EQ(FieldRisTag("RIS_M3"), "M3");
  EXPECT_EQ(FieldRisTag("Month"), "");
}

}  // namespace
}  // namespace lexora::transfer
