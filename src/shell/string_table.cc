/*
 * Finds texts by number with a binary search over a constant array, so entries out of ascending id
 * order could be reported as absent although they are there.
 */
#include "shell/string_table.h"

#include <algorithm>

namespace lexora::shell {

extern const StringEntry kStringEntries[];
extern const size_t kStringEntryCount;

std::span<const StringEntry> StringTable() {
  return {kStringEntries, kStringEntryCount};
}

std::optional<std::string_view> LoadString(unsigned id) {
  auto table = StringTable();
  auto it = std::lower_bound(
      table.begin(), table.end(), id,
      [](const StringEntry& e, unsigned key) { return e.id < key; });
  if (it == table.end() || it->id != id) return std::nullopt;
  return std::string_view(it->text);
}

}  // namespace lexora::shell
