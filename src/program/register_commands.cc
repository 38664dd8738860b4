/*
 * Fills the command table by calling the registration function of each subsystem in turn, then
 * seals it. The table is passed by reference through the calls, and each one adds its own rows.
 * StartUp runs this before it parses the command line, and later walks the finished rows to find
 * the menu items that the run flags refuse.
 */
#include "program/register_commands.h"

#include "automation/autodial.h"
#include "automation/button_bar_commands.h"
#include "automation/dde_execute_command.h"
#include "automation/run_command.h"
#include "commands/command_table.h"
#include "commands/control_commands.h"
#include "commands/help_commands.h"
#include "commands/log_commands.h"
#include "commands/maintenance_commands.h"
#include "commands/media_command.h"
#include "evaluator/evaluator_commands.h"
#include "layout/image_viewer_commands.h"
#include "layout/layout_commands.h"
#include "print/print_commands.h"
#include "program/comfort_command.h"
#include "program/file_commands.h"
#include "program/insert_graphic.h"
#include "program/window_commands.h"
#include "records/caret_commands.h"
#include "records/edit_text_commands.h"
#include "records/field_button_commands.h"
#include "records/field_edit_commands.h"
#include "records/glossary_commands.h"
#include "records/record_commands.h"
#include "search/edit_find.h"
#include "search/hit_list_commands.h"
#include "search/kin_commands.h"
#include "search/overview_commands.h"
#include "search/search_dialog_commands.h"
#include "search/sort_commands.h"
#include "transfer/export_commands.h"
#include "transfer/import_command.h"

namespace lexora::program {

// The table must arrive empty. Unqualified calls register commands of this namespace; the others
// name their subsystem.
void RegisterAllCommands(commands::CommandTable& table) {
  // Any row at all counts as a finished registration. A second call therefore adds no duplicates
  // and does not reach Seal again, but a row added by a caller beforehand would keep every command
  // below out of the table.
  if (!table.rows().empty()) return;  // registered once per process state
  commands::RegisterControlCommands(table);
  RegisterFileCommands(table);
  RegisterWindowCommands(table);
  RegisterInsertGraphicCommand(table);
  commands::RegisterLogCommands(table);
  commands::RegisterHelpCommands(table);
  commands::RegisterMediaCommand(table);
  records::RegisterRecordCommands(table);
  records::RegisterGlossaryCommands(table);
  records::RegisterEditTextCommands(table);
  evaluator::RegisterEvaluatorCommands(table);
  search::RegisterKinCommands(table);
  records::RegisterFieldButtonCommands(table);
  records::RegisterCaretCommands(table);
  records::RegisterFieldEditCommands(table);
  commands::RegisterMaintenanceCommands(table);
  search::RegisterHitListCommands(table);
  search::RegisterSearchDialogCommands(table);
  search::RegisterEditFindCommands(table);
  search::RegisterSortCommands(table);
  search::RegisterOverviewCommands(table);
  transfer::RegisterExportCommands(table);
  transfer::RegisterImportCommands(table);
  automation::RegisterRunCommands(table);
  automation::RegisterAutodialCommand(table);
  automation::RegisterButtonBarCommands(table);
  automation::RegisterDdeCommands(table);
  RegisterComfortCommand(table);
  print::RegisterPrintCommands(table);
  layout::RegisterImageViewerCommands(table);
  layout::RegisterLayoutCommands(table);
  // Sealing has to follow the last registration, so a new subsystem's call belongs above this
  // line.
  table.Seal();
}

}  // namespace lexora::program
