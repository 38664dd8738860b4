/*
 * Builds a database under dir_ and takes test records from memory to disk and into terms.
 * NewRecord and AddField fill the current record in db_, Store or Rewrite turns it into a body and
 * writes it, CurrentTerms derives its terms, and Records asks the index which records hold a term.
 * All of these share app_ and db_, so each step works on what the one before it left there.
 * CreateIndexedDatabase has to run before anything that needs the files.
 */
#ifndef LEXORA_TESTS_RECORDS_INDEX_FIXTURE_H_
#define LEXORA_TESTS_RECORDS_INDEX_FIXTURE_H_

// A database on real files with its term index and occurrence lists, the
// built-in fold table and a few field types, for the tests of indexing.

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/indexed_term.h"
#include "engine/key_set.h"
#include "engine/occurrence_file.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/stopwords.h"
#include "engine/term_index.h"
#include "engine/word_chars.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/record_body.h"
#include "records/record_terms.h"
#include "records/type_word.h"
#include "shell/fold_table.h"

namespace lexora::records {

// A term as the tests name it.
struct Term {
  int kind;
  std::string value;
  // 0 for record type and record name terms, which belong to no field.
  uint16_t field_id;

  bool operator==(const Term&) const = default;
  // Compares kind first, then value, then field id, so {1, "b", 0} comes before {2, "a", 0}. It
  // uses the same members as equality, which lets sorted lists be compared element by element.
  bool operator<(const Term& o) const {
    return std::tie(kind, value, field_id) <
           std::tie(o.kind, o.value, o.field_id);
  }
};

// GoogleTest finds this operator and prints terms readably when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const Term& t) {
  return out << "{" << t.kind << ", \"" << t.value << "\", " << t.field_id
             << "}";
}

// Takes a copy, so an expected list can be written in any order and still match the sorted lists
// of TermsOf.
inline std::vector<Term> Sorted(std::vector<Term> terms) {
  std::sort(terms.begin(), terms.end());
  return terms;
}

class IndexTest : public engine::EngineTest {
 protected:
  static constexpr uint16_t kPageSize = 512;

  IndexTest() {
    app_.fold_table = shell::BuiltInFoldTable();
    engine::RemoveExtraChars(app_);
    InstallRecordDecoder(app_);
    Define("Author", kTypeText, 0);
    Define("Title", kTypeLineOfText, 0);
    Define("Notes", kTypeWrappedText, kAttrUnindexed);
    Define("Born", kTypeDate, 0);
    Define("At", kTypeTime, 0);
    Define("Weight", kTypeNumber, 0);
    Define("Price", kTypeCurrency, 0);
    Define("Pages", kTypeInteger, 0);
    Define("Total", kTypeCalculated, 0);
    Define("Who", kTypeName, 0);
  }
  // A derived destructor runs before the base class is torn down, so app_ and db_ still exist
  // here. It also runs for tests that never created the index.
  ~IndexTest() override {
    engine::CloseTermIndex(app_, db_.term_index);
    engine::CloseOccurrenceFile(app_, db_.occurrences, false);
  }

  // The record file, an empty index and empty occurrence lists.
  void CreateIndexedDatabase() {
    CreateDatabase();
    // A failed assertion leaves only this function; the calling test goes on unless it checks for
    // the failure.
    ASSERT_TRUE(engine::CreateTermIndex(app_, db_.term_index,
                                        dir_.File("db.trm"),
                                        dir_.File("db.dir"), 8, kPageSize,
                                        /*shared=*/false));
    ASSERT_TRUE(engine::CreateOccurrenceFile(app_, db_.occurrences,
                                             dir_.File("db.occ"), db_.version,
                                             /*changeable=*/true));
  }

  void Define(const std::string& name, uint16_t type, uint16_t attributes) {
    // Whatever is not overwritten below comes from TextFieldDef. The id is made by the same
    // FieldId call that AddField and Word use, which is how a name in a test finds its definition.
    FieldDef def = FieldDefLike(TextFieldDef(), name);
    def.id = FieldId(name);
    def.type = type;
    def.attributes = attributes;
    app_.global_definitions.fields.push_back(def);
  }

  // Makes the current record empty, of record type `type`.
  void NewRecord(const std::string& type = "Book",
                 const std::string& name = "") {
    // Replacing the whole record drops the fields added for the previous one.
    db_.current_record = CurrentRecord{};
    db_.current_record.record_type = type;
    db_.current_record.record_name = name;
  }
  void AddField(const std::string& name, const std::string& text) {
    CurrentRecord& record = db_.current_record;
    // The slot goes in at the end, so back() below is the new field. The assertion must come
    // first, as back() on an empty vector is undefined.
    ASSERT_TRUE(CreateFieldSlot(app_, db_, app_.global_definitions,
                                record.fields.size(), FieldId(name)));
    record.fields.back().SetStoredText(text);
  }

  // Stores the current record as a new one; its number, or -1.
  int64_t Store() {
    if (BuildRecordBody(app_, db_) == 0) return -1;
    // Kept signed and 64 bits wide so that a negative failure value survives until it is tested.
    // The record number is assigned last, so a failed store takes none.
    int64_t offset = engine::StoreNewRecord(app_, db_);
    if (offset < 0) return -1;
    return engine::AssignRecordNumber(db_.offsets,
                                      static_cast<uint32_t>(offset));
  }
  bool Rewrite(int64_t number) {
    // If no body can be built, the stored record is not touched.
    return BuildRecordBody(app_, db_) != 0 &&
           engine::RewriteRecord(app_, db_, number);
  }

  // The terms of a key set, sorted.
  static std::vector<Term> TermsOf(engine::KeySet& set) {
    std::vector<Term> terms;
    std::string_view entry;
    set.StartIteration();
    while (set.Next(&entry, nullptr)) {
      // Made anew on each pass, so no value carries over from the previous entry.
      engine::TermKey key;
      int kind = -1;
      EXPECT_TRUE(engine::SplitKeySetEntry(entry, &key, &kind));
      terms.push_back(Term{kind, key.value, key.field_id});
    }
    std::sort(terms.begin(), terms.end());
    return terms;
  }
  // The terms of the current record, sorted.
  std::vector<Term> CurrentTerms() {
    engine::KeySet set = engine::NewTermKeySet(app_);
    BuildRecordTerms(app_, db_, set);
    return TermsOf(set);
  }
  // The records the index holds for a term.
  std::vector<uint32_t> Records(const Term& term) {
    // Left in the order ReadTermRecords gives. EXPECT is used because an ASSERT cannot return from
    // a function that has a result.
    std::vector<uint32_t> records;
    EXPECT_TRUE(engine::ReadTermRecords(
        app_, db_.term_index, db_.occurrences, term.kind,
        engine::TermKey{term.value, term.field_id}, &records));
    return records;
  }

  // The value is used as written, so a test must spell the word the way the index holds it.
  static Term Word(const std::string& value, const std::string& field) {
    return Term{engine::kKindWord, value, FieldId(field)};
  }
  static Term Type(const std::string& value) {
    return Term{engine::kKindRecordType, value, 0};
  }
  static Term Name(const std::string& value) {
    return Term{engine::kKindRecordName, value, 0};
  }

  // Makes the database's stopwords the words of `list`.
  void SetStopwords(const std::string& list) {
    // Clearing first means no word of an earlier list stays in force.
    db_.stopwords.Clear();
    engine::ParseStopwords(app_, list, db_.stopwords);
  }
};

}  // namespace lexora::records

#endif  // LEXORA_TESTS_RECORDS_INDEX_FIXTURE_H_
