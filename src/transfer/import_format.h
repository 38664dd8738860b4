#ifndef LEXORA_TRANSFER_IMPORT_FORMAT_H_
#define LEXORA_TRANSFER_IMPORT_FORMAT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/definitions.h"
#include "transfer/import_regex.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// What the text an import format entry finds goes to.
struct ImportTarget {
  enum class Kind { kRecordType, kRecordName, kField };
  Kind kind = Kind::kField;
  // For a field: its field type name as written, its id and which field of
  // that id, counted from 1.
  std::string field_name;
  uint16_t field_id = 0;
  int occurrence = 1;
};

struct ImportFormatEntry {
  ImportTarget target;
  ImportRegex expression;
};

// An import format file for the Inflected (tagged) or Non-inflected method.
struct ImportFormat {
  // The record type that receives the records, or with from_template the
  // name of the record template file each record is made from.
  std::string record_type;
  bool from_template = false;
  // Inflected formats only: the expression that begins each record.
  std::optional<ImportRegex> record_delimiter;
  // In file order: for the Inflected method each target's tag, for the
  // Non-inflected method the fields of one record with what ends each.
  std::vector<ImportFormatEntry> entries;
};

// Reads a target as an entry writes it: "@Type" or ":", "@Name" or "!",
// or a field type name with an optional occurrence in square brackets
// ("Author[2]"; none, 0 or 1 mean the first). False when it is none of these.
bool ParseImportTarget(std::string_view text, ImportTarget* target);

// Reads the format file at `path`. Empty lines and lines that begin with "#"
// or ";" are comments; the first other line is the header (the record
// character, a record type or template file name, and for an Inflected
// format "=" and the record delimiter); every later line is an entry
// (target "=" expression). Record types are looked up in `defs`. False after
// one message: 300 (cannot open), 320 (no header), 321 (an Inflected format
// without a record delimiter), 440 (a Non-inflected one with it), 319 (an
// undefined record type), 322 (an illegal expression) or 323 (an illegal
// target).
bool ReadImportFormat(shell::AppState& app, const records::Definitions& defs,
                      const std::string& path, bool inflected,
                      ImportFormat* format);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_IMPORT_FORMAT_H_
