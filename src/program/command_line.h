#ifndef LEXORA_PROGRAM_COMMAND_LINE_H_
#define LEXORA_PROGRAM_COMMAND_LINE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/paths.h"

namespace lexora::program {

// The program's command line taken apart: an optional switch group, an
// optional "@" home directory, an optional database name and the search text
// that follows it.
struct CommandLine {
  uint16_t run_flags = 0;
  std::optional<std::string> home_directory;
  std::string database;  // as written, without its extension replaced
  std::string search;    // what remains after the database name
};

CommandLine ParseCommandLine(std::string_view text, char list_separator);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_COMMAND_LINE_H_
