/*
 * Checks the lookup of a record's fields by id and occurrence, and the reverse, on one record that
 * holds Author twice.
 */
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

}  // namespace
}  // namespace lexora::records
