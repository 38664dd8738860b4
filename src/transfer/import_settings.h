#ifndef LEXORA_TRANSFER_IMPORT_SETTINGS_H_
#define LEXORA_TRANSFER_IMPORT_SETTINGS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// Bits of ImportSettings::flags (the ImportFlags setting).
inline constexpr uint32_t kImportStripLeading = 0x01;
inline constexpr uint32_t kImportDosToWindows = 0x02;
inline constexpr uint32_t kImportMinimize = 0x04;
inline constexpr uint32_t kImportIgnoreBlankFields = 0x08;
inline constexpr uint32_t kImportStripTrailing = 0x10;
inline constexpr uint32_t kImportJoinLines = 0x20;
inline constexpr uint32_t kImportNoAutoFields = 0x40;
inline constexpr uint32_t kImportMacToWindows = 0x80;
inline constexpr uint32_t kImportScrambled = 0x100;
// Comma and Tab Separated: the first line names the field each column goes
// to.
inline constexpr uint32_t kImportFieldNamesLine = 0x200;

// The methods in the order of the dialog's list (ImportMethod setting).
enum class ImportMethod : uint16_t {
  kNatural = 0,
  kDatabase = 1,
  kInflected = 2,
  kNonInflected = 3,
  kDbase = 4,
  kFilesAsRecords = 5,
  kCommaSeparated = 6,
  kTabSeparated = 7,
  kSimple = 8,
  kBibtex = 9,
  kRis = 10,
};
inline constexpr uint16_t kImportMethodCount = 11;

inline constexpr size_t kMaxIgnoreChars = 10;

struct ImportSettings {
  ImportMethod method = ImportMethod::kNatural;
  // A file; for Files As Records a directory and then file names separated
  // by spaces. Empty: the clipboard.
  std::string source;
  std::string format_file;
  // A record type, or with a "." in it a record template file.
  std::string record_type = "Default";
  // Up to kMaxIgnoreChars characters, escapes already turned into them.
  std::string ignore_chars;
  uint32_t flags = 0;
};

// Whether the method reads records of a chosen record type.
bool MethodTakesRecordType(ImportMethod method);
// Whether it needs a format file.
bool MethodTakesFormatFile(ImportMethod method);

// The settings kept between runs: the ImportMethod and ImportFlags settings.
ImportSettings StoredImportSettings(const shell::AppState& app);
void KeepImportSettings(shell::AppState& app, const ImportSettings& settings);

// The ignore characters as typed: escapes turned into characters, cut to
// kMaxIgnoreChars.
std::string IgnoreCharsFromText(std::string_view text);

// A flags argument: decimal or "0x" hexadecimal. None when it holds no
// number.
std::optional<uint32_t> ParseImportFlags(std::string_view text);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_IMPORT_SETTINGS_H_
