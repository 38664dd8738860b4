#include "commands/media_command.h"

#include <optional>

#include "commands/interpreter.h"
#include "platform/headless/no_media.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace lexora::commands {
namespace {

bool EndsMediaString(char c) {
  return c == '\r' || c == '\n' || c == '\x0E' || c == ';';
}

}  // namespace

std::vector<std::string> SplitMediaStrings(std::string_view text) {
  std::vector<std::string> strings;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = start;
    while (end < text.size() && !EndsMediaString(text[end])) ++end;
    std::string_view piece =
        shell::TrimWhiteSpace(text.substr(start, end - start));
    if (!piece.empty()) strings.emplace_back(piece);
    start = end + 1;
  }
  return strings;
}

void MciCommand(shell::AppState& app) {
  const std::optional<std::string>& argument = Argument(app, 1);
  if (!argument) return;
  platform::NoMedia no_media;
  platform::Media& media =
      app.platform.media != nullptr ? *app.platform.media : no_media;
  for (const std::string& command : SplitMediaStrings(*argument)) {
    std::string reply;
    if (!media.Send(command, &reply)) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgMediaError, {command, reply});
      return;
    }
    if (reply.size() > kMaxMediaReply) reply.resize(kMaxMediaReply);
    if (app.platform.ui != nullptr) app.platform.ui->SetStatusText(reply);
  }
}

namespace {

constexpr CommandRow kMediaCommands[] = {
    {"MCI", kNoMenu, 0, MciCommand},
};

}  // namespace

void RegisterMediaCommand(CommandTable& table) { table.Add(kMediaCommands); }

}  // namespace lexora::commands
