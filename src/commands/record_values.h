#ifndef LEXORA_COMMANDS_RECORD_VALUES_H_
#define LEXORA_COMMANDS_RECORD_VALUES_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// What command arguments and substitution variables read from the active
// database: its current record, current field and hit list. Each value is
// absent when there is no active database, no current record or no current
// field; this is the one place that the record and hit-list code answers.

// The text of the field that `reference` ("{Title}", "{Author[2]}") names
// in the current record; absent when the record has no such field.
std::optional<std::string> FieldReferenceText(shell::AppState& app,
                                              std::string_view reference);
// The selected text of the current field.
std::optional<std::string> CurrentSelection(shell::AppState& app);

std::optional<std::string> CurrentRecordName(shell::AppState& app);
std::optional<std::string> CurrentRecordType(shell::AppState& app);
// The names of the current record's fields in stored order.
std::optional<std::vector<std::string>> CurrentFieldNames(shell::AppState& app);
// The record number as the person sees it (number + 1 + the base).
std::optional<long> CurrentRecordNumber(shell::AppState& app);
std::optional<uint32_t> CurrentRecordChecksum(shell::AppState& app);
std::optional<std::string> CurrentFieldName(shell::AppState& app);
// The data type name of the current field's type.
std::optional<std::string> CurrentFieldTypeName(shell::AppState& app);
// The 1-based position in the hit list and the number of records in it.
std::optional<std::pair<long, long>> HitListPosition(shell::AppState& app);
std::optional<std::string> ActiveDatabasePath(shell::AppState& app);
// The directory of the active database, without a trailing '/'.
std::optional<std::string> ActiveDatabaseDirectory(shell::AppState& app);

// The checksum of a record: Checksum32 started from
// type_id * 65536 + name_id and carried on over each field's text in turn.
uint32_t RecordChecksum(uint16_t type_id, uint16_t name_id,
                        std::span<const std::string> field_texts);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_RECORD_VALUES_H_
