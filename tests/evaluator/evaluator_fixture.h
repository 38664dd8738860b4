#ifndef LEXORA_TESTS_EVALUATOR_EVALUATOR_FIXTURE_H_
#define LEXORA_TESTS_EVALUATOR_EVALUATOR_FIXTURE_H_

// A database whose current record the tests fill field by field, the
// default country settings and a clock at 14:05:09 on 3 January 2027.

#include <string>

#include "engine/database_state.h"
#include "engine/word_chars.h"
#include "evaluator/expression.h"
#include "gtest/gtest.h"
#include "platform/headless/settable_clock.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"

namespace lexora::evaluator {

class EvaluatorTest : public ::testing::Test {
 protected:
  EvaluatorTest() {
    app_.fold_table = shell::BuiltInFoldTable();
    engine::RecomputeWordChars(app_);
    app_.platform.clock = &clock_;
    clock_.SetLocalTime(platform::LocalTime{2027, 1, 3, 14, 5, 9});
    db_.path = "/data/books.tex";
    db_.current_record.record_type = "Book";
    db_.current_record.record_name = "Moby";
  }

  // Appends a field of `type` showing `shown`.
  records::FieldSlot& Add(const std::string& name, const std::string& shown,
                          uint16_t type = records::kTypeText) {
    records::FieldSlot slot;
    slot.def.name = name;
    slot.def.id = records::FieldId(name);
    slot.def.type = type;
    slot.SetStoredText(shown);
    db_.current_record.fields.push_back(std::move(slot));
    return db_.current_record.fields.back();
  }

  std::string Eval(const std::string& text) {
    return EvaluateExpression(app_, &db_, text);
  }

  platform::SettableClock clock_;
  shell::AppState app_;
  engine::DatabaseState db_;
};

// One row of a table of expressions and the values they give.
struct Case {
  const char* expression;
  const char* value;
};

// Evaluates every row, naming the failing ones.
#define EXPECT_CASES(cases)                                 \
  for (const Case& c : cases) {                             \
    EXPECT_EQ(Eval(c.expression), c.value) << c.expression; \
  }

}  // namespace lexora::evaluator

#endif  // LEXORA_TESTS_EVALUATOR_EVALUATOR_FIXTURE_H_
