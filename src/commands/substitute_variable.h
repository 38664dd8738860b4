#ifndef LEXORA_COMMANDS_SUBSTITUTE_VARIABLE_H_
#define LEXORA_COMMANDS_SUBSTITUTE_VARIABLE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// The longest variable name read between the braces.
inline constexpr size_t kMaxVariableName = 31;

// Appends to *output the value of the substitution variable that `text`
// begins with ("{@Date}", "{#}"; the closing brace may be missing), cut to
// `size` characters, and returns the length appended. `count` and `page`
// are the caller's (0 for command arguments). An unknown name gives an
// empty value; a name whose first character after '@' is a letter and
// that is written all in capitals gives its value in capitals.
size_t SubstituteVariable(shell::AppState& app, std::string_view text,
                          std::string* output, size_t size, long count,
                          long page);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_SUBSTITUTE_VARIABLE_H_
