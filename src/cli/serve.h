#ifndef LEXORA_CLI_SERVE_H_
#define LEXORA_CLI_SERVE_H_

namespace lexora::shell {
struct AppState;
}

namespace lexora::cli {

// Answers other programs, and runs the command text they send, until a
// command ends the program, Ctrl-C is pressed or the bus goes away.
void ServeUntilEnded(shell::AppState& app);

}  // namespace lexora::cli

#endif  // LEXORA_CLI_SERVE_H_
