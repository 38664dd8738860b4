#include "commands/help_commands.h"

#include <optional>
#include <string>

#include "commands/interpreter.h"
#include "platform/charset_1252.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/help.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/text.h"

namespace lexora::commands {

void HelpContents(shell::AppState& app) {
  shell::OpenHelp(app, {shell::kHelpContentsContext, ""});
}

void HelpIndex(shell::AppState& app) {
  shell::OpenHelp(app, {shell::kHelpIndexContext, ""});
}

void HelpHelp(shell::AppState& app) {
  shell::OpenHelp(app, {shell::kHelpUsingContext, ""});
}

void HelpContext(shell::AppState& app) {
  const std::optional<std::string>& number = Argument(app, 2);
  int context = shell::kHelpContentsContext;
  if (number) context = shell::ParseSigned(*number);
  std::optional<std::string> file = FirstArgument(app);
  if (file && app.platform.files != nullptr) {
    // A help file of a command file's own has no context numbers we know:
    // it opens at its start. A name that is no file, such as the help
    // file of older command files, means the system's help.
    std::string path = shell::UserFilePath(app, *file);
    platform::FileInfo info = app.platform.files->Stat(path);
    if (info.exists && !info.is_directory && path != app.help_file) {
      std::string url = shell::FileUrl(platform::Windows1252ToUtf8(path));
      if (app.platform.shell == nullptr || !app.platform.shell->OpenUrl(url)) {
        shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                           shell::kMsgCannotOpen, {path});
      }
      return;
    }
  }
  shell::OpenHelp(app, {context, ""});
}

namespace {

constexpr CommandRow kHelpCommands[] = {
    {"HelpContents", 1701, 0, HelpContents},
    {"HelpContext", 1705, 0, HelpContext},
    {"HelpHelp", 1703, 0, HelpHelp},
    {"HelpIndex", 1702, 0, HelpIndex},
};

}  // namespace

void RegisterHelpCommands(CommandTable& table) { table.Add(kHelpCommands); }

}  // namespace lexora::commands
