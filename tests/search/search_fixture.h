/*
 * Gives search tests a database and the expected answers from one source, the records a test puts
 * in records_. A test fills that list, with deleted_ and stopwords if needed, calls Build, and
 * then compares what Find returns with sets made by WithTerm, All and Not. TermsOf feeds both the
 * index and WithTerm, so the two sides cut and fold words alike and a difference points at the
 * search. Message boxes go to the headless platform, where they are answered OK and can be read
 * back.
 */
#ifndef LEXORA_TESTS_SEARCH_SEARCH_FIXTURE_H_
#define LEXORA_TESTS_SEARCH_SEARCH_FIXTURE_H_

// A database whose term index and occurrence lists are built, with the
// engine's own functions, from records held in the test; a record reader
// serves the same records, so that every search can be checked against an
// answer worked out from the records directly.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "engine/indexed_term.h"
#include "engine/occurrence_file.h"
#include "engine/offset_table.h"
#include "engine/stopwords.h"
#include "engine/term_index.h"
#include "engine/word_chars.h"
#include "gtest/gtest.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "records/definitions.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "records/value_settings.h"
#include "search/clause.h"
#include "search/hit_list_options.h"
#include "search/query_key.h"
#include "search/record_reader.h"
#include "search/record_set.h"
#include "search/run_search.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"
#include "shell/log_window.h"
#include "shell/run_flags.h"
#include "shell/text.h"

namespace lexora::search {

// The type is not kept here; it is looked up by field name in the definitions when the text is
// read or indexed.
struct TestField {
  std::string name;
  std::string text;
};

// A record's number is its index in the test's vector.
struct TestRecord {
  std::string type = "Book";
  std::string name;
  std::vector<TestField> fields;
  // Build still indexes such a record, so the index can offer a record whose text can't be read.
  bool unreadable = false;  // the reader fails on it
};

// One index term of a record, as indexing makes it.
struct TestTerm {
  int kind;
  std::string value;
  // 0 for record type and record name terms, which belong to no field.
  uint16_t field_id;
};

// Serves the test's records, counting the reads.
class TestRecordReader : public RecordReader {
 public:
  // Both pointers must outlive the reader. Records and definitions added later are seen, since
  // nothing is copied.
  explicit TestRecordReader(const std::vector<TestRecord>* records,
                            const records::Definitions* defs)
      : records_(records), defs_(defs) {}

 public:
  // Appends to fields without clearing it, and adds nothing when it fails. It knows nothing of
  // deleted_, so a deleted number is read like another.
  bool ReadFields(shell::AppState&, engine::DatabaseState&, uint32_t record,
                  std::vector<FieldText>* fields) override {
    if (record >= records_->size() || (*records_)[record].unreadable) {
      return false;
    }
    for (const TestField& f : (*records_)[record].fields) {
      uint16_t id = records::FieldId(f.name);
      fields->push_back(
          FieldText{id, records::FindFieldDef(*defs_, id).type, f.text});
    }
    return true;
  }

 private:
  const std::vector<TestRecord>* records_;
  const records::Definitions* defs_;
};

class SearchTest : public ::testing::Test {
 public:
  SearchTest() {
    app_.platform = platform_.platform();
    app_.run_flags |= shell::kRunLogWindow;
    app_.log.window = std::make_unique<shell::LogWindowModel>();
    app_.messages.reply_value = shell::kBtnOk;
    app_.fold_table = shell::BuiltInFoldTable();
    engine::RecomputeWordChars(app_);
    // A fixed clock makes what is read from it the same on whatever day the tests run.
    platform::LocalTime now;
    now.year = 1994;
    now.month = 6;
    now.day = 15;
    now.hour = 10;
    platform_.settable_clock.SetLocalTime(now);

    // The default definitions are emptied first, so a test starts with exactly these eight fields.
    defs_.fields.clear();
    AddField("Text", records::kTypeText);
    AddField("Title", records::kTypeLineOfText);
    AddField("Author", records::kTypeText);
    AddField("Notes", records::kTypeText);
    AddField("Born", records::kTypeDate);
    AddField("Price", records::kTypeCurrency);
    AddField("Pages", records::kTypeInteger);
    AddField("Weight", records::kTypeNumber);
  }

