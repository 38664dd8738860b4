/*
 * Checks that the term index follows the stored records when they are created, changed, deleted
 * and undeleted. A record is built in db_.current_record, then stored and indexed; to change it,
 * Show loads it and notes its terms in old_keys, the test edits its fields, and Save rewrites it
 * and brings the index up to date from those noted terms. Show must therefore come before the
 * edit, and the edit before Save. Lookups by single term test the expected cases, while Check
 * compares the whole index with all the records and reports every difference. The last test does
 * this after a long random run, with a separate model of one field's words.
 */
#include "records/record_index.h"

#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "index_fixture.h"
#include "records/index_check.h"
#include "records/value_key.h"
#include "records/value_parse.h"
#include "records/value_settings.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

using Numbers = std::vector<uint32_t>;

class RecordIndexTest : public IndexTest {
 protected:
  void SetUp() override { CreateIndexedDatabase(); }

  // Stores and indexes the current record, as creating a record does.
  uint32_t StoreAndIndex() {
    // Kept signed until it is tested, since a failed store is reported as a negative number.
    int64_t number = Store();
    EXPECT_GE(number, 0);
    EXPECT_TRUE(IndexRecord(app_, db_, static_cast<uint32_t>(number)));
    return static_cast<uint32_t>(number);
  }
  // Loads a record as showing it does, with its record-term set.
  void Show(uint32_t number) {
    // A failed assertion here leaves only this helper, not the calling test, and the term set is
    // then not rebuilt.
    ASSERT_TRUE(engine::LoadRecord(app_, db_, number));
    // Has to run before any field is edited: the set must hold the terms the index has now, or the
    // words edited away would never be taken out.
    BuildOldKeys(app_, db_);
  }
  // Saves the shown record, as leaving it does.
  bool Save(uint32_t number) {
    EXPECT_TRUE(Rewrite(number));
    bool ok = UpdateRecordIndex(app_, db_, number);
    // With the set empty, a further Save without a Show would treat every term of the record as
    // new and remove none.
    db_.old_keys.Clear();
    return ok;
  }
  // Takes the record out of the index while its contents are still loaded, and only then deletes
  // it. The result tells about the index alone; a failed deletion fails the test by itself.
  bool Delete(uint32_t number) {
    Show(number);
    bool ok = UnindexRecord(app_, db_, number);
    EXPECT_TRUE(engine::DeleteRecord(app_, db_, number));
    db_.old_keys.Clear();
    return ok;
  }
  // The reference points into the current record's fields, so fetch it again after loading a
  // record or adding a field.
  FieldSlot& Field(size_t index) { return db_.current_record.fields[index]; }

  // The check's report; each discrepancy fails the test when `exact`.
  IndexCheckReport Check(bool exact = true) {
    IndexCheckReport report;
    EXPECT_TRUE(CheckIndexAgainstRecords(app_, db_, &report));
    // Tests that damage the index on purpose pass false and compare the lists themselves.
    if (!exact) return report;
    for (const auto* list : {&report.missing, &report.extra,
                             &report.empty_terms, &report.unreadable_terms}) {
      for (const IndexDiscrepancy& d : *list) {
        // The four lists have the same type, so the address of the list being walked tells which
        // label to print.
        ADD_FAILURE() << (list == &report.missing       ? "missing "
                          : list == &report.extra       ? "extra "
                          : list == &report.empty_terms ? "empty "
                                                        : "unreadable ")
                      << d.kind << " '" << d.key.value << "' " << d.key.field_id
                      << " " << d.record;
      }
    }
    for (uint32_t number : report.unreadable_records) {
      ADD_FAILURE() << "unreadable " << number;
    }
    return report;
  }
  // Index writes: pages and directories written or waiting to be.
  int IndexWrites() {
    int dirty = 0;
    for (const engine::CacheSlot& slot : db_.term_index.cache.slots) {
      dirty += slot.dirty ? 1 : 0;
    }
    return platform_.files.Writes("trm") + platform_.files.Writes("dir") +
           platform_.files.Writes("occ") + dirty +
           (db_.term_index.directories_dirty ? 1 : 0);
  }
};

