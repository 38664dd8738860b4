/*
 * Runs record-creating commands through the interpreter and checks both the record shown and what
 * the database keeps of it. A Run call makes a record current, its type, name, fields or flags are
 * compared, and then the record is loaded again or the index is checked against it. Records are
 * numbered from 0 in order of creation, so later steps can name them by number. Two tests call the
 * name generator directly, without a database, and the last one opens the same database twice to
 * watch the order of locking and listing.
 */
#include <set>

#include "engine/record_template.h"
#include "engine/shared_locks.h"
#include "record_ops_fixture.h"
#include "records/create_record.h"
#include "records/names.h"
#include "records/neologize.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

using Names = std::vector<std::string>;

class RecordCreateTest : public RecordOpsTest {};

TEST_F(RecordCreateTest, TypeGivesItsFieldsInOrderAndIsStoredAtOnce) {
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  EXPECT_EQ(FieldNames(), (Names{"Title", "Author", "Author", "Year"}));
  EXPECT_EQ(record().record_type, "Book");
  EXPECT_TRUE(record().record_name.empty());
  EXPECT_EQ(db().record_flags & engine::kRecordModified, 0);
  EXPECT_EQ(db().hit_list.list, std::vector<uint32_t>{0});
  EXPECT_EQ(engine::CountRecords(db().offsets), 1);
  // Written before it was ever left.
  ASSERT_TRUE(engine::LoadRecord(app_, db(), 0));
  EXPECT_EQ(FieldNames(), (Names{"Title", "Author", "Author", "Year"}));
  ExpectIndexConsistent();
}

TEST_F(RecordCreateTest, CreationFieldsAndDefaultsAreStoredWithTheRecord) {
  // Set before the creates, because creating a record is what fills its fields. With a base of 100
  // the second record, number 1, is expected to hold 102, that is 100 + 1 + 1.
  db().header.recno_base = 100;
  ASSERT_TRUE(Run("RecordCreate(Default)"));
  ASSERT_TRUE(Run("RecordCreate(Stamp)"));
  uint32_t number = CurrentNumber();
  EXPECT_EQ(number, 1u);
  Reload(number);
  EXPECT_EQ(FieldTexts(),
            (Names{"7/15/94", "10:30:05AM", "Tess", "102", "", "", "100"}));
  ExpectIndexConsistent();
}

TEST_F(RecordCreateTest, RefusalsCreateNothingAndShowTheRecordAgain) {
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  struct Case {
    const char* command;
    std::vector<unsigned> messages;
  };
  const Case cases[] = {
      {"RecordCreate(9lives)", {shell::kMsgIllegalName}},
      {"RecordCreate(Undefined)", {shell::kMsgRecordNotDefined}},
      {"RecordCreate(missing.tem)", {shell::kMsgMissingOrCorrupt}},
  };
  for (const Case& c : cases) {
    // Drops what earlier commands reported, so the comparison below sees this command's messages
    // only.
    TakeMessages();
    Run(c.command);
    EXPECT_EQ(TakeMessages(), c.messages) << c.command;
    EXPECT_EQ(engine::CountRecords(db().offsets), 1) << c.command;
    EXPECT_EQ(record().record_type, "Book") << c.command;
  }
}

TEST_F(RecordCreateTest, WithoutArgumentTheDialogIsCancelledHeadless) {
  Run("RecordCreate");
  EXPECT_EQ(engine::CountRecords(db().offsets), 0);
  EXPECT_EQ(ui().dialogs_run(), std::vector<int>{600});
  // Shift skips the dialog and takes the current type.
  Run("RecordCreate(Book)");
  ui().set_shift_held(true);
  Run("RecordCreate");
  EXPECT_EQ(engine::CountRecords(db().offsets), 2);
  EXPECT_EQ(record().record_type, "Book");
}

TEST_F(RecordCreateTest, AutoneologizedNamesAreLegalAndDifferWithinASecond) {
  app_.settings.record_flags |= kRecordAutoneologize;
  std::set<std::string> names;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Run("RecordCreate(Book)"));
    const std::string& name = record().record_name;
    EXPECT_TRUE(IsLegalName(name)) << name;
    EXPECT_EQ(name, NormaliseName(name));
    // A plain create leaves this flag clear. An invented name counts as a change still to be
    // saved, so leaving the record writes it.
    EXPECT_NE(db().record_flags & engine::kRecordModified, 0);
    names.insert(name);
  }
  // Equal names would collapse in the set, so a size of 5 means that no two creates invented the
  // same one.
  EXPECT_EQ(names.size(), 5u);
  // Left, each is stored under its name.
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ExpectIndexConsistent();
}

