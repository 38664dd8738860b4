#include "commands/record_values.h"

#include "shell/app_state.h"
#include "shell/checksum.h"

namespace lexora::commands {

// Until the record and hit-list code is here no database can be active, and
// every value is absent; each function below then answers from
// app.active_database.

std::optional<std::string> FieldReferenceText(shell::AppState& app,
                                              std::string_view reference) {
  (void)reference;
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::string> CurrentSelection(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::string> CurrentRecordName(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::string> CurrentRecordType(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::vector<std::string>> CurrentFieldNames(
    shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<long> CurrentRecordNumber(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<uint32_t> CurrentRecordChecksum(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::string> CurrentFieldName(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::string> CurrentFieldTypeName(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::pair<long, long>> HitListPosition(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::string> ActiveDatabasePath(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::string> ActiveDatabaseDirectory(shell::AppState& app) {
  if (app.active_database == nullptr) return std::nullopt;
  return std::nullopt;
}

uint32_t RecordChecksum(uint16_t type_id, uint16_t name_id,
                        std::span<const std::string> field_texts) {
  uint32_t sum = static_cast<uint32_t>(type_id) * 65536u + name_id;
  for (const std::string& text : field_texts) {
    sum = shell::Checksum32(std::string_view(text), sum);
  }
  return sum;
}

}  // namespace lexora::commands
