/*
 * Checks that BibTeX and RIS text turns into database records, and that the two writers turn
 * records back into text the importers accept. The fixture starts from the default definitions, so
 * the fields and record types a source needs are defined during the import itself. The import
 * tests feed a source to Import() and then look at the records it left or at the message it
 * stopped with. ExpectRoundTrip() goes one step further: it writes the records out, imports that
 * text and compares both sets. The writer tests at the end need no database and work on records
 * and values built by hand.
 */
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/headless/headless_ui.h"
#include "records/definitions.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "shell/message_numbers.h"
#include "transfer/bibtex_writer.h"
#include "transfer/import_fixture.h"
#include "transfer/ris_writer.h"

namespace lexora::transfer {
namespace {

// The tests depend on the details here: a key with a colon, which cannot be a record name as it
// stands, an "and" inside braces that must not split the author list, values joined with #, a
// month given as a bare word, and TeX accents. A change to this text changes the expected values
// in several tests.
constexpr char kBibtex[] =
    "@string{tug = \"TeX Users Group\"}\n"
    "@Article{knuth:84,\n"
    "  author = {Donald E. Knuth},\n"
    "  title = {Literate Programming},\n"
    "  journal = {The Computer Journal},\n"
    "  year = 1984,\n"
    "  pages = {97--111},\n"
    "}\n"
    "@book{Lamport94,\n"
    "  author = \"Leslie Lamport and M{\\\"u}ller, Hans and {Barnes and "
    "Noble}\",\n"
    "  editor = {Ann Editor},\n"
    "  title = {{\\LaTeX}: A Document Preparation System},\n"
    "  publisher = tug # \", \" # {Portland},\n"
    "  month = jun,\n"
    "  note = {Caf\\'e \\& {\\ss} 10\\%~off},\n"
    "}\n";

// The first record repeats AU and KW, continues its title on a line without a tag and uses M3,
// which has no matching field. The second has no ID and a type with no counterpart among the
// BibTeX names.
constexpr char kRis[] =
    "TY  - JOUR\n"
    "ID  - smith2001\n"
    "AU  - Smith, John\n"
    "AU  - Jones, Kate\n"
    "TI  - A study\n"
    "of things\n"
    "JO  - Journal of Studies\n"
    "PY  - 2001\n"
    "SP  - 12\n"
    "EP  - 34\n"
    "KW  - one\n"
    "KW  - two\n"
    "M3  - something of its own\n"
    "ER  - \n"
    "\n"
    "TY  - ELEC\n"
    "TI  - A web page\n"
    "UR  - http://example.org/a_b\n"
    "ER  - \n";

class ImportBibliographyTest : public ImportTest {
 protected:
  ImportBibliographyTest() {
    // A database that defines nothing a bibliography needs.
    app_.global_definitions = records::DefaultDefinitions();
  }

  platform::HeadlessUi& ui() { return platform_.ui; }

  // The text of the last message shown.
  std::string LastMessage() {
    // back() on an empty vector is undefined, so no message gives an empty string, and a search in
    // it then fails as an ordinary expectation.
    return ui().message_boxes().empty() ? std::string()
                                        : ui().message_boxes().back().text;
  }

  // Keeps the order and the repeats of the fields, so a comparison also catches a field that moved
  // or was merged with another.
  static std::vector<std::string> Names(const records::CurrentRecord& r) {
    std::vector<std::string> names;
    for (const records::FieldSlot& f : r.fields) names.push_back(f.def.name);
    return names;
  }

