#ifndef LEXORA_SHELL_PUMP_H_
#define LEXORA_SHELL_PUMP_H_

namespace lexora::shell {

struct AppState;

// Lets waiting input through so that the screen stays alive inside a long
// operation; then runs any command text posted meanwhile, which the busy
// interpreter drops.
void PumpMessages(AppState& app);
// True when an Escape key press is waiting.
bool EscapePending(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_PUMP_H_
