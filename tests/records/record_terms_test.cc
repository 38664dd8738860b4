/*
 * Checks which index terms a record yields. Each test builds the current record by hand with
 * NewRecord and AddField and compares CurrentTerms() with an expected list of kind, value and
 * field. The tests go from words cut out of text, with the record type and name, to the marks that
 * keep a field out of the index and the single value key of a typed field. Stopwords and extra
 * characters are settings, so they change what the same text yields the next time the terms are
 * built. The last test fills a key set directly through BuildRecordTerms to reach its size limit.
 */
#include "records/record_terms.h"

#include <string>
#include <vector>

#include "index_fixture.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "records/value_settings.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

class RecordTermsTest : public IndexTest {
 protected:
  void SetUp() override {
    CreateDatabase();
    NewRecord();
  }

  // The words the record gives for one Author field holding `text`.
  std::vector<std::string> WordsOf(const std::string& text) {
    // The empty record type gives no term of its own, which would fail the kind check below.
    NewRecord("");
    AddField("Author", text);
    std::vector<std::string> words;
    // The words come in the order of the sorted terms, not of the text: "don't stop" gives don,
    // stop, t.
    for (const Term& t : CurrentTerms()) {
      EXPECT_EQ(t.kind, engine::kKindWord);
      EXPECT_EQ(t.field_id, FieldId("Author"));
      words.push_back(t.value);
    }
    return words;
  }
};

using Words = std::vector<std::string>;

// A term is a value together with its field, so "melville" from two Author fields is one term.
// Letters are folded before they are compared, so the three spellings of "eclair" in Title are one
// term too.
TEST_F(RecordTermsTest, FieldsThenRecordTypeAndName) {
  NewRecord("Book", "Moby_Dick");
  AddField("Author", "Herman Melville");
  // The literal is split after \xC9 because the "c" that follows is a hex digit and would be read
  // as part of the escape.
  AddField("Title",
           "\xC9"
           "clair, eclair; ECLAIR!");
  AddField("Author", "Melville again");
  EXPECT_EQ(CurrentTerms(),
            Sorted({Word("again", "Author"), Word("herman", "Author"),
                    Word("melville", "Author"), Word("eclair", "Title"),
                    Type("book"), Name("moby_dick")}));
}

TEST_F(RecordTermsTest, EmptyRecordTypeAndNameGiveNoKeys) {
  NewRecord("", "");
  AddField("Author", "word");
  EXPECT_EQ(CurrentTerms(), std::vector<Term>{Word("word", "Author")});
}

// The hyphen ends "Book-Review" at "book" and the space ends the name at "ete_2". A run is also
// cut to 31 characters, so only 31 of the 40 letters are left.
TEST_F(RecordTermsTest, RecordTypeAndNameTakeTheirLeadingNameRun) {
  std::string long_name(40, 'N');
  NewRecord("Book-Review", "\xC9t\xE9_2 more");
  EXPECT_EQ(CurrentTerms(), (std::vector<Term>{Type("book"), Name("ete_2")}));
  NewRecord("Book", long_name);
  EXPECT_EQ(CurrentTerms(),
            (std::vector<Term>{Type("book"), Name(std::string(31, 'n'))}));
  // A text that does not begin with a name character has no term.
  NewRecord(" Book", "-x");
  EXPECT_TRUE(CurrentTerms().empty());
}

TEST_F(RecordTermsTest, CuttingTextIntoWords) {
  // Four characters more than the 66 a word keeps, so a wrong cut would show as an extra word
  // "qqqq".
  std::string seventy(70, 'q');
  // A button runs from \x11 to \x10 and also separates what stands around it: "one" and "three" do
  // not join into one word.
  struct Case {
    std::string text;
    Words words;
  } cases[] = {
      {"co-operate", {"co", "operate"}},
      {"  don't\r\nstop ", {"don", "stop", "t"}},
      // The rest of a long word is skipped, not taken as the next word.
      {seventy + " tail", {std::string(66, 'q'), "tail"}},
      {"A1_b2 C3", {"a1_b2", "c3"}},
      // Buttons are passed over whole, an unclosed one to the end.
      {"see \x11Run(hidden)\x10visible", {"see", "visible"}},
      {"one\x11two\x10three", {"one", "three"}},
      {"kept \x11never closed words", {"kept"}},
      {"\x96\x97\xA0\x80", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordsOf(c.text), c.words) << c.text;
  }
}

TEST_F(RecordTermsTest, ExtraCharactersJoinWordsWhileInstalled) {
  engine::InstallExtraChars(app_, "-");
  // The en dash, the em dash and the soft hyphen fold to the hyphen.
  for (const char* text : {"co-operate", "co\x96operate", "co\x97operate",
                           "co\xADoperate", "CO-OPERATE"}) {
    EXPECT_EQ(WordsOf(text), Words{"co-operate"}) << text;
  }
  // Removal counts from the next time terms are built, and the en dash separates words again.
  engine::RemoveExtraChars(app_);
  EXPECT_EQ(WordsOf("co\x96operate"), (Words{"co", "operate"}));
}

