// A record's calculated fields are computed every time it is loaded
// outside source view, scans and exports included: the cost of an
// expression of each sort, and of a record's fields computed together.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/database_state.h"
#include "engine/word_chars.h"
#include "evaluator/calculated_fields.h"
#include "evaluator/expression.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"

namespace lexora::evaluator {
namespace {

// One in-memory record with three stored fields, whose names Title, Price and Born are the ones
// the expressions refer to.
struct Record {
  shell::AppState app;
  engine::DatabaseState db;

  Record() {
    app.fold_table = shell::BuiltInFoldTable();
    engine::RecomputeWordChars(app);
    Add("Title", records::kTypeText, "Moby Dick; or, The Whale");
    Add("Price", records::kTypeNumber, "12.50");
    Add("Born", records::kTypeDate, "8/1/1819");
  }

  // Appends a field to the current record with its id derived from the name; names are not checked
  // for duplicates, which BM_ComputeCalculatedFields relies on.
  void Add(const std::string& name, uint16_t type, const std::string& text) {
    records::FieldSlot slot;
    slot.def.name = name;
    slot.def.id = records::FieldId(name);
    slot.def.type = type;
    slot.SetStoredText(text);
    db.current_record.fields.push_back(std::move(slot));
  }
};

// With the record above, Price * 1.16 + 2 is 12.50 * 1.16 + 2 = 16.5, and the 24 characters of
// Title pass the length test.
const char* const kExpressions[] = {
    "2+3*4",
    "Price * 1.16 + 2",
    "If(Len(Title) > 10, Ucase(Left$(Title, 10)), Title)",
    "AddDays(Born, 365) + \" \" + DayName(Born)",
    "\"1/2/94\" < \"1/10/94\"",
};

void BM_EvaluateExpression(benchmark::State& state) {
  Record record;
  const char* expression = kExpressions[state.range(0)];
  state.SetLabel(expression);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        EvaluateExpression(record.app, &record.db, expression));
  }
}
// The argument indexes kExpressions and both bounds are included, so a sixth expression needs the
// upper bound raised to 5.
BENCHMARK(BM_EvaluateExpression)->DenseRange(0, 4);

void BM_ComputeCalculatedFields(benchmark::State& state) {
  Record record;
  for (const char* expression : kExpressions) {
    // The expression goes into `detached` while the stored text stays empty, giving five
    // calculated fields after the three stored ones.
    record.Add("Calc", records::kTypeCalculated, "");
    record.db.current_record.fields.back().detached = expression;
  }
  for (auto _ : state) {
    ComputeCalculatedFields(record.app, record.db);
  }
}
BENCHMARK(BM_ComputeCalculatedFields);

}  // namespace
}  // namespace lexora::evaluator
