#ifndef LEXORA_RECORDS_FIELD_REFERENCE_H_
#define LEXORA_RECORDS_FIELD_REFERENCE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "records/current_record.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Which records a reference reads its field from.
enum class Kin { kNone, kParents, kChildren };

// A field named in a command, a format or a layout:
//   [{] [blanks] name [blanks] [ '[' [blanks] digits [blanks] ']' ]
// and, where the user of the reference allows kin,
//   [FROM Parent|Parents|Children] [DELIMITER delimiter]
// The words are tokens of the definitions files (three kinds of quotes);
// the delimiter alone takes the backslash escapes of quoted command
// arguments and keeps at most 8 characters. Whatever follows, a closing
// brace included, is left to the caller.
struct FieldReference {
  std::string name;
  uint16_t id = 0;
  // 0 and 1 both mean the first field of that id.
  int occurrence = 0;
  Kin kin = Kin::kNone;
  std::string delimiter = "\r\n";
};

// The longest delimiter kept.
inline constexpr size_t kMaxKinDelimiter = 8;

// False when the text names no field (no name, or an occurrence without its
// closing bracket). Without `allow_kin` reading ends after the occurrence.
// `list_separator` is the country's, a token separator like ',' and ';'.
bool ParseFieldReference(std::string_view text, bool allow_kin,
                         char list_separator, FieldReference* reference);

// The text the referenced field of `record` shows; false, with *output
// left alone, when the record has no such field.
bool ShownFieldText(const CurrentRecord& record,
                    const FieldReference& reference, std::string* output);

// What a reference to db's current record gives in *output: the text its
// field's editor shows (formatted names for a Name field, a calculated
// field's value), nothing when the record has no such field.
// With FROM, the field of every parent or child joined by the delimiter,
// through app.kin_field_text; nothing when the record has no such kin, or
// while no kinship code has installed that hook. Returns whether the
// reference is valid and, without FROM, whether the record has the field.
bool FieldReferenceText(shell::AppState& app, engine::DatabaseState& db,
                        std::string_view reference_text, bool allow_kin,
                        std::string* output);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_REFERENCE_H_