TEST_F(RecordIndexTest, IndexingANewRecordEntersEveryTerm) {
  NewRecord("Book", "Moby_Dick");
  AddField("Author", "Herman Melville");
  AddField("Born", "8/1/1951");
  uint32_t first = StoreAndIndex();
  NewRecord("Book", "");
  // The possessive ending is not part of the word: this text must be found under "melville" as
  // well as "letters".
  AddField("Author", "Melville's letters");
  uint32_t second = StoreAndIndex();

  EXPECT_EQ(Records(Word("herman", "Author")), Numbers{first});
  EXPECT_EQ(Records(Word("melville", "Author")), (Numbers{first, second}));
  EXPECT_EQ(Records(Word("letters", "Author")), Numbers{second});
  // A word is a term of its own field only.
  EXPECT_TRUE(Records(Word("melville", "Title")).empty());
  EXPECT_EQ(Records(Type("book")), (Numbers{first, second}));
  EXPECT_EQ(Records(Name("moby_dick")), Numbers{first});
  ValueKey born;
  // A date is indexed under its parsed key, not under its text, so the lookup has to parse the
  // same text to get the value to search for.
  ASSERT_EQ(ParseValue(ValueSettingsOf(app_), "8/1/1951", engine::kKindDate, 0,
                       &born),
            engine::kKindDate);
  EXPECT_EQ(Records(Term{engine::kKindDate, std::string(born.proper()),
                         FieldId("Born")}),
            Numbers{first});
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(Check().consistent());
}

// An import keeps one term set for all its records: each record gets its
// own terms only, also after HashPrime changes between two of them.
TEST_F(RecordIndexTest, AKeptTermSetCarriesNothingFromRecordToRecord) {
  engine::KeySet terms = engine::NewTermKeySet(app_);
  const auto store = [&](const std::string& author) {
    NewRecord("Book", "");
    AddField("Author", author);
    int64_t number = Store();
    EXPECT_GE(number, 0);
    EXPECT_TRUE(IndexRecord(app_, db_, static_cast<uint32_t>(number), terms));
    return static_cast<uint32_t>(number);
  };
  uint32_t first = store("Herman Melville");
  uint32_t second = store("Jane Austen");
  // Changed between two records that share the set. The next use must give the set the new number
  // of buckets, which the bucket count of 211 below confirms.
  app_.settings.hash_prime = 211;
  uint32_t third = store("Melville again");
  EXPECT_EQ(terms.bucket_count(), 211);

  // If the set were not emptied between records, the second record would be listed under "herman"
  // too.
  EXPECT_EQ(Records(Word("herman", "Author")), Numbers{first});
  EXPECT_EQ(Records(Word("austen", "Author")), Numbers{second});
  EXPECT_EQ(Records(Word("melville", "Author")), (Numbers{first, third}));
  EXPECT_EQ(Records(Word("again", "Author")), Numbers{third});
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(Check().consistent());
}

TEST_F(RecordIndexTest, TypedValuesAreFoundInTheirKindsIndex) {
  struct Case {
    const char* field;
    const char* text;
    int kind;
  } cases[] = {
      {"Born", "1/2/1994", engine::kKindDate},
      {"At", "14:05", engine::kKindTime},
      {"Weight", "-12.5", engine::kKindNumber},
      {"Price", "$3.50", engine::kKindCurrency},
      {"Pages", "635", engine::kKindInteger},
  };
  NewRecord("Sample");
  for (const Case& c : cases) AddField(c.field, c.text);
  uint32_t number = StoreAndIndex();
  ValueSettings settings = ValueSettingsOf(app_);
  // Each text is parsed with the same settings the index was built with, so the key made here is
  // equal to the stored one, byte for byte.
  for (const Case& c : cases) {
    ValueKey key;
    ASSERT_EQ(ParseValue(settings, c.text, c.kind, 0, &key), c.kind);
    Term term{c.kind, std::string(key.proper()), FieldId(c.field)};
    EXPECT_EQ(Records(term), Numbers{number}) << c.field;
    // Only in the index of its own kind.
    term.kind = engine::kKindWord;
    EXPECT_TRUE(Records(term).empty()) << c.field;
  }
  Check();
}