  ~SearchTest() override {
    // A destructor's body runs before the members are destroyed, so both files are closed while
    // app_ and the temporary directory still exist.
    engine::CloseTermIndex(app_, db_.term_index);
    engine::CloseOccurrenceFile(app_, db_.occurrences, false);
  }

  void AddField(const std::string& name, uint16_t type) {
    records::FieldDef def;
    def.name = name;
    // The id is worked out from the name, so Id, the reader and TermsOf reach the same definition.
    def.id = records::FieldId(name);
    def.type = type;
    defs_.fields.push_back(def);
  }

  static uint16_t Id(const std::string& name) { return records::FieldId(name); }

  // Call this before Build: TermsOf asks for stopwords each time it runs, so a later word would
  // disappear from WithTerm but stay in the index. Give the word already folded, as TermsOf folds
  // before it looks.
  void AddStopword(const std::string& word) {
    db_.stopwords.Add(app_, engine::KeySetEntry(engine::TermKey{word, 0}, 0));
  }

  // The terms of a record, as indexing cuts and folds them.
  std::vector<TestTerm> TermsOf(const TestRecord& record) {
    std::vector<TestTerm> terms;
    records::ValueSettings settings = records::ValueSettingsOf(app_);
    for (const TestField& f : record.fields) {
      uint16_t id = Id(f.name);
      int kind = records::KindOf(records::FindFieldDef(defs_, id).type);
      // Word fields give a term for each word, repeats included; other kinds give at most one term
      // for the whole text.
      if (kind == engine::kKindWord) {
        size_t i = 0;
        while (i < f.text.size()) {
          std::string word;
          while (i < f.text.size() &&
                 app_.word_chars[static_cast<uint8_t>(f.text[i])]) {
            // A long word is cut, not split: i moves on over the extra characters, so they don't
            // start a second word.
            if (word.size() < kMaxSearchWord) {
              word += static_cast<char>(
                  app_.fold_table[static_cast<uint8_t>(f.text[i])]);
            }
            ++i;
          }
          // The word is empty when the text begins with a separator; that round just skips to the
          // first word.
          if (!word.empty() &&
              !engine::IsStopword(db_, engine::TermKey{word, 0})) {
            terms.push_back({kind, word, id});
          }
          while (i < f.text.size() &&
                 !app_.word_chars[static_cast<uint8_t>(f.text[i])]) {
            ++i;
          }
        }
      } else {
        records::ValueKey key;
        // Text that doesn't parse as the field's kind gives no term and no error.
        if (records::ParseValue(settings, f.text, kind, id, &key) == kind) {
          terms.push_back({kind, std::string(key.proper()), id});
        }
      }
    }
    // Type and name are lower-cased and kept whole, without being cut into words.
    if (!record.type.empty()) {
      terms.push_back(
          {engine::kKindRecordType, shell::ToLower(record.type), 0});
    }
    if (!record.name.empty()) {
      terms.push_back(
          {engine::kKindRecordName, shell::ToLower(record.name), 0});
    }
    return terms;
  }

  // Builds the database from records_: offsets, index and lists.
  void Build(uint16_t page_size = 512) {
    // A failed ASSERT leaves Build but not the test that called it.
    ASSERT_TRUE(
        engine::CreateTermIndex(app_, db_.term_index, dir_.File("db.trm"),
                                dir_.File("db.dir"), 8, page_size, false));
    ASSERT_TRUE(engine::CreateOccurrenceFile(app_, db_.occurrences,
                                             dir_.File("db.occ"), 9407, true));
    db_.offsets.blocks.assign(1, engine::OffsetBlock{});
    for (uint32_t n = 0; n < records_.size(); ++n) {
      // A deleted record gets no offset and no terms, but the records after it keep their numbers.
      if (deleted_.count(n) != 0) continue;
      // No record file stands behind these offsets; field text comes from reader_.
      ASSERT_TRUE(engine::SetRecordOffset(db_.offsets, n, 100 + n));
      for (const TestTerm& t : TermsOf(records_[n])) {
        ASSERT_TRUE(
            engine::AddTermRecord(app_, db_.term_index, db_.occurrences, t.kind,
                                  engine::TermKey{t.value, t.field_id}, n));
      }
    }
  }

