#ifndef LEXORA_AUTOMATION_DDE_SERVER_H_
#define LEXORA_AUTOMATION_DDE_SERVER_H_

#include <string>
#include <string_view>

#include "platform/ipc.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::automation {

// The longest data a request answers with.
inline constexpr size_t kMaxItemData = 64000;

// Registers both service names with app.platform.ipc and answers other
// programs until StopDdeServer; the advise items are kept and sent from
// then on. False, with app.dde.error saying why, when the names could not
// be had (or there is no ipc): nothing is served then.
bool StartDdeServer(shell::AppState& app);
void StopDdeServer(shell::AppState& app);

// The server's answers, which the transport hands each conversation to.
// Topics are "System" (in any case) and the titles of the database
// windows; a topic that names an existing file opens it as a database
// window first. While a command sequence runs, nothing that would run
// commands or change another window's state is done: executes and pokes
// get the busy answer, as do requests that would make another window
// active.
class DdeServer : public platform::IpcHandler {
 public:
  explicit DdeServer(shell::AppState& app) : app_(app) {}

  platform::IpcAnswer Request(std::string_view topic,
                              std::string_view item) override;
  platform::IpcStatus Poke(std::string_view topic, std::string_view item,
                           std::string_view data) override;
  platform::IpcStatus Execute(std::string_view topic,
                              std::string_view command) override;
  platform::IpcAnswer AdviseValue(std::string_view topic,
                                  std::string_view item) override;

 private:
  shell::AppState& app_;
};

// What a database topic answers for `item` from the active database: a
// field reference in braces gives that field's text, any other text in
// braces a substitution variable ("{#}" the position in the hit list);
// an item that does not begin with a brace gives an empty text.
std::string DatabaseItemText(shell::AppState& app, std::string_view item);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_DDE_SERVER_H_
