#ifndef LEXORA_AUTOMATION_DDE_CLIENT_H_
#define LEXORA_AUTOMATION_DDE_CLIENT_H_

#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::automation {

// The time limit of every conversation this program starts: DdeTimeOut
// seconds.
int DdeTimeOutMilliseconds(const shell::AppState& app);

// The data of `item` of another program's `topic` (at most kMaxItemData
// characters), or the text of the error that stopped the request. Never
// shows a message itself.
std::string DdeRequestText(shell::AppState& app, std::string_view service,
                           std::string_view topic, std::string_view item);

// Sends command text to another program's `topic`: nothing when it went
// through, or was meant for this program itself (which is never sent
// one), else the text of its error.
std::string DdeExecuteText(shell::AppState& app, std::string_view service,
                           std::string_view topic, std::string_view command);

// Lets the floors below (the evaluator's DdeRequest, DdeExecute and link
// fields) converse through these.
void InstallDdeClient(shell::AppState& app);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_DDE_CLIENT_H_