// The index holds what the record gives once stored and read back, also
// when a value shows as nothing (a number 0) or its text begins with "="
// (which keeps a field out of the index and stores no value); saving the
// record read back keeps the value and the index.
TEST_F(RecordIndexTest, TypedValuesIndexAsTheRecordReadsBack) {
  struct Case {
    const char* field;
    const char* text;
    size_t terms;  // of the field's kind
  } cases[] = {
      {"Weight", "0", 1},
      {"Weight", "=5", 0},
      {"At", "=1:00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    NewRecord("Sample");
    AddField(c.field, c.text);
    // Counted before the record is stored, so that it can be compared with the count after reading
    // back. The record has no name, which leaves its type as the one extra term: "0" gives 2 terms
    // and "=5" gives 1.
    size_t terms = CurrentTerms().size();
    uint32_t number = StoreAndIndex();
    Check();
    Show(number);
    EXPECT_EQ(CurrentTerms().size(), terms);
    EXPECT_EQ(terms, c.terms + 1);  // and the record type
    // Saves without an edit, so a value lost or altered by reading it back would show up as a
    // changed term count or in the check.
    ASSERT_TRUE(Save(number));
    Show(number);
    EXPECT_EQ(CurrentTerms().size(), terms);
    Check();
  }
}

TEST_F(RecordIndexTest, ChangingOneWordAddsOneKeyAndRemovesOne) {
  NewRecord("Note");
  AddField("Author", "red green blue");
  AddField("Title", "sky");
  uint32_t number = StoreAndIndex();
  // Shares "green" with the first record, so the change below must take one record out of that
  // term and leave the term itself in place.
  NewRecord("Note");
  AddField("Author", "green");
  uint32_t other = StoreAndIndex();

  Show(number);
  Field(0).SetStoredText("red yellow blue");
  ASSERT_TRUE(Save(number));
  EXPECT_EQ(Records(Word("yellow", "Author")), Numbers{number});
  // The word left only this record; the other record keeps its own.
  EXPECT_EQ(Records(Word("green", "Author")), Numbers{other});
  for (const char* kept : {"red", "blue"}) {
    EXPECT_EQ(Records(Word(kept, "Author")), Numbers{number}) << kept;
  }
  EXPECT_EQ(Records(Word("sky", "Title")), Numbers{number});
  EXPECT_TRUE(Check().consistent());
}

TEST_F(RecordIndexTest, OnlyTheDifferenceIsWritten) {
  NewRecord("Note", "First");
  AddField("Author", "alpha beta gamma delta");
  AddField("Pages", "12");
  uint32_t number = StoreAndIndex();
  // Indexing leaves changed pages in the cache, and IndexWrites would count them. Flushing first
  // gives the comparison with 0 a clean start.
  ASSERT_TRUE(engine::FlushTermIndex(app_, db_.term_index));

  // An unchanged save touches no index file.
  Show(number);
  // Rewrite and the index update are called apart here, not through Save, so that the counters can
  // be reset between them.
  ASSERT_TRUE(Rewrite(number));
  platform_.files.ResetWrites();
  EXPECT_TRUE(UpdateRecordIndex(app_, db_, number));
  EXPECT_EQ(IndexWrites(), 0);

  // Reordering the words and repeating one changes no term either.
  Show(number);
  // Order, case, punctuation, extra spaces and repeats all drop out, leaving the same four words.
  // The number parses to the same key with a space before it.
  Field(0).SetStoredText("delta  gamma, BETA alpha alpha");
  Field(1).SetStoredText(" 12");
  ASSERT_TRUE(Rewrite(number));
  platform_.files.ResetWrites();
  EXPECT_TRUE(UpdateRecordIndex(app_, db_, number));
  EXPECT_EQ(IndexWrites(), 0);

  // One changed word writes.
  Show(number);
  // Only "delta" gives way to "epsilon", so one term loses the record and one gains it.
  Field(0).SetStoredText("alpha beta gamma epsilon");
  ASSERT_TRUE(Rewrite(number));
  platform_.files.ResetWrites();
  EXPECT_TRUE(UpdateRecordIndex(app_, db_, number));
  EXPECT_GT(IndexWrites(), 0);
  EXPECT_TRUE(Check().consistent());
}

TEST_F(RecordIndexTest, RepeatedUpdatesOfOneShowingStayExact) {
  NewRecord("Note");
  AddField("Author", "one two");
  uint32_t number = StoreAndIndex();
  Show(number);
  Field(0).SetStoredText("one three");
  ASSERT_TRUE(Rewrite(number));
  // The update must also bring the noted terms forward. Shown with {one, two}, the record goes to
  // {one, three} and then to {two}. Were the second update still measured against {one, two}, it
  // would leave "three" in the index and not put "two" back.
  ASSERT_TRUE(UpdateRecordIndex(app_, db_, number));
  // Stored again without leaving the record.
  Field(0).SetStoredText("two");
  ASSERT_TRUE(Rewrite(number));
  ASSERT_TRUE(UpdateRecordIndex(app_, db_, number));
  EXPECT_TRUE(Records(Word("one", "Author")).empty());
  EXPECT_TRUE(Records(Word("three", "Author")).empty());
  EXPECT_EQ(Records(Word("two", "Author")), Numbers{number});
  EXPECT_TRUE(Check().consistent());
}

TEST_F(RecordIndexTest, UnindexingTakesTheRecordOutOfItsTerms) {
  NewRecord("Book", "Gone");
  AddField("Author", "shared unique");
  AddField("Price", "3.50");
  uint32_t gone = StoreAndIndex();
  NewRecord("Book");
  AddField("Author", "shared");
  uint32_t kept = StoreAndIndex();

  // "unique" and the name lose their only record and "shared" loses one of two. The check below
  // also fails on a term left behind with no records.
  ASSERT_TRUE(Delete(gone));
  EXPECT_EQ(Records(Word("shared", "Author")), Numbers{kept});
  EXPECT_TRUE(Records(Word("unique", "Author")).empty());
  EXPECT_TRUE(Records(Name("gone")).empty());
  EXPECT_EQ(Records(Type("book")), Numbers{kept});
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(Check().consistent());
}

TEST_F(RecordIndexTest, UndeletedRecordIsIndexedWhenLeft) {
  NewRecord("Book", "Back");
  AddField("Author", "returning words");
  uint32_t number = StoreAndIndex();
  ASSERT_TRUE(Delete(number));
  // The record is addressed from here on by the number returned, not by the one it had before the
  // deletion.
  int64_t back = engine::UndeleteRecord(app_, db_, 0);
  ASSERT_GE(back, 0);
  // Its record-term set is empty, so leaving it indexes every key.
  ASSERT_TRUE(engine::LoadRecord(app_, db_, back));
  db_.old_keys.Clear();
  ASSERT_TRUE(Save(static_cast<uint32_t>(back)));
  EXPECT_EQ(Records(Word("returning", "Author")),
            Numbers{static_cast<uint32_t>(back)});
  EXPECT_TRUE(Check().consistent());
}

TEST_F(RecordIndexTest, FailuresAreReportedOncePerRecord) {
  NewRecord("Note");
  AddField("Author", "old");
  StoreAndIndex();
  TakeMessages();

  // Without the occurrence lists a term of two records cannot be kept,
  // but a new term's first record lives in the index itself.
  engine::CloseOccurrenceFile(app_, db_.occurrences, false);
  NewRecord("Note");
  AddField("Author", "old new words");
  int64_t number = Store();
  ASSERT_GE(number, 0);
  EXPECT_FALSE(IndexRecord(app_, db_, static_cast<uint32_t>(number)));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotIndex});
  // The loop went on past the failed key.
  EXPECT_EQ(Records(Word("words", "Author")),
            Numbers{static_cast<uint32_t>(number)});

  // Without the term index nothing can be changed.
  engine::CloseTermIndex(app_, db_.term_index);
  // Notes the record's terms from memory, so the removal has something to take out and fails on
  // the closed index, not for want of terms.
  BuildOldKeys(app_, db_);
  EXPECT_FALSE(UnindexRecord(app_, db_, static_cast<uint32_t>(number)));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotUnindex});
  Field(0).SetStoredText("other text");
  EXPECT_FALSE(UpdateRecordIndex(app_, db_, static_cast<uint32_t>(number)));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotIndex});
}

