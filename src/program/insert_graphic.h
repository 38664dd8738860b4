#ifndef LEXORA_PROGRAM_INSERT_GRAPHIC_H_
#define LEXORA_PROGRAM_INSERT_GRAPHIC_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::program {

// EditInsertGraphic: puts a picture file's name into the current field, in
// the source view, where a field's text is its stored text.
void RegisterInsertGraphicCommand(commands::CommandTable& table);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_INSERT_GRAPHIC_H_
