#ifndef LEXORA_EVALUATOR_EVALUATOR_COMMANDS_H_
#define LEXORA_EVALUATOR_EVALUATOR_COMMANDS_H_

#include "commands/command_table.h"

namespace lexora::evaluator {

// EditInsertFunction.
void RegisterEvaluatorCommands(commands::CommandTable& table);

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_EVALUATOR_COMMANDS_H_