TEST_F(RecordIndexTest, CheckFindsMissingAndExtraTerms) {
  NewRecord("Book", "One");
  AddField("Author", "apple pear");
  uint32_t number = StoreAndIndex();
  NewRecord("Book");
  AddField("Author", "pear");
  uint32_t other = StoreAndIndex();

  // Taken out behind the records' back, and terms no record gives.
  engine::TermKey pear{"pear", FieldId("Author")};
  // Removes only one of the two records under "pear", so the term stays and just one entry is
  // missing.
  ASSERT_TRUE(engine::RemoveTermRecord(app_, db_.term_index, db_.occurrences,
                                       engine::kKindWord, pear, number));
  engine::TermKey stray{"stray", FieldId("Title")};
  ASSERT_TRUE(engine::AddTermRecord(app_, db_.term_index, db_.occurrences,
                                    engine::kKindWord, stray, other));
  engine::TermKey ghost{"ghost", 0};
  // No record 77 exists, so the check has to find this entry by walking the index and not only the
  // records. It does not add to the two records counted.
  ASSERT_TRUE(engine::AddTermRecord(app_, db_.term_index, db_.occurrences,
                                    engine::kKindRecordName, ghost, 77));
  // The check leaves the shown record alone.
  Show(number);
  // An unsaved edit and its flag are set up so that a check which loaded records into the shown
  // one would be noticed by the last two comparisons.
  db_.record_flags |= engine::kRecordModified;
  Field(0).SetStoredText("edited");

  IndexCheckReport report = Check(/*exact=*/false);
  EXPECT_EQ(report.missing,
            (std::vector<IndexDiscrepancy>{{engine::kKindWord, pear, number}}));
  // The lists are compared in order, and the word entry is expected before the record name.
  EXPECT_EQ(report.extra, (std::vector<IndexDiscrepancy>{
                              {engine::kKindWord, stray, other},
                              {engine::kKindRecordName, ghost, 77}}));
  EXPECT_EQ(report.records_checked, 2u);
  EXPECT_FALSE(report.consistent());
  EXPECT_EQ(Field(0).StoredText(), "edited");
  EXPECT_NE(db_.record_flags & engine::kRecordModified, 0);
}

