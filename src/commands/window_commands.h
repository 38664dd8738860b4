#ifndef LEXORA_COMMANDS_WINDOW_COMMANDS_H_
#define LEXORA_COMMANDS_WINDOW_COMMANDS_H_

namespace lexora::commands {

class CommandTable;

// WindowCascade, WindowTileHorz, WindowTileVert, WindowTile,
// WindowCloseAll, Minimize, Maximize, Restore, ViewMode and ViewOptions.
void RegisterWindowCommands(CommandTable& table);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_WINDOW_COMMANDS_H_
