#ifndef LEXORA_AUTOMATION_COMMAND_LINE_WORDS_H_
#define LEXORA_AUTOMATION_COMMAND_LINE_WORDS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::automation {

// A program's parameters as the program itself would read them from one
// line: words split at white space, a pair of double quotes holding white
// space inside one word (the quotes themselves dropped), and a backslash
// before a double quote making it a plain one.
std::vector<std::string> SplitParameters(std::string_view parameters);

// The text the current field of `db` has selected; when nothing is
// selected, the white-space-delimited word around the caret is selected
// first. None without a current field.
std::optional<std::string> SelectionOrWordAtCaret(engine::DatabaseState& db);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_COMMAND_LINE_WORDS_H_
