#ifndef LEXORA_LAYOUT_LAYOUT_COMMANDS_H_
#define LEXORA_LAYOUT_LAYOUT_COMMANDS_H_

#include <span>

#include "commands/command_table.h"

namespace lexora::layout {

// The screen layout commands of the active database. The file commands
// ask for a file where their argument is missing; the editing ones
// (LayoutInsertItem, LayoutDeleteItem, LayoutMoveItem, LayoutProps) work
// only while the layout is edited in the source view.
std::span<const commands::CommandRow> LayoutCommandRows();
void RegisterLayoutCommands(commands::CommandTable& table);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_LAYOUT_COMMANDS_H_
