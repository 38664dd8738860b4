#ifndef LEXORA_TESTS_COMMANDS_FAKE_SHELL_H_
#define LEXORA_TESTS_COMMANDS_FAKE_SHELL_H_

#include <cstdint>
#include <string>
#include <vector>

// Test doubles for what the commands call in the shell, kept until the
// shell's own message, log, input box, time format, pump and menu state
// code is on main. Message boxes and input boxes go on to the platform's
// Ui as the shell's own code does, so tests look at the HeadlessUi.

namespace lexora::testing {

// What the shell doubles saw and how they answer.
struct FakeShell {
  std::vector<std::string> log;  // the text of each LogEvent
  uint32_t menu_state = 0;       // what MenuState answers

  static FakeShell& Get();
  void Reset() { *this = FakeShell(); }
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_COMMANDS_FAKE_SHELL_H_
