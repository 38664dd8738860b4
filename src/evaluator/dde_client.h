#ifndef LEXORA_EVALUATOR_DDE_CLIENT_H_
#define LEXORA_EVALUATOR_DDE_CLIENT_H_

#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::evaluator {

// What the evaluator asks of other programs, through the client the
// automation subsystem installs (AppState's dde_request and dde_execute).
// Without it every conversation finds no server, and the text of that
// failure becomes the value.

// The data of `item`, or the text of the error that stopped the request.
std::string DdeRequestText(shell::AppState& app, std::string_view service,
                           std::string_view topic, std::string_view item);

// Nothing when the execute went through (or was meant for this program
// itself, which is never sent one), else the text of its error.
std::string DdeExecuteText(shell::AppState& app, std::string_view service,
                           std::string_view topic, std::string_view command);

// Whether a calculated field's stored text links it to another program's
// item: a '|' and, after it, a '!'.
bool IsDdeLink(std::string_view text);
// The text of such a field: the service and topic before and after the bar
// (each one token), the item after the exclamation mark.
std::string DdeLinkText(shell::AppState& app, std::string_view text);

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_DDE_CLIENT_H_
