#ifndef LEXORA_PRINT_PRINTED_FIELD_H_
#define LEXORA_PRINT_PRINTED_FIELD_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/field_def.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::print {

// What a field reference of a format prints for db's current record.
struct PrintedField {
  std::string text;
  // The field's definition: its font, tab width and type.
  records::FieldDef def;
  bool wrapped = false;
  // A graphic field showing its picture prints that instead of its text.
  int picture_width = 0;
  int picture_height = 0;
  std::shared_ptr<const std::vector<uint32_t>> picture;
};

// Whether a field's settings keep it from print: a Hidden field is never
// printed.
bool ExcludedFromOutput(const records::FieldDef& def);

// The field that `reference` ("{Author[2]}", with kin allowed) names in
// db's current record; none when the reference is invalid, the record has
// no such field, the field is kept from print or shows a picture, or, for
// kin, when no kin give any text. A reference written without small
// letters prints its text in capitals; byte 0x0E is never printed.
std::optional<PrintedField> ResolvePrintedField(shell::AppState& app,
                                                engine::DatabaseState& db,
                                                std::string_view reference);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PRINTED_FIELD_H_
