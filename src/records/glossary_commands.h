#ifndef LEXORA_RECORDS_GLOSSARY_COMMANDS_H_
#define LEXORA_RECORDS_GLOSSARY_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::records {

// GetGlossary, which replaces the selection or the word at the caret by a
// glossary entry's text, and EditGlossary with ModifyGlossary, which open
// the Glossary dialog.
void RegisterGlossaryCommands(commands::CommandTable& table);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_GLOSSARY_COMMANDS_H_
