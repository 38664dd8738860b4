#ifndef LEXORA_SHELL_WINDOWS_MRU_H_
#define LEXORA_SHELL_WINDOWS_MRU_H_

#include <array>
#include <string>
#include <string_view>

namespace lexora::shell {

using MruList = std::array<std::string, 4>;

// The recent databases, most recent first. Paths are compared exactly:
// file names differ by case here.

// Puts `path` first; another entry with the same path goes, and the fourth
// entry drops off.
void MoveToFrontOfMru(MruList& mru, std::string_view path);
// Takes `path` out; the entries after it move up and the last slot empties.
void RemoveFromMru(MruList& mru, std::string_view path);

// The text of File menu item 1020 + index: "&1 " and the path.
std::string MruMenuText(const MruList& mru, int index);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_MRU_H_
