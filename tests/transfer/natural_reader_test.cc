/*
 * Checks the path from the text of a Natural file to finished records: the contents go into a fake
 * file system, the form is recognised, and the records come back through a sink that copies
 * db.current_record. Two forms are covered: in the named form a field line gives the field's name,
 * while in the order form the record type's field list supplies the names by position. Imports
 * work on the same definitions that the tests look up, so a field type added by an import can be
 * seen afterwards. Records pile up in records_, so a test that imports more than once clears it in
 * between.
 */
#include "transfer/natural_reader.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "gtest/gtest.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "shell/fakes.h"
#include "shell/message_numbers.h"
#include "transfer/natural_scramble.h"
#include "transfer/natural_writer.h"
#include "transfer/text_source.h"

namespace lexora::transfer {
namespace {

class NaturalReaderTest : public ::testing::Test {
 protected:
  // Title, Author and Published are the known field types, and the Book entry lists them in the
  // order that the order form hands out. Tests depend on Pages and Nowhere being absent here: one
  // is created from its attributes, the other falls back to Text.
  NaturalReaderTest() {
    db_.window = 2;
    db_.version = 9406;
    Define("Title", records::kTypeLineOfText);
    Define("Author", records::kTypeText);
    Define("Published", records::kTypeDate);
    defs().record_types = {"Default=Text", "Book Title Author Published"};
  }

  records::Definitions& defs() { return t_.app.global_definitions; }

  // The definition starts as a copy of the Text field's, then gets its own id and type. The id
  // must come from FieldId(name), because the write-read-write test finds definitions by that same
  // id.
  void Define(const std::string& name, uint16_t type) {
    records::FieldDef def =
        records::FieldDefLike(records::TextFieldDef(), name);
    def.id = records::FieldId(name);
    def.type = type;
    defs().fields.push_back(def);
  }

  // Imports `contents` as a file; the records handed over are in records_.
  NaturalResult Import(const std::string& contents, uint32_t flags = 0) {
    t_.files.AddFile(kPath, contents);
    return ImportNaturalFile(t_.app, db_, defs(), kPath, flags, Saver());
  }

  // The record is copied before the answer is given, so the refused record is in records_ too.
  // With refuse_at_ at 0 the sink accepts all records, since the size is at least 1 after the
  // push.
  NaturalRecordSink Saver() {
    return [this](shell::AppState&, engine::DatabaseState& db) {
      records_.push_back(db.current_record);
      return static_cast<int>(records_.size()) != refuse_at_;
    };
  }

  // The form the file is recognised as; none when refused.
  std::optional<NaturalForm> Recognise(const std::string& contents,
                                       uint32_t flags = 0) {
    t_.files.AddFile(kPath, contents);
    std::unique_ptr<TextSource> source = TextSource::Open(t_.app, kPath);
    EXPECT_NE(source, nullptr);
    NaturalReader reader(t_.app, db_, defs(), *source, flags);
    NaturalForm form;
    // The form is given back only after success; a refusal becomes nullopt, and its message stays
    // queued for OnlyMessage.
    if (!reader.Recognise(&form)) return std::nullopt;
    return form;
  }

  // The text of the one message shown since the last call, which must be
  // `id`.
  std::string OnlyMessage(unsigned id) {
    std::vector<unsigned> ids = t_.TakeMessages();
    EXPECT_EQ(ids, std::vector<unsigned>{id});
    const auto& boxes = t_.ui.message_boxes();
    return boxes.empty() ? std::string() : boxes.back().text;
  }

  // The path in the text must match kPath. Lines count from 1, and errors on record lines use this
  // same wording.
  static std::string FieldError(long line) {
    return "There is an error in the Natural format file '/t/in.txt' at line " +
           std::to_string(line) + ".";
  }

