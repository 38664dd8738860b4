#ifndef LEXORA_SHELL_USER_NAME_H_
#define LEXORA_SHELL_USER_NAME_H_

#include <string>

namespace lexora::shell {

struct AppState;

// The name of the person using the machine, for the automatic Creator and
// Modifier fields: key "username" of section "network" of system.ini in the
// settings directory, else the login name.
std::string UserName(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_USER_NAME_H_
