#include "records/current_record.h"

#include "gtest/gtest.h"
#include "records/field_id.h"

namespace lexora::records {
namespace {

TEST(CurrentRecordTest, FieldsByIdAndOccurrence) {
  CurrentRecord record;
  for (const char* name : {"Title", "Author", "Year", "Author"}) {
    FieldSlot slot;
    slot.def.id = FieldId(name);
    record.fields.push_back(std::move(slot));
  }
  // Author sits at indexes 1 and 3. Occurrences count from 1, 0 is answered like 1, and a third
  // one gives -1.
  uint16_t author = FieldId("Author");
  EXPECT_EQ(FindField(record, author, 0), 1);
  EXPECT_EQ(FindField(record, author, 1), 1);
  EXPECT_EQ(FindField(record, author, 2), 3);
  EXPECT_EQ(FindField(record, author, 3), -1);
  EXPECT_EQ(FindField(record, FieldId("Missing"), 1), -1);
  EXPECT_EQ(FieldOccurrence(record, 1), 1);
  EXPECT_EQ(FieldOccurrence(record, 3), 2);
  EXPECT_EQ(FieldOccurrence(record, 0), 1);
  // An index outside the list gives 0, which is no real occurrence.
  EXPECT_EQ(FieldOccurrence(record, 4), 0);
  EXPECT_EQ(FieldOccurrence(record, -1), 0);
}

// Renewing a record empties it as a new one is, while its fields' editors,
// reset, go to the next fields it makes; a copy of the record shares none.
TEST(CurrentRecordTest, RenewedRecordGivesItsEditorsToTheNextFields) {
  CurrentRecord record;
  record.record_type = "Default";
  record.record_name = "first";
  record.parents = "a b";
  record.current_field = 1;
  for (const char* text : {"one", "two"}) {
    FieldSlot slot(TakeFieldEditor(record));
    slot.SetStoredText(text);
    slot.editor->set_modified(true);
    slot.detached = "stored";
    record.fields.push_back(std::move(slot));
  }
  const editor::FieldEditor* second = record.fields[1].editor.get();

  RenewRecord(record);
  EXPECT_TRUE(record.fields.empty());
  EXPECT_EQ(record.record_type, "");
  EXPECT_EQ(record.record_name, "");
  EXPECT_EQ(record.parents, "");
  EXPECT_EQ(record.current_field, 0);
  ASSERT_EQ(record.spare_editors.editors.size(), 2u);

  CurrentRecord copy = record;
  EXPECT_TRUE(copy.spare_editors.editors.empty());

  std::unique_ptr<editor::FieldEditor> taken = TakeFieldEditor(record);
  EXPECT_EQ(taken.get(), second);
  EXPECT_EQ(taken->buffer(), "");
  EXPECT_FALSE(taken->modified());
  TakeFieldEditor(record);
  EXPECT_NE(TakeFieldEditor(record), nullptr);
  EXPECT_TRUE(record.spare_editors.editors.empty());
}

// The view of a field's stored text is what StoredText gives, whether the
// editor wraps it with soft line ends or a detached text stands for it.
TEST(CurrentRecordTest, StoredViewIsTheStoredText) {
  FieldSlot plain;
  plain.SetStoredText("two words");
  FieldSlot wrapped;
  wrapped.editor->set_style(editor::kStyleWordWrap);
  wrapped.editor->SetWrapWidth(60);
  wrapped.SetStoredText("a text long enough to wrap over several lines");
  ASSERT_NE(wrapped.editor->buffer(), wrapped.StoredText());
  FieldSlot detached;
  detached.SetStoredText("shown");
  detached.detached = "stored";
  for (const FieldSlot* slot : {&plain, &wrapped, &detached}) {
    std::string scratch;
    EXPECT_EQ(slot->StoredView(scratch), slot->StoredText());
  }
}

}  // namespace
}  // namespace lexora::records