  static std::vector<std::string> Texts(const records::CurrentRecord& r) {
    std::vector<std::string> texts;
    for (const records::FieldSlot& slot : r.fields)
      texts.push_back(slot.StoredText());
    return texts;
  }
  static std::vector<std::string> Names(const records::CurrentRecord& r) {
    std::vector<std::string> names;
    for (const records::FieldSlot& slot : r.fields) {
      names.push_back(slot.def.name);
    }
    return names;
  }

  static constexpr const char* kPath = "/t/in.txt";
  testing::TestApp t_;
  engine::DatabaseState db_;
  std::vector<records::CurrentRecord> records_;
  int refuse_at_ = 0;
};

using Strings = std::vector<std::string>;

// Two text lines under Author become one field, "Smith J\r\nJones K": the break between them is
// kept and the one before the next field line is not. The second record has neither name nor kin,
// which shows that nothing carries over from the first.
TEST_F(NaturalReaderTest, ReadsNamedRecordsWithKin) {
  ASSERT_EQ(
      Import("Lines before the first record are passed over\r\n"
             ":Book=Tiwanuko Parent(Series_One) Children(Part_A Part_B)\r\n"
             "-Title\r\nThe Lost Valley\r\n"
             "-Author\r\nSmith J\r\nJones K\r\n"
             "-Published\r\n2/1/94\r\n"
             ":Article\r\n-Title\r\nOn Valleys\r\n"),
      NaturalResult::kDone);
  EXPECT_TRUE(t_.TakeMessages().empty());
  ASSERT_EQ(records_.size(), 2u);
  const records::CurrentRecord& book = records_[0];
  EXPECT_EQ(book.record_type, "Book");
  EXPECT_EQ(book.record_name, "Tiwanuko");
  EXPECT_EQ(book.parents, "Series_One");
  EXPECT_EQ(book.children, "Part_A Part_B");
  EXPECT_EQ(Names(book), (Strings{"Title", "Author", "Published"}));
  EXPECT_EQ(Texts(book),
            (Strings{"The Lost Valley", "Smith J\r\nJones K", "2/1/94"}));
  EXPECT_EQ(book.fields[2].def.type, records::kTypeDate);
  EXPECT_EQ(records_[1].record_type, "Article");
  EXPECT_EQ(records_[1].record_name, "");
  EXPECT_EQ(Texts(records_[1]), (Strings{"On Valleys"}));
  // The reader leaves no record behind.
  EXPECT_TRUE(db_.current_record.fields.empty());
}

// Type and name may be parted by "=" or by a space, and the kin words are accepted in singular or
// plural, in either case and in either order. An unknown word such as Other ends the reading of
// the line, so the Parent(P) after it is lost without an error. A type of 40 letters keeps its
// first 31.
TEST_F(NaturalReaderTest, ReadsTheRecordLineByItsTokens) {
  struct Case {
    std::string line, type, name, parents, children;
  } cases[] = {
      {":Book=N", "Book", "N", "", ""},
      {":Book N", "Book", "N", "", ""},
      {":Book = N parents (A B) CHILDREN(C)", "Book", "N", "A B", "C"},
      {":Book=N Children(C) Parent(P)", "Book", "N", "P", "C"},
      {":Book=N Parent(A B", "Book", "N", "A B", ""},    // to the line's end
      {":Book=N Other Parent(P)", "Book", "N", "", ""},  // ends the line
      {":Book=N Parent()", "Book", "N", "", ""},
      // An overlong name is cut, its tail not taken for the record name.
      {":" + std::string(40, 'B') + "=N", std::string(31, 'B'), "N", "", ""},
  };
  for (const Case& c : cases) {
    records_.clear();
    // A field line and a text line follow each record line, because a record line alone would not
    // be recognised as the named form.
    ASSERT_EQ(Import(c.line + "\r\n-Title\r\nx\r\n"), NaturalResult::kDone)
        << c.line;
    ASSERT_EQ(records_.size(), 1u) << c.line;
    EXPECT_EQ(records_[0].record_type, c.type) << c.line;
    EXPECT_EQ(records_[0].record_name, c.name) << c.line;
    EXPECT_EQ(records_[0].parents, c.parents) << c.line;
    EXPECT_EQ(records_[0].children, c.children) << c.line;
  }
}

// The reader leaves the guarding space in the stored text. That keeps a second export stable: the
// line now starts with a space, so the writer has no reason to add another.
TEST_F(NaturalReaderTest, KeepsTheSpaceBeforeAGuardedLine) {
  ASSERT_EQ(Import(":Note\r\n-Text\r\nfirst\r\n -Note\r\n :x\r\n"),
            NaturalResult::kDone);
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Texts(records_[0]), (Strings{"first\r\n -Note\r\n :x"}));
}

// The line break that ends an empty text line belongs to the file's layout, not to the text.
// "-Title", an empty line and "-Author" therefore give "", not "\r\n", and the last field of the
// file is treated the same way.
TEST_F(NaturalReaderTest, AnEmptyFieldIsReadAsEmpty) {
  ASSERT_EQ(Import(":Book\r\n-Title\r\n\r\n-Author\r\nX\r\n-Published\r\n\r\n"),
            NaturalResult::kDone);
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Texts(records_[0]), (Strings{"", "X", ""}));
  // A field line with no text line at all is empty too.
  records_.clear();
  ASSERT_EQ(Import(":Book\r\n-Title\r\n-Author"), NaturalResult::kDone);
  EXPECT_EQ(Texts(records_[0]), (Strings{"", ""}));
}

