#include "commands/command_file.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "commands/control_commands.h"
#include "commands/interpreter.h"
#include "shell/app_state.h"
#include "shell/text_lines.h"

namespace lexora::commands {

namespace {

// Puts the place of messages at a command file for as long as it runs, and
// back where it was after.
class CommandFilePlace {
 public:
  CommandFilePlace(shell::MessageState& messages, const std::string& path)
      : messages_(messages),
        saved_file_(std::move(messages.command_file)),
        saved_line_(messages.command_line) {
    messages_.command_file = path;
    messages_.command_line = 0;
  }
  ~CommandFilePlace() {
    messages_.command_file = std::move(saved_file_);
    messages_.command_line = saved_line_;
  }
  CommandFilePlace(const CommandFilePlace&) = delete;
  CommandFilePlace& operator=(const CommandFilePlace&) = delete;

 private:
  shell::MessageState& messages_;
  std::string saved_file_;
  long saved_line_;
};

}  // namespace

bool ReadCommandFile(shell::AppState& app, const std::string& path,
                     std::string* text, SourceLines* lines) {
  text->clear();
  *lines = SourceLines();
  std::unique_ptr<shell::TextLines> source = shell::OpenTextLines(app, path);
  if (source == nullptr) return false;
  std::string line;
  while (source->ReadLine(&line)) {
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    lines->Add(text->size(), source->line_number());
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
  SourceLines lines;
  // Why the file cannot be read is the caller's message, at the caller's
  // place.
  if (!ReadCommandFile(app, path, &text, &lines)) return false;
  CommandFilePlace place(app.messages, path);
  return nested.Run(text, &lines);
}

void FileCommand(shell::AppState& app) {
  const std::optional<std::string>& path = Argument(app, 1);
  if (!path) return;
  // Copied: the nested run empties the slots.
  RunCommandFile(app, std::string(*path));
}

}  // namespace lexora::commands
