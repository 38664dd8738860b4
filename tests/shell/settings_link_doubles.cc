// Stand-ins for the message and log functions, which another part of the
// system defines; this file goes once those are in the library. They record
// what the settings code asks for, and ShowMessage hands the box to the Ui as
// the real one does, so the tests look for the message number there.

#include <string>

#include "settings_fakes.h"
#include "shell/log.h"
#include "shell/messages.h"

namespace lexora::settings_test {

std::vector<unsigned>& LoggedExtended() {
  static std::vector<unsigned> codes;
  return codes;
}

std::vector<LoggedEvent>& LoggedEvents() {
  static std::vector<LoggedEvent> events;
  return events;
}

}  // namespace lexora::settings_test

namespace lexora::shell {

uint16_t ShowMessage(AppState& app, WindowId, uint16_t, unsigned message_id,
                     FormatArgs) {
  platform::MessageBoxModel box;
  box.message_id = message_id;
  return app.platform.ui->RunMessageBox(box);
}

void LogExtended(AppState&, unsigned code) {
  settings_test::LoggedExtended().push_back(code);
}

void LogEvent(AppState&, uint32_t categories, unsigned message_id,
              FormatArgs args) {
  std::string first;
  if (args.size() > 0) first = std::string(args.begin()->text());
  settings_test::LoggedEvents().push_back({categories, message_id, first});
}

}  // namespace lexora::shell
