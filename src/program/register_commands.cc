#include "program/register_commands.h"

#include "commands/command_table.h"
#include "commands/control_commands.h"
#include "commands/log_commands.h"
#include "commands/maintenance_commands.h"
#include "program/file_commands.h"
#include "program/window_commands.h"
#include "records/caret_commands.h"
#include "records/field_button_commands.h"
#include "records/field_edit_commands.h"
#include "records/record_commands.h"
#include "search/hit_list_commands.h"
#include "search/kin_commands.h"
#include "search/search_dialog_commands.h"
#include "transfer/export_commands.h"
#include "transfer/import_command.h"

namespace lexora::program {

void RegisterAllCommands(commands::CommandTable& table) {
  if (!table.rows().empty()) return;  // registered once per process state
  commands::RegisterControlCommands(table);
  RegisterFileCommands(table);
  RegisterWindowCommands(table);
  commands::RegisterLogCommands(table);
  records::RegisterRecordCommands(table);
  search::RegisterKinCommands(table);
  records::RegisterFieldButtonCommands(table);
  records::RegisterCaretCommands(table);
  records::RegisterFieldEditCommands(table);
  commands::RegisterMaintenanceCommands(table);
  search::RegisterHitListCommands(table);
  search::RegisterSearchDialogCommands(table);
  transfer::RegisterExportCommands(table);
  transfer::RegisterImportCommands(table);
  table.Seal();
}

}  // namespace lexora::program
