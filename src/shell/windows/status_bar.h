#ifndef LEXORA_SHELL_WINDOWS_STATUS_BAR_H_
#define LEXORA_SHELL_WINDOWS_STATUS_BAR_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/model.h"

namespace lexora::shell {

struct AppState;

// Each text of the status bar holds at most this many characters.
inline constexpr size_t kMaxStatusText = 127;

struct StatusTexts {
  std::string left;
  std::string centre;
  std::string right;

  bool operator==(const StatusTexts&) const = default;
};

// The status bar along the bottom of the frame: three texts, the left one
// left-aligned, the right one right-aligned and the centre one centred in
// what is left. Every request first empties all three.
class StatusBarModel {
 public:
  // At creation: the program title and its version.
  void Initialise(std::string_view program_title);

  const StatusTexts& texts() const { return texts_; }
  // Replaces all three (each cut to kMaxStatusText).
  void SetTexts(StatusTexts texts);
  // The left text alone: a given text, a dialog's caption, or the layout
  // editor's four numbers.
  void SetLeftText(std::string_view text);
  void SetLeftNumbers(int a, int b, int c, int d);
  // While the menus are open: the help line of a command number between
  // 1000 and 1705, the string of that number; other numbers show nothing.
  void ShowMenuHelp(int command_number);

  void set_observer(platform::ModelObserver* observer) { observer_ = observer; }

 private:
  void Changed();

  StatusTexts texts_;
  platform::ModelObserver* observer_ = nullptr;
};

// What the refresh request shows for the active database window now.
StatusTexts ComputeStatusTexts(AppState& app);

// The refresh request: fills the status bar from the state of the moment.
// Every operation that changes what the status bar shows calls it.
void RefreshStatus(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_STATUS_BAR_H_
