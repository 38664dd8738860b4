#ifndef LEXORA_PROGRAM_WINDOW_COMMANDS_H_
#define LEXORA_PROGRAM_WINDOW_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::program {

// WindowCascade, WindowTileHorz, WindowTileVert, WindowTile,
// WindowCloseAll, Minimize, Maximize, Restore, ViewMode and ViewOptions.
void RegisterWindowCommands(commands::CommandTable& table);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_WINDOW_COMMANDS_H_
