#include "evaluator/calculated_fields.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/database_state.h"
#include "evaluator/dde_client.h"
#include "evaluator/expression.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::evaluator {
namespace {

bool IsCalculated(const records::FieldSlot& slot) {
  return records::TypeCharacter(slot.type()) == '=';
}

bool InSourceView(const engine::DatabaseState& db) {
  return (db.state_flags & engine::kStateSourceView) != 0;
}

// A calculated field given a text outside source view (a new record's
// default, an inserted expression) still shows it rather than its value.
bool ShowsItsExpression(const records::FieldSlot& slot) {
  return IsCalculated(slot) && !slot.detached && !slot.editor->Text().empty();
}

void Mix(uint64_t* hash, std::string_view text) {
  // FNV-1a over the length and the bytes, so that the texts' boundaries
  // count too.
  constexpr uint64_t kPrime = 1099511628211ull;
  auto mix_byte = [hash](uint8_t b) { *hash = (*hash ^ b) * kPrime; };
  for (size_t n = text.size(), i = 0; i < sizeof n; ++i) {
    mix_byte(static_cast<uint8_t>(n >> (8 * i)));
  }
  for (char c : text) mix_byte(static_cast<uint8_t>(c));
}

// What the calculated fields of the record may read, as one number: the
// record's name and type, each field's id and the text it shows, and for
// calculated fields their expressions rather than their values.
uint64_t InputsOf(const records::CurrentRecord& record) {
  uint64_t hash = 14695981039346656037ull;
  Mix(&hash, record.record_type);
  Mix(&hash, record.record_name);
  for (const records::FieldSlot& slot : record.fields) {
    Mix(&hash, std::string_view(reinterpret_cast<const char*>(&slot.def.id),
                                sizeof slot.def.id));
    Mix(&hash, IsCalculated(slot) ? slot.StoredText() : slot.ShownText());
  }
  return hash;
}

}  // namespace

void ComputeCalculatedFields(shell::AppState& app, engine::DatabaseState& db) {
  if (InSourceView(db)) return;
  records::CurrentRecord& record = db.current_record;
  for (records::FieldSlot& slot : record.fields) {
    if (ShowsItsExpression(slot)) slot.detached = slot.editor->Text();
    if (!IsCalculated(slot) || !slot.detached) continue;
    slot.editor->SetText("");
    slot.editor->SetReadOnly(true);
  }
  for (records::FieldSlot& slot : record.fields) {
    if (!IsCalculated(slot) || !slot.detached) continue;
    const std::string& expression = *slot.detached;
    std::string value = IsDdeLink(expression)
                            ? DdeLinkText(app, expression)
                            : EvaluateExpression(app, &db, expression);
    slot.editor->SetText(value);
  }
  record.calculated_inputs = InputsOf(record);
}

void RefreshCalculatedFields(shell::AppState& app, engine::DatabaseState& db) {
  const records::CurrentRecord& record = db.current_record;
  if (InSourceView(db) ||
      std::none_of(record.fields.begin(), record.fields.end(), IsCalculated)) {
    return;
  }
  bool changed = record.calculated_inputs != InputsOf(record);
  for (const records::FieldSlot& slot : record.fields) {
    changed = changed || ShowsItsExpression(slot);
  }
  if (changed) ComputeCalculatedFields(app, db);
}

void InstallCalculatedFields(shell::AppState& app) {
  app.compute_calculated_fields = &ComputeCalculatedFields;
  app.refresh_calculated_fields = &RefreshCalculatedFields;
}

}  // namespace lexora::evaluator