// Attributes matter only for a name that is not yet defined. Pages is new, so it enters the
// definitions as a mandatory Integer; Title exists, so its Type="Date" is passed over without an
// error and its text is still read.
TEST_F(NaturalReaderTest, AFieldLineWithAttributesDefinesANewFieldType) {
  ASSERT_EQ(Import(":Book\r\n-Pages Type=\"Integer\" Mandatory\r\n120\r\n"
                   "-Title Type=\"Date\"\r\nKept\r\n"),
            NaturalResult::kDone);
  std::optional<records::FieldDef> pages =
      records::FindFieldDefByName(defs(), "Pages");
  ASSERT_TRUE(pages.has_value());
  EXPECT_EQ(pages->type, records::kTypeInteger);
  EXPECT_EQ(pages->attributes, records::kAttrMandatory);
  ASSERT_EQ(records_.size(), 1u);
  ASSERT_EQ(records_[0].fields.size(), 2u);
  EXPECT_EQ(records_[0].fields[0].def.name, "Pages");
  EXPECT_EQ(records_[0].fields[0].def.type, records::kTypeInteger);
  EXPECT_EQ(records_[0].fields[0].StoredText(), "120");
  // A defined field type keeps its definition.
  EXPECT_EQ(records_[0].fields[1].def.type, records::kTypeLineOfText);
  EXPECT_EQ(records::FindFieldDefByName(defs(), "Title")->type,
            records::kTypeLineOfText);
}

// Without attributes no field type is created. The text is kept but the name from the file is not:
// the field comes back as Text, and a later export would write it under that name.
TEST_F(NaturalReaderTest, AnUndefinedFieldNameTakesTheTextDefinition) {
  ASSERT_EQ(Import(":Book\r\n-Nowhere\r\nx\r\n"), NaturalResult::kDone);
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Names(records_[0]), (Strings{"Text"}));
  EXPECT_FALSE(records::FindFieldDefByName(defs(), "Nowhere").has_value());
}