TEST_F(RecordTermsTest, StopwordsFoldAlikeAndAreOnlyTestedInText) {
  // The stopword is folded like the text, so it drops The, the, THE and th\xE9. It must match a
  // whole word, which is why "theory" stays.
  SetStopwords("The");
  NewRecord("The", "The");
  AddField("Author", "The the THE th\xE9 theory");
  EXPECT_EQ(CurrentTerms(),
            Sorted({Word("theory", "Author"), Type("the"), Name("the")}));
}

TEST_F(RecordTermsTest, FieldsThatAreNotIndexed) {
  NewRecord("");
  AddField("Notes", "unindexed type");
  AddField("Total", "{Pages} * 2");
  // An equals sign as the first character keeps the field out whatever its type, although 1/2/1994
  // alone would give a date key. A single space before the sign is enough to have the words
  // indexed.
  AddField("Author", "=formula text");
  AddField("Born", "=1/2/1994");
  AddField("Title", " =leading space counts");
  EXPECT_EQ(CurrentTerms(),
            Sorted({Word("counts", "Title"), Word("leading", "Title"),
                    Word("space", "Title")}));

  // Either the attribute or the flag alone keeps a field out.
  NewRecord("");
  AddField("Author", "attribute");
  db_.current_record.fields.back().def.attributes |= kAttrUnindexed;
  AddField("Author", "flag");
  db_.current_record.fields.back().def.type |= kTypeUnindexed;
  // Notes is kept out as defined, as the first record shows, so both marks have to be cleared
  // before its word appears.
  AddField("Notes", "neither");
  db_.current_record.fields.back().def.attributes &= ~kAttrUnindexed;
  db_.current_record.fields.back().def.type &= ~kTypeUnindexed;
  EXPECT_EQ(CurrentTerms(), std::vector<Term>{Word("neither", "Notes")});
}

TEST_F(RecordTermsTest, TypedFieldsGiveOneValueKeyOfTheirKind) {
  ValueSettings settings = ValueSettingsOf(app_);
  struct Case {
    const char* field;
    const char* text;
    // Serves as the kind asked of ParseValue, as its expected result and as the kind of the term.
    int kind;
    const char* parsed;  // the text after leading white space
  } cases[] = {
      {"Born", "1/2/1994", engine::kKindDate, "1/2/1994"},
      {"At", " \t14:05", engine::kKindTime, "14:05"},
      {"Weight",
       "\xA0\x0E"
       "12.5",
       engine::kKindNumber, "12.5"},
      {"Price", "\r\n12.50", engine::kKindCurrency, "12.50"},
      {"Pages", "635", engine::kKindInteger, "635"},
  };
  for (const Case& c : cases) {
    NewRecord("");
    AddField(c.field, c.text);
    ValueKey key;
    // The expected key comes from the text without its leading white space, so equal keys show
    // that the white space was skipped. Before a number, \xA0 and \x0E count as white space too.
    ASSERT_EQ(ParseValue(settings, c.parsed, c.kind, 0, &key), c.kind);
    EXPECT_EQ(CurrentTerms(),
              (std::vector<Term>{
                  Term{c.kind, std::string(key.proper()), FieldId(c.field)}}))
        << c.field;
  }
  NewRecord("");
  AddField("Born", "1/2/1994");
  ASSERT_EQ(CurrentTerms().size(), 1u);
  // Fixes the date without the help of ParseValue: 1/2/1994 has to pack as 1994, 1, 2.
  EXPECT_EQ(CurrentTerms()[0].value,
            std::string(MakeWordKey(PackDate(1994, 1, 2), 0).proper()));
}

TEST_F(RecordTermsTest, TypedTextThatIsNoValueGivesNoKey) {
  NewRecord("");
  AddField("Born", "not a date");
  AddField("Born", "");
  AddField("Born", " \r\n");
  EXPECT_EQ(CurrentTerms(), std::vector<Term>{});
}

TEST_F(RecordTermsTest, AFullSetEndsTheFieldWithoutAMessage) {
  std::string text;
  for (int i = 0; i < 6000; ++i) {
    // Each word has 61 to 64 characters, below the limit of 66, so the number at its end survives
    // and all 6000 words stay distinct.
    text += std::string(60, 'w') + std::to_string(i) + " ";
  }
  NewRecord("Book");
  AddField("Author", text);
  engine::KeySet set = engine::NewTermKeySet(app_);
  // Drops earlier log entries, so that the one found below comes from this build.
  ForgetLog();
  BuildRecordTerms(app_, db_, set);
  EXPECT_GT(set.key_count(), 1000u);
  EXPECT_LT(set.key_count(), 6000u);
  EXPECT_LE(set.block().size(), engine::KeySet::kMaxBlockBytes);
  EXPECT_TRUE(Logged(shell::kExtKeySetFull));
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace lexora::records
