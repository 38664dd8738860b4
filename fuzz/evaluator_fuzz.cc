// Evaluates a hostile expression as a calculated field of a record with a
// few fields, in the country conventions the first byte chooses. The value
// must keep to the value limit, and the computed field must show what
// evaluating the expression gives.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/field_editor.h"
#include "evaluator/calculated_fields.h"
#include "evaluator/dde_client.h"
#include "evaluator/expression.h"
#include "evaluator/value_text.h"
#include "fuzz_app.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/type_word.h"

namespace {

using namespace lexora;

void AddField(engine::DatabaseState& db, const std::string& name, uint16_t type,
              const std::string& text) {
  records::FieldSlot slot;
  slot.def.name = name;
  slot.def.id = records::FieldId(name);
  slot.def.type = type;
  slot.SetStoredText(text);
  db.current_record.fields.push_back(std::move(slot));
}

// Bit 0: the conventions of much of Europe (comma decimals, a semicolon
// between arguments, dates day first); bit 1: a leading zero; bit 2:
// numbers always with their fraction.
void ChooseCountry(uint8_t choice, shell::AppState& app) {
  if (choice & 1) {
    app.country.s_decimal = ",";
    app.country.s_thousand = ".";
    app.country.s_list = ";";
    app.country.s_short_date = "dd.MM.yyyy";
    app.country.s_currency = "DM";
    app.country.i_time = 1;
  }
  if (choice & 2) app.country.i_lzero = 1;
  if (choice & 4) app.settings.view_flags |= records::kShowFraction;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::InputBytes(data, size);
  uint8_t choice = fuzz::TakeByte(&input);
  fuzz::FuzzApp fuzz;
  ChooseCountry(choice, fuzz.app);
  engine::DatabaseState& db = fuzz.db;
  fuzz.app.active_database = &db;
  db.current_record.record_type = "Book";
  db.current_record.record_name = "Moby";
  AddField(db, "Title", records::kTypeText, "Moby Dick");
  AddField(db, "Author", records::kTypeText, "Melville");
  AddField(db, "Author", records::kTypeText, "Hawthorne");
  AddField(db, "Pages", records::kTypeNumber, "635");
  AddField(db, "Born", records::kTypeDate, "8/1/1819");
  AddField(db, "Total", records::kTypeCalculated, "");
  const std::string expression(input);
  db.current_record.fields.back().detached = expression;

  std::string value = evaluator::EvaluateExpression(fuzz.app, &db, expression);
  if (value.size() > evaluator::kMaxValueText) {
    std::fprintf(stderr, "a value of %zu bytes\n", value.size());
    abort();
  }
  evaluator::ComputeCalculatedFields(fuzz.app, db);
  // The editor keeps the soft line ends of wrapping out of the text it
  // gives, so a value's own 0x0E characters are not shown.
  std::erase(value, editor::kSoftLineEnd);
  if (!evaluator::IsDdeLink(expression) &&
      db.current_record.fields.back().ShownText() != value) {
    std::fprintf(stderr, "the field shows another value than the expression\n");
    abort();
  }
  return 0;
}
