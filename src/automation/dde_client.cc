#include "automation/dde_client.h"

#include "automation/dde_names.h"
#include "automation/dde_server.h"
#include "platform/ipc.h"
#include "shell/app_state.h"
#include "shell/string_table.h"

namespace lexora::automation {
namespace {

using platform::IpcStatus;

// The texts of the errors a conversation can end in.
constexpr unsigned kTextNoServer = 714;
constexpr unsigned kTextTimeOut = 715;
constexpr unsigned kTextBusy = 716;
constexpr unsigned kTextNotProcessed = 717;
constexpr unsigned kTextGeneralError = 718;

std::string ErrorText(IpcStatus status) {
  unsigned number = kTextGeneralError;
  switch (status) {
    case IpcStatus::kNoServer:
      number = kTextNoServer;
      break;
    case IpcStatus::kTimeOut:
      number = kTextTimeOut;
      break;
    case IpcStatus::kBusy:
      number = kTextBusy;
      break;
    case IpcStatus::kNotProcessed:
      number = kTextNotProcessed;
      break;
    case IpcStatus::kOk:
    case IpcStatus::kFailed:
      break;
  }
  return std::string(shell::LoadString(number).value_or(""));
}

}  // namespace

int DdeTimeOutMilliseconds(const shell::AppState& app) {
  return 1000 * app.settings.dde_time_out;
}

std::string DdeRequestText(shell::AppState& app, std::string_view service,
                           std::string_view topic, std::string_view item) {
  if (app.platform.ipc == nullptr) return ErrorText(IpcStatus::kNoServer);
  platform::IpcAnswer answer = app.platform.ipc->Request(
      service, topic, item, DdeTimeOutMilliseconds(app));
  if (answer.status != IpcStatus::kOk) return ErrorText(answer.status);
  if (answer.data.size() > kMaxItemData) answer.data.resize(kMaxItemData);
  return answer.data;
}

std::string DdeExecuteText(shell::AppState& app, std::string_view service,
                           std::string_view topic, std::string_view command) {
  if (IsOwnService(service)) return {};
  if (app.platform.ipc == nullptr) return ErrorText(IpcStatus::kNoServer);
  IpcStatus status = app.platform.ipc->Execute(service, topic, command,
                                               DdeTimeOutMilliseconds(app));
  return status == IpcStatus::kOk ? std::string() : ErrorText(status);
}

void InstallDdeClient(shell::AppState& app) {
  app.dde_request = DdeRequestText;
  app.dde_execute = DdeExecuteText;
}

}  // namespace lexora::automation
