#ifndef LEXORA_TESTS_COMMANDS_FAKE_SHELL_H_
#define LEXORA_TESTS_COMMANDS_FAKE_SHELL_H_

#include <cstdint>

// Test doubles for the menu state word and the message pump, kept until the
// shell's own code for them is on main.

namespace lexora::testing {

struct FakeShell {
  uint32_t menu_state = 0;  // what MenuState answers

  static FakeShell& Get();
  void Reset() { *this = FakeShell(); }
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_COMMANDS_FAKE_SHELL_H_