  // Imports `text` with `method`, writes what came in with `writer` and
  // imports that again: both imports must give the same records.
  template <typename Writer>
  void ExpectRoundTrip(ImportMethod method, const std::string& text,
                       Writer writer) {
    // An ASSERT here leaves only this helper and not the test that called it, so a test should do
    // nothing after the call that relies on its success.
    ImportOutcome first = Import(method, Source("first", text));
    ASSERT_EQ(first.end, ImportEnd::kRunning);
    std::vector<records::CurrentRecord> records = Imported();
    std::string written;
    long count = 0;
    for (const records::CurrentRecord& r : records) {
      // The count is raised before the call, so the first record gets 1. The BibTeX writer uses it
      // as a key for records that have neither key nor name.
      written += writer(r, ++count);
    }
    ImportOutcome second = Import(method, Source("second", written));
    ASSERT_EQ(second.end, ImportEnd::kRunning) << written;
    std::vector<records::CurrentRecord> again = Imported();
    // Must stop here on a difference, because the loop below indexes both vectors with the same i.
    ASSERT_EQ(again.size(), records.size()) << written;
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(again[i].record_type, records[i].record_type) << i;
      EXPECT_EQ(again[i].record_name, records[i].record_name) << i;
      EXPECT_EQ(Names(again[i]), Names(records[i])) << i << written;
      EXPECT_EQ(Texts(again[i]), Texts(records[i])) << i << written;
    }
  }
};

TEST_F(ImportBibliographyTest,
       BibtexEntriesBecomeRecordsOfTypesDefinedOnTheFly) {
  ImportOutcome outcome =
      Import(ImportMethod::kBibtex, Source("a.bib", kBibtex));
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  // The @string line defines an abbreviation and does not count as a record.
  EXPECT_EQ(outcome.imported, 2);
  std::vector<records::CurrentRecord> back = Imported();
  ASSERT_EQ(back.size(), 2u);

  EXPECT_EQ(back[0].record_type, "Article");
  // A key that is no name: the record is named after it, the field keeps it.
  EXPECT_EQ(back[0].record_name, "knuth_84");
  // CitationKey appears because the name "knuth_84" differs from the key. A key that serves as a
  // name unchanged, such as "b" in the test of id zero below, gets no such field.
  EXPECT_EQ(Names(back[0]),
            (std::vector<std::string>{"CitationKey", "Author", "Title",
                                      "Journal", "Year", "Pages"}));
  EXPECT_EQ(FieldText(back[0], "CitationKey"), "knuth:84");
  EXPECT_EQ(FieldText(back[0], "Pages"), "97--111");

  EXPECT_EQ(back[1].record_type, "Book");
  EXPECT_EQ(back[1].record_name, "Lamport94");
  // Each "and" outside braces becomes a line break, giving one name a line. The braces around
  // "Barnes and Noble" stay, since without them a later export would read as two authors.
  EXPECT_EQ(FieldText(back[1], "Author"),
            "Leslie Lamport\r\nM\xFCller, Hans\r\n{Barnes and Noble}");
  // Just the outer pair of braces delimits the value. The inner pair belongs to the text, and a
  // command with no character of its own stays as TeX.
  EXPECT_EQ(FieldText(back[1], "Title"),
            "{\\LaTeX}: A Document Preparation System");
  // The abbreviation, the quoted ", " and the braced "Portland" are joined in order: "TeX Users
  // Group" + ", " + "Portland".
  EXPECT_EQ(FieldText(back[1], "Publisher"), "TeX Users Group, Portland");
  // No @string defines jun, so the bare word itself becomes the value.
  EXPECT_EQ(FieldText(back[1], "Month"), "jun");
  // TeX forms become single Windows-1252 characters: \'e gives E9, {\ss} gives DF and the tie ~
  // gives the no-break space A0.
  EXPECT_EQ(FieldText(back[1], "Note"), "Caf\xE9 & \xDF 10%\xA0off");

  const records::Definitions& defs = app_.global_definitions;
  // Fields that hold people get the name type when they are defined, while others such as Journal
  // become plain text.
  EXPECT_EQ(records::FindFieldDefByName(defs, "Author")->type,
            records::kTypeName);
  EXPECT_EQ(records::FindFieldDefByName(defs, "Editor")->type,
            records::kTypeName);
  EXPECT_EQ(records::FindFieldDefByName(defs, "Journal")->type,
            records::kTypeText);
  // The definition is one string: the type's name, then its fields in the order in which the entry
  // brought them.
  EXPECT_EQ(records::RecordTypeFields(defs, "Article"),
            "Article CitationKey Author Title Journal Year Pages");
  ASSERT_TRUE(records::RecordTypeFields(defs, "Book").has_value());
  ExpectIndexConsistent();
  EXPECT_EQ(Records(Word("literate", "Title")),
            std::vector<uint32_t>{db_.hit_list.list.front()});
}

TEST_F(ImportBibliographyTest, RisRecordsShareTheFieldsOfBibtex) {
  ImportOutcome outcome = Import(ImportMethod::kRis, Source("a.ris", kRis));
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  std::vector<records::CurrentRecord> back = Imported();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].record_type, "Article");
  EXPECT_EQ(back[0].record_name, "smith2001");
  // The two AU and the two KW lines stay separate fields here, unlike the one list that BibTeX
  // gives. A tag without a field of its own is kept under "RIS_" and the tag.
  EXPECT_EQ(Names(back[0]), (std::vector<std::string>{
                                "Author", "Author", "Title", "Journal", "Year",
                                "Pages", "Keywords", "Keywords", "RIS_M3"}));
  // The last argument picks the occurrence, counted from one, so 2 is the second Author field.
  EXPECT_EQ(FieldText(back[0], "Author", 2), "Jones, Kate");
  EXPECT_EQ(FieldText(back[0], "Title"), "A study\r\nof things");
  // SP and EP are joined to "12--34", the form a BibTeX pages value has, so both formats share the
  // Pages field.
  EXPECT_EQ(FieldText(back[0], "Pages"), "12--34");
  // JOUR above has the counterpart Article, but ELEC has none and becomes the record type as it
  // stands.
  EXPECT_EQ(back[1].record_type, "ELEC");
  EXPECT_EQ(back[1].record_name, "");
  EXPECT_EQ(
      records::FindFieldDefByName(app_.global_definitions, "Author")->type,
      records::kTypeName);
  ExpectIndexConsistent();
}