// The line after the first record line decides. A field character followed directly by a name
// means the named form; a bare "-", "- Title", plain text or another record line means the order
// form.
TEST_F(NaturalReaderTest, RecognisesTheForm) {
  EXPECT_EQ(Recognise("x\r\n:Book\r\n-Title\r\n"), NaturalForm::kNamed);
  EXPECT_EQ(Recognise(":Book\r\nSome text\r\n"), NaturalForm::kOrder);
  EXPECT_EQ(Recognise(":Book\r\n-\r\n"), NaturalForm::kOrder);
  EXPECT_EQ(Recognise(":Book\r\n- Title\r\n"), NaturalForm::kOrder);
  EXPECT_EQ(Recognise(":Book\r\n:Article\r\n"), NaturalForm::kOrder);
  // Empties the list, so that the first refusal below finds just its own message.
  t_.TakeMessages();
  for (const char* refused :
       {"no record line\r\nat all\r\n", ": Book\r\n-Title\r\n",
        "a\r\nb\r\n:Book", ":\r\n-Title\r\n", ""}) {
    EXPECT_FALSE(Recognise(refused).has_value()) << refused;
    EXPECT_EQ(OnlyMessage(shell::kMsgNaturalFormatError), FieldError(1))
        << refused;
  }
}

TEST_F(NaturalReaderTest, ARecordWithoutAFieldLineStopsTheNamedForm) {
  // The two lines alone are taken for the order form ...
  ASSERT_EQ(Recognise(":Book\r\n:Article\r\n"), NaturalForm::kOrder);
  // ... and read in the named form they stop at the second line.
  t_.files.AddFile(kPath, ":Book\r\n:Article\r\n-Title\r\nx\r\n");
  std::unique_ptr<TextSource> source = TextSource::Open(t_.app, kPath);
  ASSERT_NE(source, nullptr);
  NaturalReader reader(t_.app, db_, defs(), *source, 0);
  // Read is called directly with the form given, which passes over Recognise; Import would have
  // chosen the order form for this text.
  EXPECT_EQ(reader.Read(NaturalForm::kNamed, Saver()), NaturalResult::kFailed);
  EXPECT_EQ(OnlyMessage(shell::kMsgNaturalFormatError), FieldError(2));
  EXPECT_TRUE(records_.empty());
}

TEST_F(NaturalReaderTest, SyntaxErrorsGiveTheLineAndKeepEarlierRecords) {
  struct Case {
    std::string second;  // the lines after a good first record of 3 lines
    long line;
  } cases[] = {
      {":Article\r\nno field line\r\n", 5},
      {":= (\r\n-Title\r\n", 4},      // no record type
      {":Article\r\n-\r\nx\r\n", 5},  // no field name
      {":Article\r\n-Title\r\nx\r\n- \r\n", 7},
      {":Article\r\n-Title\r\nx\r\n-9x Type=\"Date\"\r\n", 7},
      {":Article", 4},  // nothing after the record line
  };
  for (const Case& c : cases) {
    records_.clear();
    EXPECT_EQ(Import(":Book\r\n-Title\r\nfirst\r\n" + c.second),
              NaturalResult::kFailed)
        << c.second;
    EXPECT_EQ(OnlyMessage(shell::kMsgNaturalFormatError), FieldError(c.line))
        << c.second;
    ASSERT_EQ(records_.size(), 1u) << c.second;
    EXPECT_EQ(Texts(records_[0]), (Strings{"first"}));
  }
}

TEST_F(NaturalReaderTest, ALongLineOfTextIsNotCut) {
  // Past the usual line limit comes what would look like a field line if
  // the line were cut there.
  std::string paragraph(t_.app.settings.max_line, 'w');
  paragraph += "-Title and more words";
  ASSERT_EQ(Import(":Book\r\n-Author\r\n" + paragraph + "\r\n"),
            NaturalResult::kDone);
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Texts(records_[0]), (Strings{paragraph}));
}

// The sink keeps A, then keeps B and refuses, so C is not handed over. A refusal is told apart
// from an error: the result is kStopped and no message is shown.
TEST_F(NaturalReaderTest, StopsWhenTheSinkRefuses) {
  refuse_at_ = 2;
  EXPECT_EQ(
      Import(":A\r\n-Title\r\n1\r\n:B\r\n-Title\r\n2\r\n:C\r\n-Title\r\n3"),
      NaturalResult::kStopped);
  ASSERT_EQ(records_.size(), 2u);
  EXPECT_EQ(records_[1].record_type, "B");
  EXPECT_TRUE(t_.TakeMessages().empty());
}

