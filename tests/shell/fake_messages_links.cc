// Stand-ins, for this test program only, for functions other parts of the
// system define. They are weak: a real definition linked into the program
// takes their place.

#include "commands/command_table.h"
#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/pump.h"

namespace lexora::shell {

__attribute__((weak)) void PumpMessages(AppState& app) {
  if (app.platform.ui != nullptr) app.platform.ui->PumpMessages();
}

}  // namespace lexora::shell

namespace lexora::commands {

__attribute__((weak)) void CommandTable::Add(std::span<const CommandRow> rows) {
  rows_.insert(rows_.end(), rows.begin(), rows.end());
}

}  // namespace lexora::commands
