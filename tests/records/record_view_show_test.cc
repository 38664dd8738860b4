/*
 * Stores three records in a real database file, puts their numbers in the hit list and shows them
 * by position. The tests then compare the loaded fields, the focus, the editor layout and the
 * scroll positions with what each record should give. The database finds its viewport through the
 * id of a window, so the window is made before anything is shown. The last test does without
 * files: it lays out records that two windows already hold in memory.
 */
#include "records/record_view_show.h"

#include <gtest/gtest.h>

#include "engine/database_lifecycle.h"
#include "records/field_id.h"
#include "records/index_fixture.h"
#include "records/record_view_fixture.h"
#include "records/record_view_focus.h"
#include "shell/windows/database_window.h"

namespace lexora::records {
namespace {

// Records stored in a real database file and shown from its hit list; the
// database's viewport is that of a window made for it.
class ShowRecordTest : public IndexTest {
 protected:
  // Runs before SetUp, so db_.window already names a live window when the first record is made and
  // shown.
  ShowRecordTest() {
    app_.settings.view_flags = kViewVerticalBar | kViewHorizontalBar;
    window_ = &app_.frame.AddWindow(db_.path, false);
    db_.window = window_->id();
    window_->viewport().SetSize(shell::Size{400, 100});
  }

  void SetUp() override {
    CreateIndexedDatabase();
    NewRecord();
    AddField("Author", "Ishmael");
    AddField("Author", "Ahab");
    AddField("Title", "Moby Dick");
    first_ = Store();
    NewRecord();
    // The second record has its Title first, so the same field type and occurrence lie at
    // different indexes: the second Author is field 1 in the first record and field 2 here.
    AddField("Title", "Typee");
    AddField("Author", "Melville");
    AddField("Author", "Tommo");
    second_ = Store();
    // Checked before the casts below, where a failed -1 would turn into record number 4294967295
    // in the hit list.
    ASSERT_GE(first_, 0);
    ASSERT_GE(second_, 0);
    // Stored without a single AddField, which gives the hit list a record with no fields at
    // position 2.
    NewRecord("Empty");
    empty_ = Store();
    ASSERT_GE(empty_, 0);
    db_.hit_list.list = {static_cast<uint32_t>(first_),
                         static_cast<uint32_t>(second_),
                         static_cast<uint32_t>(empty_)};
  }

  // The position is an index into the hit list, not a record number: ShowAt(1) shows second_.
  bool ShowAt(uint32_t position) {
    db_.hit_list.position = position;
    return ShowRecord(app_, db_);
  }
  int Current() { return db_.current_record.current_field; }
  shell::Viewport& viewport() { return window_->viewport(); }

