#ifndef LEXORA_SHELL_STRING_TABLE_H_
#define LEXORA_SHELL_STRING_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lexora::shell {

// One numbered text of the program: messages, captions, prompts, file names
// and extensions, button and progress texts. Texts are Windows-1252 bytes.
struct StringEntry {
  uint16_t id;
  const char* text;
};

// The whole table, ascending by id with no id twice.
std::span<const StringEntry> StringTable();

// The text under `id`, or nothing when the table has no such entry.
std::optional<std::string_view> LoadString(unsigned id);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_STRING_TABLE_H_
