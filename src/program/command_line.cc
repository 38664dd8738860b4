/*
 * Splits the command line from left to right with a single position that each part moves on. The
 * switch group, home directory and database name are each optional, and whatever follows the name
 * becomes the search text. The order is fixed, since each part is looked for only where the
 * previous one ended.
 */
#include "program/command_line.h"

#include "shell/run_flags.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::program {
namespace {

bool IsOpeningBracket(char c) { return c == '{' || c == '[' || c == '('; }
bool IsClosingBracket(char c) { return c == '}' || c == ']' || c == ')'; }

// Case matters: "l" and "L" set different flags. An unknown character gives 0 and so changes
// nothing.
uint16_t SwitchBit(char c) {
  switch (c) {
    case 'n':
      return shell::kRunShared;
    case 'q':
      return shell::kRunQuickSplash;
    case 'l':
      return shell::kRunLogFile;
    case 'L':
      return shell::kRunLogWindow;
    default:
      return 0;
  }
}

void SkipWhiteSpace(std::string_view text, size_t* pos) {
  while (*pos < text.size() && shell::IsWhiteSpace(text[*pos])) ++*pos;
}

}  // namespace

CommandLine ParseCommandLine(std::string_view text, char list_separator) {
  CommandLine line;
  size_t pos = 0;
  if (!text.empty() && IsOpeningBracket(text[0])) {
    pos = 1;
    // Any closing bracket ends the group, whichever kind opened it; without one, the group takes
    // the whole line.
    while (pos < text.size() && !IsClosingBracket(text[pos])) {
      line.run_flags |= SwitchBit(text[pos]);
      ++pos;
    }
    if (pos < text.size()) ++pos;  // the closing bracket
  }
  SkipWhiteSpace(text, &pos);
  if (pos < text.size() && text[pos] == '@') {
    ++pos;
    std::string home;
    if (shell::ReadToken(text, &pos, list_separator, shell::kMaxPath, &home) &&
        !home.empty()) {
      line.home_directory = home;
    }
  }
  std::string database;
  if (shell::ReadToken(text, &pos, list_separator, shell::kMaxPath,
                       &database)) {
    line.database = database;
    SkipWhiteSpace(text, &pos);
    line.search.assign(shell::TrimWhiteSpace(text.substr(pos)));
  }
  return line;
}

}  // namespace lexora::program
