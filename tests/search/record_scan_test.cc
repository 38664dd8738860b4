/*
 * Runs the same reads and searches through two readers and expects equal answers: one scans the
 * stored bodies of records, the other loads records into slots and so sets the standard. The
 * fixture stores and indexes seven records, then rewrites the first one longer. One test compares
 * field texts for each pairing of record and field choice, the other compares hit lists and
 * messages for a list of queries. Both go through the record view first and then the source view,
 * by setting a flag on the shared database that they do not clear again.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/database_state.h"
#include "gtest/gtest.h"
#include "records/definitions.h"
#include "records/index_fixture.h"
#include "records/record_index.h"
#include "search/record_reader.h"
#include "search/run_search.h"

namespace lexora::search {
namespace {

// Reads every record by loading it into slots, as showing it does: the
// answer the scan of stored bodies must give.
class SlotRecordReader : public StoredRecordReader {
 protected:
  // The class name in the call is needed: a plain ReadChosenFields here would call this override
  // again without end.
  bool ReadChosenFields(shell::AppState& app, engine::DatabaseState& db,
                        uint32_t record, const FieldChoice& choice,
                        std::vector<FieldText>* fields) override {
    return RecordReader::ReadChosenFields(app, db, record, choice, fields);
  }
};

using Fields = std::vector<std::pair<std::string, std::string>>;

// Records with a field of every type, some with a case rule or encrypted,
// stored and indexed; one rewritten longer, so that its block lies after
// the later records' and the file order is not the record order.
class RecordScanTest : public records::IndexTest {
 protected:
  void SetUp() override {
    Define("Shout", records::kTypeLineOfText, records::kAttrUppercase);
    Define("Quiet", records::kTypeText, records::kAttrLowercase);
    Define("Caps", records::kTypeWrappedText, records::kAttrInitialCaps);
    Define("Secret", records::kTypeText, records::kAttrEncrypted);
    Define("Picture", records::kTypeGraphic, 0);
    Define("Stamp", records::kTypeTime, records::kAttrLowercase);
    CreateIndexedDatabase();
    Add({{"Title", "God made man"},
         {"Author", "Smith, John"},
         {"Born", "1/2/50"},
         {"Price", "12.5"},
         {"Pages", "300"}});
    Add({{"Who", "Smith, John; Doe, Jane"},
         {"Total", "=Pages*2"},
         {"Pages", "0"},
         {"Weight", "1.25"},
         {"At", "10:30"},
         {"Notes", "new york, new york"}});
    Add({{"Shout", "new york"},
         {"Quiet", "In The World"},
         {"Caps", "god is. the man"},
         {"Secret", "god near the man"},
         {"Stamp", "10:30"},
         {"Picture", "in the world.bmp"}});
    // A hex escape takes in every hex digit that follows it, so \x11 may stand right before "god"
    // or "Man", but a word starting with a to f would become part of the number.
    Add({{"Author", "in the\x0E world"},
         {"Title", ""},
         {"Notes", "press \x11god man\x12Run\x10 here"},
         {"Quiet", "Press \x11God Man\x12Run\x10 Here"},
         {"Born", "not a date"}});
    // One word stands between "god" and "man" in Author, while Notes has them in the other order
    // with a blank line between: cases for the queries on distance, order and sentence.
    Add({{"Author", "god, then man"},
         {"Notes", "man\r\n\r\ngod"},
         {"Who", "York, New"},
         {"Price", ""}});
    Add({{"Title", "in the world"}, {"Weight", "=7"}, {"Caps", "new YORK"}});
    // Empty fields of several types, next to two texts that hold no word but are not empty, "--"
    // and a single space.
    Add({{"Pages", ""},
         {"Who", ""},
         {"Secret", ""},
         {"Picture", ""},
         {"Total", ""},
         {"Quiet", "--"},
         {"Stamp", ""},
         {"Title", " "}});
    // Record 0 again, longer: its block moves to the end of the file.
    NewRecord();
    for (const auto& [name, text] : records_[0]) AddField(name, text);
    // The phrase comes after 300 other characters, so a search for "in the world" has to reach the
    // far end of the moved block.
    AddField("Notes", std::string(300, 'x') + " in the world");
    ASSERT_TRUE(Rewrite(0));
    ASSERT_TRUE(records::IndexRecord(app_, db_, 0));
  }

  void Add(const Fields& fields) {
    NewRecord();
    for (const auto& [name, text] : fields) AddField(name, text);
    int64_t number = Store();
    // Checked before the cast, which would turn a negative result into a large record number. A
    // failed ASSERT leaves only Add, not SetUp, and then nothing is appended to records_.
    ASSERT_GE(number, 0);
    ASSERT_TRUE(records::IndexRecord(app_, db_, static_cast<uint32_t>(number)));
    records_.push_back(fields);
  }

  // Returns a copy of the hit list, so the answer of one reader survives the search made with the
  // next.
  std::vector<uint32_t> Find(RecordReader& reader, const std::string& query) {
    RunSearchCommand(app_, db_, records::ActiveDefinitions(app_, &db_),
                     CombineOp::kFind, query, reader);
    return db_.hit_list.list;
  }

  std::vector<Fields> records_;
};

std::vector<std::pair<uint16_t, std::string>> Texts(
    const std::vector<FieldText>& fields) {
  std::vector<std::pair<uint16_t, std::string>> out;
  for (const FieldText& f : fields) out.emplace_back(f.type_word, f.text);
  return out;
}

TEST_F(RecordScanTest, TheScanGivesEveryFieldTheTextItsSlotHolds) {
  // One default choice, then kinds 0 to 7 with id 0, then each defined field by its id with kind
  // -1.
  std::vector<FieldChoice> choices = {FieldChoice{}};
  for (int kind = 0; kind <= 7; ++kind) choices.push_back(FieldChoice{0, kind});
  for (const records::FieldDef& def : app_.global_definitions.fields) {
    choices.push_back(FieldChoice{def.id, -1});
  }
  for (bool source_view : {false, true}) {
    SCOPED_TRACE(source_view ? "source view" : "record view");
    if (source_view) db_.state_flags |= engine::kStateSourceView;
    StoredRecordReader scan;
    SlotRecordReader slots;
    for (uint32_t record = 0; record < records_.size(); ++record) {
      for (const FieldChoice& choice : choices) {
        SCOPED_TRACE(testing::Message()
                     << "record " << record << ", field " << choice.id
                     << ", kind " << choice.kind);
        std::vector<FieldText> scanned, loaded;
        // A field the record lacks is no failure: record 0 has no Picture, yet both reads must
        // return true for that choice.
        ASSERT_TRUE(scan.Read(app_, db_, record, choice, &scanned));
        ASSERT_TRUE(slots.Read(app_, db_, record, choice, &loaded));
        EXPECT_EQ(Texts(scanned), Texts(loaded));
      }
    }
  }
}

TEST_F(RecordScanTest, EveryRecordReadingSearchFindsWhatLoadingFinds) {
  const std::vector<std::string> queries = {
      // whole field
      "==new york", "title==in the world", "shout==NEW YORK",
      "quiet==in the world", "quiet==Press \x11God Man\x12Run\x10 Here",
      "born==1/2/50", "price==12.50", "shout><new york",
      "who==Smith, John; Doe, Jane", "who==York, New", "price==$12.50",
      "at==10:30AM", "stamp==10:30am",
      // empty field
      "=",
      "title=", "born=", "price=", "pages=", "(integer)=", "(date)=", "who=",
      "quiet=", "secret=", "picture=", "total=", "stamp=", "(time)=", "title<>",
      // phrase
      "in the world", "new york", "god man", "author=in the world",
      "caps=new york", "secret=god near", "<>in the world",
      // near, same sentence, within n words
      "god [near] man", "author=god [near] man", "quiet=god man", "god [.] man",
      "caps=god [.] man", "god [1] man", "god [3] man", "man [2] god",
      "<>god [near] man"};
  // Counts searches over both views: 44 queries run twice make 88, and at least 45 of them must
  // find something.
  size_t finding = 0;
  for (bool source_view : {false, true}) {
    if (source_view) db_.state_flags |= engine::kStateSourceView;
    StoredRecordReader scan;
    SlotRecordReader slots;
    for (const std::string& query : queries) {
      SCOPED_TRACE(query + (source_view ? " (source view)" : ""));
      std::vector<uint32_t> expected = Find(slots, query);
      // Taken between the two searches, so that the messages of the slot reader are not mixed with
      // those of the scan.
      std::vector<unsigned> messages = TakeMessages();
      std::vector<uint32_t> found = Find(scan, query);
      EXPECT_EQ(found, expected);
      EXPECT_EQ(TakeMessages(), messages);
      // Record 0 lies last in the file, so hits gathered in file order would fail here.
      EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
      if (!expected.empty()) ++finding;
    }
  }
  // Most queries find something, so that the comparison means something.
  EXPECT_GT(finding, queries.size());
}

}  // namespace
}  // namespace lexora::search