TEST_F(RecordIndexTest, RandomChangesAndDeletionsLeaveAnExactIndex) {
  // The fixed seed repeats the same steps on each run of the same build, so a failure can be
  // reproduced.
  std::mt19937 random(20261222);
  // The accented word is written as two literals because a hex escape takes every hex digit after
  // it, and the "c" of "clair" would otherwise become part of the character code.
  const std::vector<std::string> vocabulary = {"apple",
                                               "pear",
                                               "plum",
                                               "\xC9"
                                               "clair",
                                               "eclair",
                                               "co-operate",
                                               "the",
                                               "river",
                                               "stone",
                                               "glass",
                                               "paper",
                                               "ink",
                                               "quill",
                                               "lamp",
                                               "tide",
                                               "salt",
                                               "rope",
                                               "harbour"};
  SetStopwords("the");
  // A count of 0 gives an empty text. About one word in five is followed by a line break, so words
  // are also split across lines.
  auto words = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += vocabulary[random() % vocabulary.size()];
      text += random() % 5 == 0 ? "\r\n" : " ";
    }
    return text;
  };
  auto fill = [&] {
    // Names come from only 50 values and are absent in about a third of the records, so over many
    // steps several records share a name term.
    NewRecord(random() % 2 ? "Book" : "Letter",
              random() % 3 ? "R" + std::to_string(random() % 50) : "");
    AddField("Author", words(1 + random() % 6));
    if (random() % 2) AddField("Title", words(random() % 4));
    if (random() % 2) AddField("Notes", words(3));
    if (random() % 2) {
      // Days stop at 28 so that the date is valid in every month; the years run from 1910 to 1999.
      AddField("Born", std::to_string(1 + random() % 12) + "/" +
                           std::to_string(1 + random() % 28) + "/19" +
                           std::to_string(10 + random() % 90));
    }
    if (random() % 3 == 0) AddField("Pages", std::to_string(random() % 40));
  };
  // The Author words of each live record, kept apart from the index.
  std::map<uint32_t, std::set<std::string>> model;
  // Reads the words of the record in memory, so it must be called while that record is current. A
  // record without Author words still gets an entry with an empty set, which keeps the model's
  // size equal to the number of live records.
  auto remember = [&](uint32_t number) {
    std::set<std::string>& set = model[number];
    set.clear();
    for (const Term& t : CurrentTerms()) {
      if (t.kind == engine::kKindWord && t.field_id == FieldId("Author")) {
        set.insert(t.value);
      }
    }
  };

  for (int step = 0; step < 600; ++step) {
    // Of ten choices, 0 to 3 create, 4 to 7 change and 8 and 9 delete. With no record left, a step
    // creates whatever was drawn.
    int choice = static_cast<int>(random() % 10);
    if (model.empty() || choice < 4) {
      fill();
      remember(StoreAndIndex());
      continue;
    }
    auto it = model.begin();
    std::advance(it, random() % model.size());
    uint32_t number = it->first;
    if (choice < 8) {
      Show(number);
      // Three changes in four overwrite a random field, which may be a date or a number and may
      // end up empty. The others add another Author field, as does a record without fields, which
      // also avoids a modulo by zero.
      if (!db_.current_record.fields.empty() && random() % 4 != 0) {
        Field(random() % db_.current_record.fields.size())
            .SetStoredText(words(random() % 5));
      } else {
        AddField("Author", words(2));
      }
      if (random() % 4 == 0) db_.current_record.record_name = "Renamed";
      // Taken after the edit and before Save, so the model holds what the index should contain
      // once the save is done.
      remember(number);
      ASSERT_TRUE(Save(number));
    } else {
      ASSERT_TRUE(Delete(number));
      model.erase(number);
    }
  }
  EXPECT_TRUE(TakeMessages().empty());

  IndexCheckReport report = Check();
  EXPECT_TRUE(report.consistent());
  EXPECT_EQ(report.records_checked, model.size());
  EXPECT_TRUE(report.missing.empty()) << report.missing.size();
  EXPECT_TRUE(report.extra.empty()) << report.extra.size();

  // The Author words agree with the model kept beside the index.
  std::map<std::string, Numbers> expected;
  // The model is ordered by record number, so each word's list comes out ascending and can be
  // compared directly with what the index returns.
  for (const auto& [number, set] : model) {
    for (const std::string& w : set) expected[w].push_back(number);
  }
  // Guards against a run that left too few words for the comparison below to mean much.
  EXPECT_GT(expected.size(), 10u);
  for (const auto& [w, numbers] : expected) {
    EXPECT_EQ(Records(Word(w, "Author")), numbers) << w;
  }
  // The stopword was drawn like any other word, but must appear neither in the terms of a record
  // nor in the index.
  EXPECT_EQ(expected.count("the"), 0u);
  EXPECT_TRUE(Records(Word("the", "Author")).empty());

  // And after the index was written and read back.
  ASSERT_TRUE(engine::CloseTermIndex(app_, db_.term_index));
  ASSERT_TRUE(engine::OpenTermIndex(app_, db_.term_index, dir_.File("db.trm"),
                                    dir_.File("db.dir"), 8, false, false));
  EXPECT_TRUE(Check().consistent());
}

}  // namespace
}  // namespace lexora::records
