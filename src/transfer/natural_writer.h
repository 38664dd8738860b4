#ifndef LEXORA_TRANSFER_NATURAL_WRITER_H_
#define LEXORA_TRANSFER_NATURAL_WRITER_H_

#include <cstdint>
#include <string>

#include "records/current_record.h"
#include "records/value_settings.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// The export flags that change how Natural text is written.
inline constexpr uint32_t kExportWindowsToDos = 0x02;
inline constexpr uint32_t kExportWindowsToMac = 0x80;

// One record as Natural text in the Windows character set: the record line
// (type, then the name and its kin when it has a name), then for each field
// its field line and its stored text, every line ending in CR LF (the
// text's own line breaks, whatever bytes they are, too). A text
// line that would begin with `record_char` or `field_char` gets a space in
// front, and 0x0E bytes are dropped, so the text cannot be taken for a
// record or field line when read back. With `values`, a typed field's text
// is the one that reads back as its value (records::CarriedFieldText).
std::string NaturalRecordText(const records::CurrentRecord& record,
                              char record_char, char field_char,
                              const records::ValueSettings* values = nullptr);

// Converts text for output as `export_flags` ask: to DOS or else to
// Macintosh characters, then scrambled.
void PrepareNaturalOutput(uint32_t export_flags, std::string* text);

// The bytes one record adds to a Natural export: NaturalRecordText with the
// RecordChar and FieldChar settings, prepared for `export_flags`.
std::string NaturalExportText(const shell::AppState& app,
                              const records::CurrentRecord& record,
                              uint32_t export_flags);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_NATURAL_WRITER_H_