TEST_F(ImportBibliographyTest,
       HostileSourcesStopWithTheLineAfterTheWholeEntries) {
  const std::string bib_good =
      "@misc{one, title={One}}\n@misc{two, title={Two}}\n";
  const std::string ris_good =
      "TY  - GEN\nTI  - One\nER  - \nTY  - GEN\nTI  - Two\nER  - \n";
  std::string loop = "@string{a = \"xx\"}\n";
  for (int i = 0; i < 20; ++i) loop += "@string{a = a # a}\n";
  struct Case {
    ImportMethod method;
    std::string text;
    unsigned message;
    const char* line;
  };
  const Case cases[] = {
      {ImportMethod::kBibtex, bib_good + "@misc{three,\n title = {Three\n",
       shell::kMsgBibtexUnbalanced, "line 3"},
      {ImportMethod::kBibtex, bib_good + "\n@misc{three, title = (x)}\n",
       shell::kMsgBibtexError, "line 4"},
      {ImportMethod::kBibtex,
       bib_good + "@misc{big, note = {" + std::string(1 << 20, 'x') + "}}\n",
       shell::kMsgBibliographyEntryTooLong, "line 3"},
      {ImportMethod::kBibtex, bib_good + loop,
       shell::kMsgBibtexAbbreviationTooLong, "line 18"},
      {ImportMethod::kRis, ris_good + "TY  - GEN\nTI  - Three\n",
       shell::kMsgRisNoEnd, "line 7"},
      {ImportMethod::kRis, ris_good + "TI  - Loose\n", shell::kMsgRisError,
       "line 7"},
  };
  for (const Case& c : cases) {
    ImportOutcome outcome = Import(c.method, Source("hostile", c.text));
    EXPECT_EQ(outcome.end, ImportEnd::kFailed) << c.line;
    // The entries before the fault stay imported. The count is that of one import, so it is 2 for
    // each case although all of them fill the same database.
    EXPECT_EQ(outcome.imported, 2) << c.line;
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{c.message}) << c.line;
    EXPECT_NE(LastMessage().find(c.line), std::string::npos) << LastMessage();
    EXPECT_NE(LastMessage().find("hostile"), std::string::npos)
        << LastMessage();
  }
  ExpectIndexConsistent();
}

