#include "commands/command_file.h"

#include <memory>
#include <optional>

#include "commands/control_commands.h"
#include "commands/interpreter.h"
#include "shell/app_state.h"
#include "transfer/text_source.h"

namespace lexora::commands {

bool ReadCommandFile(shell::AppState& app, const std::string& path,
                     std::string* text) {
  text->clear();
  std::unique_ptr<transfer::TextSource> source =
      transfer::TextSource::Open(app, path);
  if (source == nullptr) return false;
  std::string line;
  while (source->ReadLine(&line)) {
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    text->append(line);
    text->push_back(' ');
  }
  return true;
}

bool RunCommandFile(shell::AppState& app, const std::string& path) {
  // The slots are put aside before reading, so that the reader's messages
  // and the nested run see none of the caller's arguments.
  NestedRun nested(app);
  std::string text;
  if (!ReadCommandFile(app, path, &text)) return false;
  return nested.Run(text);
}

void FileCommand(shell::AppState& app) {
  const std::optional<std::string>& path = Argument(app, 1);
  if (!path) return;
  // Copied: the nested run empties the slots.
  RunCommandFile(app, std::string(*path));
}

}  // namespace lexora::commands
