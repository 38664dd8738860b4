#ifndef LEXORA_RECORDS_DEFINITIONS_FILE_H_
#define LEXORA_RECORDS_DEFINITIONS_FILE_H_

#include <string>
#include <string_view>

#include "records/definitions.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// Reads a definitions file line by line. Lines before the first section,
// empty lines and comment lines ("#", ";") are passed over.
class DefinitionsParser {
 public:
  explicit DefinitionsParser(char list_separator)
      : list_separator_(list_separator) {}

  void AddLine(std::string_view line);
  // The tables read, `Text` added when missing; without a records section
  // the built-in record type list.
  Definitions Finish();
  // What the lines gave so far, without the additions of Finish.
  const Definitions& parsed() const { return defs_; }

 private:
  enum class Section { kNone, kFields, kRecords, kOther };

  char list_separator_;
  Section section_ = Section::kNone;
  Definitions defs_;
};

// Reads one field type line: the name, then its properties. False when the
// line names no field type that can be defined (no legal name, or id 0).
bool ParseFieldLine(std::string_view line, char list_separator, FieldDef* def);

// The line a field type is written as, without its line break.
std::string FieldLineText(const FieldDef& def);
// The whole file: the records section, an empty line, the fields section.
std::string DefinitionsText(const Definitions& defs);

// Reads `path` into *defs: its read-only attribute and checksum included.
// False, after showing the message, when it cannot be read; *defs is then
// unchanged.
bool LoadDefinitions(shell::AppState& app, const std::string& path,
                     Definitions* defs);

// Writes *defs to `path` and renews its checksum. Read-only definitions are
// never written (false, no message); a file that cannot be written shows
// message 328.
bool SaveDefinitions(shell::AppState& app, const std::string& path,
                     Definitions* defs);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_DEFINITIONS_FILE_H_
