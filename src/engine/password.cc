#include "engine/password.h"

#include <algorithm>

#include "engine/database_state.h"
#include "engine/tex_header.h"
#include "shell/app_state.h"
#include "shell/input_box.h"
#include "shell/text.h"

namespace lexora::engine {
namespace {

// Any start serves, so long as scrambling and unscrambling share it. Keys
// from 1 to 11 are control characters, which no typed password holds, so a
// scrambled character is never 0 and the text ends at the same place in
// either form.
constexpr uint8_t kFirstKey = 0x01;

constexpr unsigned kTextVerifyPassword = 678;
constexpr unsigned kTextPasswordPrompt = 679;

}  // namespace

void ScramblePasswordBytes(std::array<uint8_t, 12>& bytes) {
  uint8_t key = kFirstKey;
  for (size_t i = 0; i < kMaxPasswordLength; ++i) {
    if (bytes[i] == 0) break;
    bytes[i] ^= key;
    ++key;
  }
}

std::string HeaderPassword(const TexHeader& header) {
  std::array<uint8_t, 12> bytes = header.password;
  ScramblePasswordBytes(bytes);
  std::string text;
  for (size_t i = 0; i < kMaxPasswordLength && bytes[i] != 0; ++i) {
    text.push_back(static_cast<char>(bytes[i]));
  }
  return text;
}

void SetHeaderPassword(TexHeader& header, std::string_view password) {
  std::array<uint8_t, 12> bytes{};
  size_t length = std::min(password.size(), kMaxPasswordLength);
  for (size_t i = 0; i < length; ++i) {
    bytes[i] = static_cast<uint8_t>(password[i]);
  }
  ScramblePasswordBytes(bytes);
  header.password = bytes;
}

bool PasswordsMatch(std::string_view a, std::string_view b) {
  return shell::EqualsNoCase(a, b);
}

bool PasswordIsAsked(const TexHeader& header) {
  std::string password = HeaderPassword(header);
  if (password.empty()) return false;
  return (header.flags & kHeaderAskPassword) != 0 || password[0] == '_';
}

bool VerifyPassword(shell::AppState& app, DatabaseState& db) {
  if (!PasswordIsAsked(db.header)) return true;
  if (!shell::InputBox(app, db.window, kTextVerifyPassword, kTextPasswordPrompt,
                       std::nullopt, static_cast<int>(kMaxPasswordLength),
                       shell::kInputHideText)) {
    return false;
  }
  return PasswordsMatch(app.work_buffer, HeaderPassword(db.header));
}

bool LockedByPassword(const TexHeader& header) {
  return !HeaderPassword(header).empty() &&
         (header.flags & kHeaderChangesAllowed) == 0;
}

}  // namespace lexora::engine
