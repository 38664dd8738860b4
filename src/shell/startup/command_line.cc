/*
 * Takes the command line apart from left to right, with one position that each step moves on. The
 * switch group comes first, then the home directory, the database name and the search text.
 * Nothing is reported as an error: a part that is absent leaves its field at the default.
 */
#include "shell/startup/command_line.h"

#include "shell/run_flags.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::shell {
namespace {

bool IsOpeningBracket(char c) { return c == '{' || c == '[' || c == '('; }
bool IsClosingBracket(char c) { return c == '}' || c == ']' || c == ')'; }

// Case matters, as 'l' and 'L' are different switches; other characters add no bit.
uint16_t SwitchBit(char c) {
  switch (c) {
    case 'n':
      return kRunShared;
    case 'q':
      return kRunQuickSplash;
    case 'l':
      return kRunLogFile;
    case 'L':
      return kRunLogWindow;
    default:
      return 0;
  }
}

void SkipWhiteSpace(std::string_view text, size_t* pos) {
  while (*pos < text.size() && IsWhiteSpace(text[*pos])) ++*pos;
}

}  // namespace

CommandLine ParseCommandLine(std::string_view text, char list_separator) {
  CommandLine line;
  size_t pos = 0;
  if (!text.empty() && IsOpeningBracket(text[0])) {
    pos = 1;
    // Any closing bracket ends the group, whichever kind opened it. Without one the whole line is
    // read as switches.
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
    if (ReadToken(text, &pos, list_separator, kMaxPath, &home) &&
        !home.empty()) {
      line.home_directory = home;
    }
  }
  std::string database;
  if (ReadToken(text, &pos, list_separator, kMaxPath, &database)) {
    line.database = database;
    SkipWhiteSpace(text, &pos);
    line.search.assign(TrimWhiteSpace(text.substr(pos)));
  }
  return line;
}

}  // namespace lexora::shell