TEST_F(ImportBibliographyTest, Utf8BibtexKeepsWhatTheCharacterSetLacksAsTex) {
  // The source starts with a UTF-8 byte order mark, which must not disturb the reading of the
  // first entry.
  ImportOutcome outcome = Import(
      ImportMethod::kBibtex,
      Source("utf8.bib",
             "\xEF\xBB\xBF@book{k, author = {Erd\xC5\x91s, P\xC3\xA1l and "
             "Wa\xC5\x82\xC4\x99sa, Lech}, title = {Caf\xC3\xA9}}\n"));
  ASSERT_EQ(outcome.imported, 1);
  std::vector<records::CurrentRecord> back = Imported();
  // The a with an acute accent exists in Windows-1252 and becomes E1. The other three accented
  // letters do not, so they are kept as TeX commands and not lost.
  EXPECT_EQ(FieldText(back[0], "Author"),
            "Erd{\\H o}s, P\xE1l\r\nWa{\\l}{\\k e}sa, Lech");
  EXPECT_EQ(FieldText(back[0], "Title"), "Caf\xE9");
  // On the way out E1 becomes {\'a} as well, the commands already in the text are not escaped a
  // second time, and the line break between the names turns back into "and".
  EXPECT_NE(
      BibtexRecordText(back[0], 1)
          .find("author = {Erd{\\H o}s, P{\\'a}l and Wa{\\l}{\\k e}sa, Lech}"),
      std::string::npos);
}

// Found by the fuzz target: this name hashes to the id that marks the end
// of a record's fields.
TEST_F(ImportBibliographyTest, AFieldNameOfIdZeroGetsAnUnderscore) {
  // The rest of the test means something only while this name hashes to zero. If FieldId()
  // changes, another such name has to be found.
  ASSERT_EQ(records::FieldId("Yyyymmmmmmmmmmmmmmmmmmnth"), 0);
  ImportOutcome outcome = Import(
      ImportMethod::kBibtex,
      Source("zero.bib",
             "@book{b, title = {xy}, yyyyMMMMMMMMMMMMMMMMMMnth = jun}\n"));
  ASSERT_EQ(outcome.imported, 1);
  std::vector<records::CurrentRecord> back = Imported();
  EXPECT_EQ(back[0].record_type, "Book");
  EXPECT_EQ(back[0].record_name, "b");
  // The source spells the name "yyyyMMMM...", and the import capitalises the first letter and
  // lowers the rest. The underscore then changes the name, and with it the id, so the field no
  // longer reads as the end of the record.
  EXPECT_EQ(Names(back[0]),
            (std::vector<std::string>{"Title", "Yyyymmmmmmmmmmmmmmmmmmnth_"}));
  EXPECT_EQ(FieldText(back[0], "Yyyymmmmmmmmmmmmmmmmmmnth_"), "jun");
  ExpectIndexConsistent();
}

TEST_F(ImportBibliographyTest, BibtexRoundTripKeepsEveryEntryFieldAndAuthor) {
  ExpectRoundTrip(ImportMethod::kBibtex, kBibtex,
                  [](const records::CurrentRecord& r, long count) {
                    return BibtexRecordText(r, count);
                  });
}

TEST_F(ImportBibliographyTest, RisRoundTripKeepsEveryRecordFieldAndAuthor) {
  // RIS needs no key for a record, so the count that ExpectRoundTrip() passes is dropped.
  ExpectRoundTrip(
      ImportMethod::kRis, kRis,
      [](const records::CurrentRecord& r, long) { return RisRecordText(r); });
}

TEST_F(ImportBibliographyTest, RisRecordsGoThroughBibtexAndBack) {
  // Repeated Author fields become one list, which comes back as one field
  // of two lines; everything else stays.
  ImportOutcome outcome = Import(ImportMethod::kRis, Source("a.ris", kRis));
  ASSERT_EQ(outcome.end, ImportEnd::kRunning);
  std::vector<records::CurrentRecord> records = Imported();
  std::string bib;
  // A fixed count of 1 is enough: the first record is written under its own name, and just the
  // second takes its key from the count.
  for (const records::CurrentRecord& r : records) bib += BibtexRecordText(r, 1);
  ASSERT_EQ(Import(ImportMethod::kBibtex, Source("b.bib", bib)).end,
            ImportEnd::kRunning);
  std::vector<records::CurrentRecord> again = Imported();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].record_type, "Article");
  EXPECT_EQ(FieldText(again[0], "Author"), "Smith, John\r\nJones, Kate");
  // The line break in the title is not kept: a BibTeX value runs over several lines freely, and
  // the import reads the break and its indent as one space.
  EXPECT_EQ(FieldText(again[0], "Title"), "A study of things");
  EXPECT_EQ(FieldText(again[0], "RIS_M3"), "something of its own");
  EXPECT_EQ(FieldText(again[1], "URL"), "http://example.org/a_b");
}