TEST_F(RecordCreateTest, TemplateRoundTripKeepsTypeNameAndFields) {
  ASSERT_TRUE(Run("RecordCreate(Entry)"));
  ASSERT_TRUE(Run("Insert(Tales)"));
  ASSERT_TRUE(Run("RecordName(Tmpl_One)"));
  // The argument ends in .txt but the file appears as entry.tem: the command replaces the
  // extension.
  ASSERT_TRUE(Run("RecordSaveAsTemplate(" + dir_.File("entry.txt") + ")"));
  EXPECT_TRUE(Exists(dir_.File("entry.tem")));
  ASSERT_TRUE(Run("RecordCreateTemplate(" + dir_.File("entry.tem") + ")"));
  EXPECT_EQ(CurrentNumber(), 1u);
  EXPECT_EQ(record().record_type, "Entry");
  EXPECT_EQ(record().record_name, "Tmpl_One");
  EXPECT_EQ(FieldTexts(), (Names{"Tales", "", "", ""}));
  ExpectIndexConsistent();
}

TEST(NeologizeTest, SeedAdvancesAsSpecified) {
  struct Case {
    uint32_t seed, tick, advanced;
  };
  // The seed becomes seed * 2416 + 374441, cut to 32 bits, modulo 1771875, plus the tick's low
  // byte shifted left by 24. Seed 1 gives 376857, and tick 0x105 adds only its 5. For seed 0 the
  // tick stands in as the seed: 7 * 2416 + 374441 = 391353. The last case wraps at 32 bits to
  // 374441 - 2416 = 372025.
  const Case cases[] = {
      {1, 0x105, 376857u + (0x05u << 24)},
      {0, 7, 391353u + (7u << 24)},
      {0xFFFFFFFF, 0,
       (2416ull * 0xFFFFFFFFull + 374441ull) % 4294967296ull % 1771875ull},
  };
  for (const Case& c : cases) {
    uint32_t seed = c.seed;
    AdvanceNameSeed(&seed, c.tick);
    EXPECT_EQ(seed, c.advanced) << c.seed;
  }
}

TEST(NeologizeTest, DigitsMapToLettersByPosition) {
  struct Case {
    uint32_t seed;
    int64_t seconds;
    const char* name;
  };
  // A name is made from twelve hex digits, the seed's first and then the time's. In the first case
  // the seed fills six places as 000001: a 0 reads "a" in odd places and "b" in even ones, and the
  // 1 in sixth place reads "s".
  const Case cases[] = {
      {0x000001, 0, "Ababasababab"},
      {0xfedcba, 0x98765400, "Upeadcnowzogook"},
      // Eight digits of seed leave four of the time; "_" starts a capital.
      {0x44444444, 0, "_K_K_K_Kabab"},
  };
  for (const Case& c : cases) {
    std::string name = InventName(c.seed, c.seconds);
    EXPECT_EQ(name, c.name);
    EXPECT_TRUE(IsLegalName(name)) << name;
  }
}

// In shared mode a new record is locked before its number is entered:
// another program that shows it the moment the offset table lists it finds
// it locked, and its maker can still change it.
TEST_F(RecordCreateTest, SharedNewRecordIsLockedBeforeOthersCanShowIt) {
  ReopenDatabase(/*shared=*/true);
  std::unique_ptr<engine::DatabaseState> other = OpenAsOther();

  // The other program shows each record as soon as it is listed, and keeps
  // it shown.
  std::vector<uint32_t> shown;
  platform_.files.set_after_write([&](const std::string& path) {
    if (!path.ends_with(".rot")) return;
    for (uint32_t number : engine::ListRecords(other->offsets)) {
      if (!shown.empty()) return;
      // Noted before the lock is taken, so that a write made while locking would find the list
      // filled and return at once.
      shown.push_back(number);
      engine::LockRecord(app_, *other, number);
    }
  });
  const bool created = Run("RecordCreate(Book)");
  // The hook refers to local variables and should see the creation only, so it is removed before
  // anything else is written.
  platform_.files.set_after_write(nullptr);
  ASSERT_TRUE(created);
  const uint32_t number = CurrentNumber();
  EXPECT_EQ(shown, std::vector<uint32_t>{number});
  EXPECT_TRUE(engine::IsRecordLocked(*other));
  EXPECT_FALSE(engine::IsRecordLocked(db()));

  ASSERT_TRUE(Run("Insert(Dune)"));
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ASSERT_TRUE(engine::LoadRecord(app_, db(), number));
  EXPECT_EQ(FieldTexts()[0], "Dune");
  engine::UnlockRecord(app_, *other, number);
  engine::CloseDatabase(app_, *other);
}

}  // namespace
}  // namespace lexora::records
