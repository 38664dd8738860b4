/*
 * These tests check MenuState(), which folds the state of the application and of its active
 * database into one word of bits. The table test takes the word before and after one small change
 * and compares the two; the others look at what clears bits. A database counts only once its
 * window has been added and made active, and the record is filled by ShowRecord() after that.
 * Where cases must not affect each other, each builds its own AppState instead of using the
 * fixture's.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/password.h"
#include "records/field_def.h"
#include "shell/menu_state.h"
#include "shell/windows_fixture.h"

namespace lexora::shell {
namespace {

using Change =
    std::function<void(AppState&, engine::DatabaseState&, DatabaseWindow&)>;

// One row: the name shown on failure, the bit expected afterwards and the change that should set
// it.
struct BitCase {
  const char* name;
  uint32_t bit;
  Change change;
};

// The first field of the current record. ShowRecord() must have put at least one there, as the
// index is not checked.
records::FieldSlot& Field(engine::DatabaseState& db) {
  return db.current_record.fields[0];
}

class MenuStateBits : public testing::WindowsTest {};

// Every bit of the word, each from one change of a database that shows a
// one-field record and otherwise sets as few bits as it can.
TEST_F(MenuStateBits, EachBitFromItsSource) {
  // The first five rows change nothing: the starting state has their bits set already, and the row
  // checks that it does.
  const BitCase cases[] = {
      {"can change", kStateCanChange, [](AppState&, auto&, auto&) {}},
      {"hit list", kStateHitList, [](AppState&, auto&, auto&) {}},
      {"record shown", kStateRecordShown, [](AppState&, auto&, auto&) {}},
      {"not locked", kStateRecordNotLocked, [](AppState&, auto&, auto&) {}},
      {"field editable", kStateFieldEditable, [](AppState&, auto&, auto&) {}},
      {"clipboard", kStateClipboardText,
       [this](AppState&, auto&, auto&) { headless.clipboard.SetText("x"); }},
      {"stacked", kStateStacked,
       [](AppState&, engine::DatabaseState& db, auto&) {
         db.hit_list.stack_top = 1;
       }},
      {"graphic field", kStateGraphicField,
       [](AppState&, engine::DatabaseState& db, auto&) {
         Field(db).def.type = records::kTypeGraphic;
       }},
      {"record changed", kStateRecordChanged,
       [](AppState&, engine::DatabaseState& db, auto&) {
         db.record_flags |= engine::kRecordModified;
       }},
      {"password", kStatePassword,
       [](AppState&, engine::DatabaseState& db, auto&) {
         engine::SetHeaderPassword(db.header, "secret");
         // The password by itself would take the right to change away, as
         // WhatTakesTheRightToChangeAway shows, so the flag goes with it.
         db.header.flags |= engine::kHeaderChangesAllowed;
       }},
      {"source view", kStateSourceView,
       [](AppState&, auto&, DatabaseWindow& w) { w.set_source_view(true); }},
      {"several fields", kStateSeveralFields,
       [](AppState&, engine::DatabaseState& db, auto&) {
         // The second field copies the number field, so no bit of another field type comes along
         // with it.
         db.current_record.fields.push_back(Field(db));
       }},
      {"vocabulary", kStateVocabulary,
       [](AppState&, engine::DatabaseState& db, auto&) {
         Field(db).def.attributes |= records::kAttrVocabulary;
       }},
      {"parents", kStateParents,
       [](AppState&, engine::DatabaseState& db, auto&) {
         db.current_record.parents = "Mother";
       }},
      {"children", kStateChildren,
       [](AppState&, engine::DatabaseState& db, auto&) {
         db.current_record.children = "Son Daughter";
       }},
      {"button bars", kStateButtonBars,
       [](AppState& app, auto&, auto&) { app.settings.view_flags |= 0x1; }},
      {"maximised", kStateMaximized,
       [](AppState& app, auto&, DatabaseWindow& w) {
         app.frame.SetShowState(w, ShowState::kMaximized);
       }},
      {"synonyms", kStateSynonyms,
       [](AppState& app, auto&, auto&) {
         // The list must exist before its block can be filled through "->". The length 5 is given
         // because the block holds two NULs after "a b"; without it the string would end at the
         // first.
         app.word_lists.synonyms = WordList{};
         app.word_lists.synonyms->block = std::string("a b\0\0", 5);
         app.settings.search_flags = 0x02;
       }},
      {"calculated field", kStateCalculatedField,
       [](AppState&, engine::DatabaseState& db, auto&) {
         Field(db).def.type = records::kTypeCalculated;
       }},
      {"pick list", kStatePickList,
       [](AppState&, engine::DatabaseState& db, auto&) {
         Field(db).def.attributes |= records::kAttrPickList;
       }},
      {"line of text", kStateTextField,
       [](AppState&, engine::DatabaseState& db, auto&) {
         // This row and the next expect the same bit, as both types count as text.
         Field(db).def.type = records::kTypeLineOfText;
       }},
      {"wrapped text", kStateTextField,
       [](AppState&, engine::DatabaseState& db, auto&) {
         Field(db).def.type = records::kTypeWrappedText;
       }},
      {"selection", kStateSelection,
       [](AppState&, engine::DatabaseState& db, auto&) {
         // ShowRecord() stored the four characters "text", so the range 1 to 3 lies inside the
         // field and is not empty.
         Field(db).editor->SetSelection(1, 3);
       }},
      {"empty field", kStateFieldEmpty,
       [](AppState&, engine::DatabaseState& db, auto&) {
         Field(db).SetStoredText("");
       }},
  };
  for (const BitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each row keeps one change from showing in the next.
    AppState fresh;
    fresh.platform = headless.platform();
    fresh.settings.view_flags = 0;
    fresh.settings.search_flags = 0;
    records::InstallDatabaseMenuState(fresh);
    // The clipboard belongs to the fixture's platform, which all rows share, so a new AppState
    // does not empty it. Without this line the "x" of the clipboard row would stay for the rows
    // after it.
    headless.clipboard.SetText("");
    DatabaseWindow& window = fresh.frame.AddWindow("/d/a.tex", false);
    engine::DatabaseState& db = window.database();
    db.version = 9407;
    SetActiveWindow(fresh, &window);
    // One record at position 0 with one field: enough for the record and field bits, but not for
    // kStateSeveralFields.
    ShowRecord(db, 1, 0, 1);
    // A number field: not a text type, so kStateTextField stays clear.
    Field(db).def.type = records::kTypeNumber;

    uint32_t before = MenuState(fresh);
    c.change(fresh, db, window);
    uint32_t after = MenuState(fresh);
    // Looked up in the later word alone, not in the difference, because the first five rows have
    // their bit set before the change too. The check after it limits just the bits gained; a bit
    // that the change clears is not compared.
    EXPECT_NE(after & c.bit, 0u);
    // Apart from the bit wanted, nothing else was set.
    EXPECT_EQ((after & ~before) & ~c.bit, 0u) << std::hex << after;
  }
}

TEST_F(MenuStateBits, NothingButGlobalBitsWithoutADatabase) {
  app.settings.view_flags = 0x1;
  // Compared as a whole word, so any further bit set without a window fails the test.
  EXPECT_EQ(MenuState(app), kStateButtonBars);
}

TEST_F(MenuStateBits, BitsThatAreNeverSetYet) {
  DatabaseWindow& window = Open("/d/a.tex");
  // The middle one of three records, with two fields, so that position and field count are not
  // what keeps these bits clear.
  ShowRecord(window.database(), 3, 1, 2);
  uint32_t state = MenuState(app);
  EXPECT_EQ(state & (kStateLayoutOpen | kStateSpelling | kStateLayoutWritable),
            0u);
}

TEST_F(MenuStateBits, WhatTakesTheRightToChangeAway) {
  struct Case {
    const char* name;
    std::function<void(engine::DatabaseState&)> change;
  };
  // Each row is a reason that suffices alone; none needs another to take kStateCanChange away.
  const Case cases[] = {
      {"read-only",
       [](engine::DatabaseState& db) {
         db.state_flags |= engine::kStateReadOnly;
       }},
      {"password without changes allowed",
       [](engine::DatabaseState& db) {
         engine::SetHeaderPassword(db.header, "secret");
       }},
      {"old format indexed with another stopword list",
       [](engine::DatabaseState& db) {
         db.version = 9303;
         db.header.stop_crc = 0;
         // 1234 stands for a list other than the current one: the fresh AppState is given no such
         // checksum.
         db.header.alt_stop_crc = 1234;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppState fresh;
    fresh.platform = headless.platform();
    records::InstallDatabaseMenuState(fresh);
    DatabaseWindow& window = fresh.frame.AddWindow("/d/a.tex", false);
    window.database().version = 9407;
    SetActiveWindow(fresh, &window);
    ShowRecord(window.database(), 1, 0, 1);
    // The record is marked as modified beforehand; otherwise kStateRecordChanged would be clear at
    // the end whatever the change did.
    window.database().record_flags |= engine::kRecordModified;
    // The right must be there first, or its absence after the change would prove nothing.
    ASSERT_NE(MenuState(fresh) & kStateCanChange, 0u);
    c.change(window.database());
    uint32_t state = MenuState(fresh);
    EXPECT_EQ(state & kStateCanChange, 0u);
    // Changes that cannot be kept do not count as unsaved.
    EXPECT_EQ(state & kStateRecordChanged, 0u);
  }
  // An old database indexed with the current list may be changed.
  DatabaseWindow& window = Open("/d/old.tex");
  window.database().version = 9303;
  window.database().header.alt_stop_crc = 77;
  // The header's alternative checksum and that of the application's stopword list are both 77, and
  // this match lets a version 9303 database be changed. No record is shown here, so
  // kStateCanChange does not depend on one.
  app.word_lists.stopword_checksum = 77;
  EXPECT_NE(MenuState(app) & kStateCanChange, 0u);
}

TEST_F(MenuStateBits, LockedRecordAndReadOnlyField) {
  DatabaseWindow& window = Open("/d/a.tex");
  engine::DatabaseState& db = window.database();
  ShowRecord(db, 1, 0, 1);
  // The record is marked as modified as well as locked, to show that the lock keeps
  // kStateRecordChanged clear.
  db.record_flags |= engine::kRecordLockedElsewhere | engine::kRecordModified;
  Field(db).editor->SetReadOnly(true);
  uint32_t state = MenuState(app);
  EXPECT_EQ(state & kStateRecordNotLocked, 0u);
  EXPECT_EQ(state & kStateRecordChanged, 0u);
  EXPECT_EQ(state & kStateFieldEditable, 0u);
}

TEST_F(MenuStateBits, EmptyHitListShowsNoRecordOrField) {
  DatabaseWindow& window = Open("/d/a.tex");
  // The hit list is empty but two fields are still filled in: the empty list must win over fields
  // left in the current record.
  ShowRecord(window.database(), 0, 0, 2);
  uint32_t state = MenuState(app);
  EXPECT_EQ(state & (kStateHitList | kStateRecordShown | kStateSeveralFields |
                     kStateFieldEditable | kStateTextField),
            0u);
  // The database bit hangs on the active window, not on a record being shown.
  EXPECT_NE(state & kStateDatabaseActive, 0u);
}

}  // namespace
}  // namespace lexora::shell
