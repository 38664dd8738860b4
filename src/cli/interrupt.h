#ifndef LEXORA_CLI_INTERRUPT_H_
#define LEXORA_CLI_INTERRUPT_H_

namespace lexora::cli {

// Ctrl-C asks whatever runs to stop, as the Stop button of the progress
// dialog does, so that the databases still close properly; a second one
// before anything took the first ends the program at once.
void InstallInterruptHandler();
// A program that serves others ends in order when told to terminate, as
// on Ctrl-C: its databases close and its settings are written.
void TakeTerminateAsInterrupt();
// At the prompt nothing runs that could stop: Ctrl-C is passed over there,
// so that the line editor keeps the terminal as it set it.
void IgnoreInterrupts();
// True once for each Ctrl-C since the last call.
bool TakeInterrupt();

}  // namespace lexora::cli

#endif  // LEXORA_CLI_INTERRUPT_H_
