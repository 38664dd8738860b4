#ifndef LEXORA_COMMANDS_SOURCE_LINES_H_
#define LEXORA_COMMANDS_SOURCE_LINES_H_

#include <cstddef>
#include <utility>
#include <vector>

namespace lexora::commands {

// Where the lines of a command file begin in the one command text they are
// joined into, so that the offset of a command in that text gives the line
// of the file it was written on.
class SourceLines {
 public:
  // Line `line` of the file begins at `offset` of the text. Lines are added
  // in the order of the text.
  void Add(size_t offset, long line) { starts_.emplace_back(offset, line); }

  // The line that holds `offset`; 0 before the first line.
  long LineAt(size_t offset) const;

 private:
  std::vector<std::pair<size_t, long>> starts_;
};

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_SOURCE_LINES_H_