TEST(BibliographyWriterTest, WritesEntriesWithWhatNeedsItEscaped) {
  records::CurrentRecord record;
  record.record_type = "InProceedings";
  record.record_name = "key_1";
  // Gives each field a plain text definition under the given name, so the writers can choose the
  // output by the field's name alone.
  auto add = [&record](const std::string& name, const std::string& text) {
    records::FieldSlot slot;
    slot.def = records::FieldDefLike(records::TextFieldDef(), name);
    slot.SetStoredText(text);
    record.fields.push_back(std::move(slot));
  };
  add("CitationKey", "key:1");
  add("Author", "M\xFCller, J.\r\nSmith, A.");
  // The second line looks like a RIS author tag, to show that the RIS writer keeps it part of the
  // title.
  add("Title", "Caf\xE9 & 50% {TeX}\r\nAU  - not a tag");
  add("Author", "Third, C.");
  add("Pages", "3--5");
  add("Date_added", "today");
  add("RIS_M3", "own");
  // The CitationKey field wins over the record name, so neither "key_1" nor the count 7 shows.
  // Both Author fields end up in one list at the place of the first, since a BibTeX entry holds a
  // field once.
  EXPECT_EQ(BibtexRecordText(record, 7),
            "@inproceedings{key:1,\r\n"
            "  author = {M{\\\"u}ller, J. and Smith, A. and Third, C.},\r\n"
            "  title = {Caf{\\'e} \\& 50\\% {TeX}\r\n    AU  - not a tag},\r\n"
            "  pages = {3--5},\r\n"
            "  date-added = {today},\r\n"
            "  ris-m3 = {own},\r\n"
            "}\r\n\r\n");
  // RIS repeats AU, so the third author stays after the title. A space before "AU  - not a tag"
  // keeps it from being read as a tag, "3--5" is split into SP and EP, and Date_added, which has
  // no tag, goes into a note with its name in front.
  EXPECT_EQ(RisRecordText(record),
            "TY  - CPAPER\r\n"
            "ID  - key:1\r\n"
            "AU  - M\xFCller, J.\r\n"
            "AU  - Smith, A.\r\n"
            "TI  - Caf\xE9 & 50% {TeX}\r\n AU  - not a tag\r\n"
            "AU  - Third, C.\r\n"
            "SP  - 3\r\n"
            "EP  - 5\r\n"
            "N1  - Date_added: today\r\n"
            "M3  - own\r\n"
            "ER  - \r\n\r\n");
  // Without a key or name, BibTeX makes one of the count; RIS writes none.
  record.fields.erase(record.fields.begin());
  record.record_name.clear();
  // 25 characters are the whole first line: 15 up to the brace, 7 for "record7", then the comma
  // and the line end.
  EXPECT_EQ(BibtexRecordText(record, 7).substr(0, 25),
            "@inproceedings{record7,\r\n");
  EXPECT_EQ(RisRecordText(record).find("ID  -"), std::string::npos);
}

TEST(BibliographyWriterTest, ValuesStayWithinTheirBraces) {
  // The braces are equal in number but in the wrong order: the first would close the value early.
  // Matched pairs, such as {TeX} above, are left alone.
  EXPECT_EQ(BibtexValueText("one } two {"),
            "one \\textbraceright{} two \\textbraceleft{}");
  // A backslash at the very end would escape the brace that closes the value, so a space is put
  // after it.
  EXPECT_EQ(BibtexValueText("ends in \\"), "ends in \\ ");
  // In TeX a bare ~ is a no-break space, so A0 is written as ~ and a real tilde has to be spelled
  // out to stay distinct.
  EXPECT_EQ(BibtexValueText("\xA0~"), "~{\\textasciitilde}");
}

}  // namespace
}  // namespace lexora::transfer