// A record holds at most 160 fields, and repeats of one name count separately. One field more
// fails the import, and the whole record is dropped rather than handed over with its first 160.
TEST_F(NaturalReaderTest, TheHundredAndSixtyFirstNamedFieldStops) {
  std::string file = ":Book\r\n";
  for (int i = 0; i < 161; ++i) file += "-Title\r\nx\r\n";
  EXPECT_EQ(Import(file), NaturalResult::kFailed);
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgTooManyFields});
  EXPECT_TRUE(records_.empty());
}

// A line starting with "-" only parts the blocks, and the rest of it is ignored. Book's blocks
// take Title, Author and Published in turn; the fourth has no name left in the list and becomes
// Text. A type without a list gives Text for both of its blocks, and a bare ":" after the first
// record starts a Default record.
TEST_F(NaturalReaderTest, ReadsTheOrderForm) {
  ASSERT_EQ(Import("before\r\n"
                   ":Book=Tiwanuko\r\nThe Lost Valley\r\n"
                   "- anything here is ignored\r\nSmith J\r\nJones K\r\n"
                   "-\r\n2/1/94\r\n-\r\nA fourth block\r\n"
                   ":Unknown\r\none\r\n-\r\ntwo\r\n"
                   ":\r\nthree\r\n"),
            NaturalResult::kDone);
  EXPECT_TRUE(t_.TakeMessages().empty());
  ASSERT_EQ(records_.size(), 3u);
  const records::CurrentRecord& book = records_[0];
  EXPECT_EQ(book.record_type, "Book");
  EXPECT_EQ(book.record_name, "Tiwanuko");
  EXPECT_EQ(Names(book), (Strings{"Title", "Author", "Published", "Text"}));
  EXPECT_EQ(Texts(book), (Strings{"The Lost Valley", "Smith J\r\nJones K",
                                  "2/1/94", "A fourth block"}));
  EXPECT_EQ(records_[1].record_type, "Unknown");
  EXPECT_EQ(Names(records_[1]), (Strings{"Text", "Text"}));
  EXPECT_EQ(Texts(records_[1]), (Strings{"one", "two"}));
  EXPECT_EQ(records_[2].record_type, "Default");
  EXPECT_EQ(Texts(records_[2]), (Strings{"three"}));
}

TEST_F(NaturalReaderTest, TheHundredAndSixtyFirstOrderFieldStops) {
  std::string file = ":Book\r\nx\r\n";
  // Starts at 1 because the first block needs no separator: 1 block plus 160 separated ones make
  // 161. Unlike the named form, this one shows a second message after the limit is reached.
  for (int i = 1; i < 161; ++i) file += "-\r\nx\r\n";
  EXPECT_EQ(Import(file), NaturalResult::kFailed);
  EXPECT_EQ(t_.TakeMessages(),
            (std::vector<unsigned>{shell::kMsgTooManyFields,
                                   shell::kMsgCannotCreateField}));
  EXPECT_TRUE(records_.empty());
}

TEST_F(NaturalReaderTest, ACannotOpenFileShowsItsMessage) {
  EXPECT_EQ(
      ImportNaturalFile(t_.app, db_, defs(), "/t/missing.txt", 0, Saver()),
      NaturalResult::kFailed);
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
}

