#include "evaluator/calculated_fields.h"

#include <string>

#include "evaluator/evaluator_fixture.h"
#include "records/record_body.h"

namespace lexora::evaluator {
namespace {

class CalculatedFieldsTest : public EvaluatorTest {
 protected:
  // A calculated field as a record loaded outside source view holds it:
  // the expression kept apart, the editor empty.
  records::FieldSlot& AddCalculated(const std::string& name,
                                    const std::string& expression) {
    records::FieldSlot& slot = Add(name, "", records::kTypeCalculated);
    slot.detached = expression;
    return slot;
  }

  std::string Shown(int index) const {
    return db_.current_record.fields[index].ShownText();
  }
};

TEST_F(CalculatedFieldsTest, EachShowsItsValueAndKeepsItsExpression) {
  Add("Price", "12.50");
  AddCalculated("Total", "=Price * 2");
  AddCalculated("Bad", "=Price / 0");
  ComputeCalculatedFields(app_, db_);
  EXPECT_EQ(Shown(1), "25");
  EXPECT_EQ(db_.current_record.fields[1].StoredText(), "=Price * 2");
  EXPECT_TRUE(db_.current_record.fields[1].read_only());
  // An error is the field's value; it stops nothing after it.
  EXPECT_EQ(Shown(2), "Error! Divide by zero!");
}

TEST_F(CalculatedFieldsTest, FieldOrderDecidesWhatAFieldSees) {
  AddCalculated("First", "\"<\" + Second + \">\"");
  AddCalculated("Second", "\"two\"");
  AddCalculated("Third", "\"<\" + Second + \">\"");
  // A field that reads itself sees the empty text it has before it is
  // computed, however often it is computed.
  AddCalculated("Self", "Self + \"x\"");
  for (int round = 0; round < 3; ++round) {
    Add("Other", std::to_string(round));
    ComputeCalculatedFields(app_, db_);
    EXPECT_EQ(Shown(0), "<>");
    EXPECT_EQ(Shown(1), "two");
    EXPECT_EQ(Shown(2), "<two>");
    EXPECT_EQ(Shown(3), "x");
  }
}

TEST_F(CalculatedFieldsTest, ComputedAgainOnlyAfterWhatTheyReadChanged) {
  Add("Count", "2");
  AddCalculated("Double", "Count * 2");
  AddCalculated("Seen", "{@Time}");
  app_.active_database = &db_;
  ComputeCalculatedFields(app_, db_);
  EXPECT_EQ(Shown(1), "4");
  EXPECT_EQ(Shown(2), "2:05:09PM");

  // Nothing changed: not even the time is read again.
  clock_.SetLocalTime(platform::LocalTime{2027, 1, 3, 15, 0, 0});
  RefreshCalculatedFields(app_, db_);
  EXPECT_EQ(Shown(2), "2:05:09PM");

  db_.current_record.fields[0].editor->SetText("5");
  RefreshCalculatedFields(app_, db_);
  EXPECT_EQ(Shown(1), "10");
  EXPECT_EQ(Shown(2), "3:00PM");

  db_.current_record.record_name = "Renamed";
  db_.current_record.fields[1].detached = "!";
  RefreshCalculatedFields(app_, db_);
  EXPECT_EQ(Shown(1), "Renamed");

  // An expression given as the field's text is taken apart and computed.
  db_.current_record.fields[1].SetStoredText("Count + 1");
  RefreshCalculatedFields(app_, db_);
  EXPECT_EQ(Shown(1), "6");
  EXPECT_EQ(db_.current_record.fields[1].StoredText(), "Count + 1");
}

TEST_F(CalculatedFieldsTest, SourceViewShowsExpressions) {
  Add("Count", "2");
  records::FieldSlot& slot =
      Add("Double", "Count * 2", records::kTypeCalculated);
  db_.state_flags |= engine::kStateSourceView;
  ComputeCalculatedFields(app_, db_);
  RefreshCalculatedFields(app_, db_);
  EXPECT_EQ(slot.ShownText(), "Count * 2");
  EXPECT_FALSE(slot.detached.has_value());
  EXPECT_FALSE(slot.read_only());
}

TEST_F(CalculatedFieldsTest, ALinkedFieldAsksTheOtherProgram) {
  AddCalculated("Quote", "Prices | Sheet1 ! R1C1");
  AddCalculated("NotALink", "\"a!b|c\"");
  records::FieldSlot& short_link = AddCalculated("Short", "a|b!c");
  short_link.editor->SetLengthLimit(10);
  ComputeCalculatedFields(app_, db_);
  EXPECT_EQ(Shown(0), "Error! No DDE server for service/topic!");
  EXPECT_EQ(Shown(1), "a!b|c");
  // The answer is cut to the field's length.
  EXPECT_EQ(Shown(2), "Error! No ");
}

TEST_F(CalculatedFieldsTest, FieldsWithoutCalculationsAreLeftAlone) {
  Add("Title", "=1+1");
  Add("Sum", "", records::kTypeCalculated);
  ComputeCalculatedFields(app_, db_);
  const records::FieldSlot& text = db_.current_record.fields[0];
  const records::FieldSlot& empty = db_.current_record.fields[1];
  EXPECT_EQ(text.ShownText(), "=1+1");
  EXPECT_FALSE(text.read_only());
  EXPECT_EQ(empty.ShownText(), "");
  EXPECT_FALSE(empty.detached.has_value());
}

TEST_F(CalculatedFieldsTest, ALoadedRecordComputesThemOutsideSourceView) {
  InstallCalculatedFields(app_);
  Add("Pages", "12");
  Add("Double", "=Pages * 2", records::kTypeCalculated);
  ASSERT_GT(records::BuildRecordBody(app_, db_), 0u);

  ASSERT_TRUE(records::LoadRecordBody(app_, db_, /*foreign=*/false));
  ASSERT_EQ(db_.current_record.fields.size(), 2u);
  EXPECT_EQ(Shown(1), "24");
  EXPECT_EQ(db_.current_record.fields[1].StoredText(), "=Pages * 2");

  // Built again, the body keeps the expression, not the value.
  ASSERT_GT(records::BuildRecordBody(app_, db_), 0u);
  db_.state_flags |= engine::kStateSourceView;
  ASSERT_TRUE(records::LoadRecordBody(app_, db_, /*foreign=*/false));
  EXPECT_EQ(Shown(1), "=Pages * 2");
}

}  // namespace
}  // namespace lexora::evaluator
