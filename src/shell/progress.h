#ifndef LEXORA_SHELL_PROGRESS_H_
#define LEXORA_SHELL_PROGRESS_H_

#include <cstdint>
#include <memory>
#include <string>

#include "platform/model.h"
#include "shell/format.h"
#include "shell/messages.h"

namespace lexora::shell {

struct AppState;

// The progress dialog (1100): an animated icon, one line of text that
// changes at most once per Tick, and a Stop button.
class ProgressModel : public platform::DialogModel {
 public:
  int dialog_id() const override { return 1100; }
  // Filled in with the progress facility.
};

struct ProgressState {
  std::unique_ptr<ProgressModel> dialog;  // null while no progress is shown
};

void BeginProgress(AppState& app, WindowId owner);
// True to go on; false once the person has chosen to stop.
bool StepProgress(AppState& app, unsigned message_id, FormatArgs args = {});
void EndProgress(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_PROGRESS_H_