TEST_F(NaturalReaderTest, UnscramblesOnlyTheNamedForm) {
  std::string named = ":Book=N\r\n-Title\r\nSecret words\r\n";
  std::string scrambled = named;
  ScrambleNaturalText(&scrambled);
  ASSERT_EQ(Import(scrambled, kNaturalScrambled), NaturalResult::kDone);
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(records_[0].record_name, "N");
  EXPECT_EQ(Texts(records_[0]), (Strings{"Secret words"}));

  // Scrambled, these Windows characters make a well-formed UTF-8 sequence,
  // which must not be converted before it is unscrambled.
  records_.clear();
  std::string accents = ":Book\r\n-Title\r\n\xC3\xA9\xC3\xA9\r\n";
  ScrambleNaturalText(&accents);
  ASSERT_EQ(Import(accents, kNaturalScrambled), NaturalResult::kDone);
  ASSERT_EQ(records_.size(), 1u);
  // The same four bytes are expected back, so no conversion takes place after the unscrambling
  // either.
  EXPECT_EQ(Texts(records_[0]), (Strings{"\xC3\xA9\xC3\xA9"}));

  // Unscrambled, the record line of this order-form file reads as a named
  // one; the order form itself is read as it stands.
  records_.clear();
  std::string record_line = ":Book";
  ScrambleNaturalText(&record_line);
  // As it stands, the first line does not begin with ":" and is passed over like other text before
  // a record. The one record comes from the plain ":Book" below it.
  ASSERT_EQ(Import(record_line + "\r\n:Book\r\nplain\r\n", kNaturalScrambled),
            NaturalResult::kDone);
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(records_[0].record_type, "Book");
  EXPECT_EQ(Texts(records_[0]), (Strings{"plain"}));
}

// Records as the writer writes them and the reader reads them, twice over.
TEST_F(NaturalReaderTest, WriteReadWriteGivesTheSameBytes) {
  std::vector<records::CurrentRecord> originals;
  {
    records::CurrentRecord book;
    book.record_type = "Book";
    book.record_name = "Tiwanuko";
    book.parents = "Series_One";
    book.children = "Part_A Part_B";
    // Author occurs twice, the second time empty, and Pages has no definition in the fixture. The
    // two outputs can agree on Pages only if this lookup and the reader settle on the same
    // definition.
    for (auto [name, text] : {std::pair{"Title", "The Lost Valley"},
                              {"Author", "Smith J\r\n-Note\r\n:Aside"},
                              {"Published", "2/1/94"},
                              {"Author", ""},
                              {"Pages", "Line one\r\n\r\n Line three"}}) {
      records::FieldSlot slot;
      slot.def = records::FindFieldDef(defs(), records::FieldId(name));
      slot.SetStoredText(text);
      book.fields.push_back(slot);
    }
    originals.push_back(book);
    records::CurrentRecord note;
    note.record_type = "Note";
    // Kin are not written for a record without a name, so this list must leave no trace in the
    // output.
    note.children = "Ignored_Without_A_Name";
    records::FieldSlot slot;
    slot.def = records::TextFieldDef();
    slot.SetStoredText("\xE4\xF6\xFC and 0x0E-free");
    note.fields.push_back(slot);
    originals.push_back(note);
  }
  for (uint32_t flags : {0u, kNaturalScrambled}) {
    SCOPED_TRACE(flags);
    std::string first;
    for (const records::CurrentRecord& record : originals) {
      std::string text = NaturalRecordText(record, ':', '-');
      // Scrambling record by record gives the same bytes as scrambling the joined text, because
      // the count restarts at each line and a record's text ends with a line break. The reader can
      // therefore unscramble the file as a whole.
      PrepareNaturalOutput(flags, &text);
      first += text;
    }
    records_.clear();
    ASSERT_EQ(Import(first, flags), NaturalResult::kDone);
    ASSERT_EQ(records_.size(), originals.size());
    std::string second;
    for (const records::CurrentRecord& record : records_) {
      std::string text = NaturalRecordText(record, ':', '-');
      PrepareNaturalOutput(flags, &text);
      second += text;
    }
    EXPECT_EQ(second, first);
    EXPECT_EQ(records_[0].parents, "Series_One");
    EXPECT_EQ(records_[0].fields[4].StoredText(),
              "Line one\r\n\r\n Line three");
    EXPECT_EQ(records_[0].fields[1].StoredText(),
              "Smith J\r\n -Note\r\n :Aside");
  }
}

}  // namespace
}  // namespace lexora::transfer
