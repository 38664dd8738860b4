#include "automation/dde_execute_command.h"

#include <string>

#include "automation/dde_client.h"
#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::automation {

void DdeExecuteCommand(shell::AppState& app) {
  if (commands::ArgumentsMissing(app, 3)) return;
  std::string error =
      DdeExecuteText(app, *commands::Argument(app, 1),
                     *commands::Argument(app, 2), *commands::Argument(app, 3));
  if (!error.empty()) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, shell::kMsgText,
                       {error});
  }
}

namespace {

constexpr commands::CommandRow kDdeCommands[] = {
    {"DdeExecute", commands::kNoMenu, 0, DdeExecuteCommand},
};

}  // namespace

void RegisterDdeCommands(commands::CommandTable& table) {
  table.Add(kDdeCommands);
}

}  // namespace lexora::automation
