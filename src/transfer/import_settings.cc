/*
 * Turns stored numbers and typed text into import settings, and tells which methods use a record
 * type or a format file. Only the method and the flags travel to and from the application's
 * settings; the other members of a result of StoredImportSettings hold their defaults.
 */
#include "transfer/import_settings.h"

#include "commands/escapes.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::transfer {

bool MethodTakesRecordType(ImportMethod method) {
  uint16_t m = static_cast<uint16_t>(method);
  // Relies on the order of the enum: the methods 4 to 8 must stay together.
  return m >= static_cast<uint16_t>(ImportMethod::kDbase) &&
         m <= static_cast<uint16_t>(ImportMethod::kSimple);
}

bool MethodTakesFormatFile(ImportMethod method) {
  return method == ImportMethod::kInflected ||
         method == ImportMethod::kNonInflected;
}

ImportSettings StoredImportSettings(const shell::AppState& app) {
  ImportSettings settings;
  uint16_t method = app.settings.import_method;
  // A stored number outside the enum, such as 9, leaves the default kNatural.
  if (method < kImportMethodCount) {
    settings.method = static_cast<ImportMethod>(method);
  }
  settings.flags = app.settings.import_flags;
  return settings;
}

void KeepImportSettings(shell::AppState& app, const ImportSettings& settings) {
  app.settings.import_method = static_cast<uint16_t>(settings.method);
  app.settings.import_flags = settings.flags;
}

std::string IgnoreCharsFromText(std::string_view text) {
  std::string chars = commands::Unescape(text);
  // Cut after unescaping, so an escape counts as the character it stands for.
  if (chars.size() > kMaxIgnoreChars) chars.resize(kMaxIgnoreChars);
  return chars;
}

std::optional<uint32_t> ParseImportFlags(std::string_view text) {
  text = shell::TrimWhiteSpace(text);
  if (text.size() >= 2 && text[0] == '0' &&
      (text[1] == 'x' || text[1] == 'X')) {
    uint32_t value = 0;
    bool any = false;
    for (size_t i = 2; i < text.size(); ++i) {
      char c = text[i];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        // Ends the number without refusing it: "0x1Fz" gives 31, while "0x" alone gives none.
        break;
      }
      value = value * 16 + static_cast<uint32_t>(digit);
      any = true;
    }
    if (!any) return std::nullopt;
    return value;
  }
  bool had_digits = false;
  uint32_t value = shell::ParseNumber(text, &had_digits);
  if (!had_digits) return std::nullopt;
  return value;
}

}  // namespace lexora::transfer
