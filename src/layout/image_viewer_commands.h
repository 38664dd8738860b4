#ifndef LEXORA_LAYOUT_IMAGE_VIEWER_COMMANDS_H_
#define LEXORA_LAYOUT_IMAGE_VIEWER_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::layout {

// ViewImage, HideImage and SetImageZoom.
void RegisterImageViewerCommands(commands::CommandTable& table);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_IMAGE_VIEWER_COMMANDS_H_
