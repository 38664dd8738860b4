/*
 * Binary search needs the starts in rising order, so Add must follow the text. With starts 0 and
 * 10, offset 9 gives the first line.
 */
#include "commands/source_lines.h"

#include <algorithm>

namespace lexora::commands {

long SourceLines::LineAt(size_t offset) const {
  auto after =
      std::upper_bound(starts_.begin(), starts_.end(), offset,
                       [](size_t value, const std::pair<size_t, long>& start) {
                         return value < start.first;
                       });
  if (after == starts_.begin()) return 0;
  return std::prev(after)->second;
}

}  // namespace lexora::commands