  shell::DatabaseWindow* window_ = nullptr;
  int64_t first_ = -1;
  int64_t second_ = -1;
  int64_t empty_ = -1;
};

TEST_F(ShowRecordTest, TheRecordIsLoadedFocusedAndLaidOut) {
  ASSERT_TRUE(ShowAt(0));
  ASSERT_EQ(db_.current_record.fields.size(), 3u);
  EXPECT_EQ(db_.current_record.fields[1].ShownText(), "Ahab");
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(db_.record_view.focused_editor, 0);
  EXPECT_EQ(db_.record_view.editor_rects.size(), 3u);
  // Three fields of height 20 and a margin of 4 make 64.
  EXPECT_EQ(db_.record_view.field_area.height, 4 + 3 * 20);
  EXPECT_EQ(app_.frame.hourglass, 0);
  // The record-term set of a database that may be changed.
  ASSERT_TRUE(engine::CanChange(app_, db_));
  EXPECT_FALSE(CurrentTerms().empty());
  // Nothing has been edited since loading, so the old keys must equal the terms of the current
  // record.
  EXPECT_EQ(TermsOf(db_.old_keys), CurrentTerms());
}

TEST_F(ShowRecordTest, AReadOnlyDatabaseBuildsNoRecordTermSet) {
  db_.state_flags |= engine::kStateReadOnly;
  // Emptied first, so that a count of 0 below proves that showing added no keys, rather than that
  // none were left from storing.
  db_.old_keys.Clear();
  ASSERT_TRUE(ShowAt(0));
  EXPECT_EQ(db_.old_keys.key_count(), 0u);
  EXPECT_EQ(db_.current_record.fields.size(), 3u);
}

// The occurrence counts from 1 among the fields of the same id. With Title, Author, Author in the
// second record, Author 2 is field 2 and Author 1 is field 1. An occurrence or id that the record
// lacks falls back to field 0.
TEST_F(ShowRecordTest, TheRememberedFieldIsFocusedOnTheNextRecord) {
  const uint16_t author = FieldId("Author");
  const uint16_t title = FieldId("Title");
  struct Case {
    const char* name;
    uint16_t id;
    int occurrence;
    int focused;
  };
  const Case cases[] = {
      {"the second Author", author, 2, 2},
      {"the first Author", author, 1, 1},
      // The first field already has the focus, the caret at its start.
      {"the record's first field", title, 1, 0},
      {"a third Author the record lacks", author, 3, 0},
      {"a field type the record lacks", FieldId("Born"), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db_.remembered_field_id = c.id;
    db_.remembered_field_occurrence = c.occurrence;
    ASSERT_TRUE(ShowAt(1));
    EXPECT_EQ(Current(), c.focused);
    EXPECT_EQ(db_.record_view.focused_editor, c.focused);
    EXPECT_EQ(db_.current_record.fields[c.focused].editor->caret(), 0u);
  }
}

TEST_F(ShowRecordTest, ARecordWithoutFieldsLeavesTheAreaEmptyAndUnscrolled) {
  ASSERT_TRUE(ShowAt(0));
  // Asks for positions 30 and 500 while a record with fields is shown; a position carried over to
  // the empty record would fail the zero checks below.
  viewport().Scroll(shell::ScrollBar::kVertical,
                    shell::ScrollRequest::kThumbPosition, 30);
  viewport().Scroll(shell::ScrollBar::kHorizontal,
                    shell::ScrollRequest::kThumbPosition, 500);
  ASSERT_TRUE(ShowAt(2));
  EXPECT_TRUE(db_.current_record.fields.empty());
  EXPECT_EQ(db_.record_view.field_area, (shell::Size{0, 0}));
  EXPECT_TRUE(db_.record_view.editor_rects.empty());
  EXPECT_EQ(viewport().position(shell::ScrollBar::kVertical), 0);
  EXPECT_EQ(viewport().position(shell::ScrollBar::kHorizontal), 0);
  // The vertical bar still has a range when there is nothing to scroll.
  EXPECT_EQ(viewport().range(shell::ScrollBar::kVertical).value().max, 10);
}

TEST_F(ShowRecordTest, ARecordThatCannotBeLoadedIsReportedAndCleared) {
  ASSERT_TRUE(ShowAt(0));
  // Only three records were stored, so loading number 999 at position 3 fails. The good record
  // shown before it makes the clearing visible.
  db_.hit_list.list.push_back(999);
  EXPECT_FALSE(ShowAt(3));
  EXPECT_TRUE(db_.current_record.fields.empty());
  EXPECT_EQ(db_.record_view.field_area, (shell::Size{0, 0}));
  EXPECT_EQ(app_.frame.hourglass, 0);
}

// Having nothing to show counts as success and, unlike a failed load, leaves the loaded record
// alone: the three fields of the second record are still there.
TEST_F(ShowRecordTest, AnEmptyHitListShowsNothing) {
  ASSERT_TRUE(ShowAt(1));
  db_.hit_list.list.clear();
  EXPECT_TRUE(ShowAt(0));
  EXPECT_EQ(db_.current_record.fields.size(), 3u);
}

TEST_F(ShowRecordTest, TheHitListsShowThroughTheInstalledHook) {
  InstallRecordView(app_);
  ASSERT_NE(app_.show_record, nullptr);
  // Sets the position directly, because ShowAt would call ShowRecord itself and bypass the hook.
  db_.hit_list.position = 1;
  EXPECT_TRUE(app_.show_record(app_, db_));
  EXPECT_EQ(db_.current_record.fields[0].ShownText(), "Typee");
}

// Windows whose files are closed keep the record they hold.
using ShowAllRecordsTest = RecordViewTest;

TEST_F(ShowAllRecordsTest, WindowsWithoutOpenFilesAreLaidOutAgain) {
  AddField("Title", kTypeText, "Moby Dick");
  shell::DatabaseWindow& other = app.frame.AddWindow("/d/b.tex", false);
  other.database().current_record = db().current_record;
  // Both hit lists name a record although neither file is open, so the layout has to use the
  // fields already in memory and must not clear them.
  other.database().hit_list.list = {0};
  db().hit_list.list = {0};
  ShowAllRecords(app);
  for (shell::DatabaseWindow* w : {window, &other}) {
    ASSERT_EQ(w->database().current_record.fields.size(), 1u);
    EXPECT_EQ(w->database().record_view.editor_rects.size(), 1u);
  }
}

}  // namespace
}  // namespace lexora::records
