#ifndef LEXORA_ENGINE_PASSWORD_H_
#define LEXORA_ENGINE_PASSWORD_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;
struct TexHeader;

inline constexpr size_t kMaxPasswordLength = 11;

// The header keeps the password scrambled, in memory as on disk: each
// character is combined by exclusive-or with a key byte that grows by one
// from character to character, up to the terminating 0. The same operation
// unscrambles.
void ScramblePasswordBytes(std::array<uint8_t, 12>& bytes);

// The password in clear; empty when the database has none.
std::string HeaderPassword(const TexHeader& header);
// Stores `password` (cut to 11 characters) scrambled in the header.
void SetHeaderPassword(TexHeader& header, std::string_view password);

// Passwords are compared without regard to case.
bool PasswordsMatch(std::string_view a, std::string_view b);

// Whether opening must ask for the password: it is not empty, and the header
// asks for it or it begins with "_".
bool PasswordIsAsked(const TexHeader& header);

// At open: true when the database has no password to ask for, or when the
// one typed into the "Verify Password" box matches; false when it differs or
// the box is cancelled (no message: the open just fails).
bool VerifyPassword(shell::AppState& app, DatabaseState& db);

// Whether the password keeps the database from being changed: it has one
// and the header does not allow changes.
bool LockedByPassword(const TexHeader& header);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_PASSWORD_H_