  // The six small records the command tests search ("cat dog", "dog",
  // "cat bird", "bird", "cat", "dog bird"), built and made the active
  // database; showing a record always succeeds (or calls `show`), and the
  // hit list options are off.
  void BuildPetRecords(bool (*show)(shell::AppState&,
                                    engine::DatabaseState&) = nullptr) {
    // With records_ empty before, the numbers run from 0 to 5: cat is in 0, 2 and 4, dog in 0, 1
    // and 5, bird in 2, 3 and 5.
    for (const char* text :
         {"cat dog", "dog", "cat bird", "bird", "cat", "dog bird"}) {
      records_.push_back(TestRecord{"Book", "", {{"Text", text}}});
    }
    Build();
    app_.active_database = &db_;
    if (show != nullptr) {
      app_.show_record = show;
    } else {
      app_.show_record = [](shell::AppState&, engine::DatabaseState&) {
        return true;
      };
    }
    app_.settings.view_flags &= ~kHitListOptionBits;
  }

  // The records for which `match` holds of some term.
  template <typename Match>
  RecordSet WithTerm(Match match) {
    // The terms are cut again from the text and the index is not read. Stopping at the first match
    // enters a number once, and the loop keeps the numbers rising.
    RecordSet out;
    for (uint32_t n = 0; n < records_.size(); ++n) {
      if (deleted_.count(n) != 0) continue;
      for (const TestTerm& t : TermsOf(records_[n])) {
        if (match(t)) {
          out.push_back(n);
          break;
        }
      }
    }
    return out;
  }
  RecordSet All() {
    RecordSet out;
    for (uint32_t n = 0; n < records_.size(); ++n) {
      if (deleted_.count(n) == 0) out.push_back(n);
    }
    return out;
  }
  // The complement is taken within All, so deleted records don't appear in it.
  RecordSet Not(const RecordSet& set) { return Complement(All(), set); }

  // db_ keeps its hit list between calls, so the order of calls matters when op combines with an
  // earlier list.
  RecordSet Find(const std::string& command, CombineOp op = CombineOp::kFind) {
    RunSearchCommand(app_, db_, defs_, op, command, reader_);
    return db_.hit_list.list;
  }

  // The hit terms as (kind, value, field id).
  std::set<std::tuple<int, std::string, uint16_t>> HitTerms() {
    std::set<std::tuple<int, std::string, uint16_t>> terms;
    engine::KeySet& set = db_.hit_list.hit_terms;
    set.StartIteration();
    std::string_view entry;
    bool marked;
    while (set.Next(&entry, &marked)) {
      // An entry is the value, the low and high bytes of the field id, then the kind: "cat" with
      // id 0x0102 is cat, 02, 01, kind. The size check keeps n - 3 from wrapping round below zero.
      EXPECT_GE(entry.size(), 3u);
      if (entry.size() < 3) continue;
      size_t n = entry.size();
      // The casts stop a char above 0x7F from being sign-extended into the other byte.
      uint16_t id = static_cast<uint8_t>(entry[n - 3]) |
                    static_cast<uint8_t>(entry[n - 2]) << 8;
      terms.insert({static_cast<uint8_t>(entry[n - 1]),
                    std::string(entry.substr(0, n - 3)), id});
    }
    return terms;
  }

  // The numbers of the boxes shown since the last call.
  std::vector<unsigned> TakeMessages() {
    // messages_taken_ is where the next call starts: after two boxes were taken, a third comes
    // back alone.
    std::vector<unsigned> ids = platform_.ui.message_ids(messages_taken_);
    messages_taken_ += ids.size();
    return ids;
  }
  std::string LastMessageText() {
    const auto& boxes = platform_.ui.message_boxes();
    return boxes.empty() ? "" : boxes.back().text;
  }

  // Declared first and so destroyed last, after db_, whose files lie in it.
  platform::TempDir dir_;
  platform::HeadlessPlatform platform_;
  shell::AppState app_;
  records::Definitions defs_;
  engine::DatabaseState db_;
  std::vector<TestRecord> records_;
  std::set<uint32_t> deleted_;
  TestRecordReader reader_{&records_, &defs_};

 private:
  size_t messages_taken_ = 0;
};

}  // namespace lexora::search

#endif  // LEXORA_TESTS_SEARCH_SEARCH_FIXTURE_H_
