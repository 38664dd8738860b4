#ifndef LEXORA_SHELL_LOG_WINDOW_H_
#define LEXORA_SHELL_LOG_WINDOW_H_

#include <string>
#include <string_view>

#include "platform/model.h"

namespace lexora::shell {

// The log window: a top-level window titled "Log" filled by one multi-line
// edit. The model holds its text; the person may close it at any time, and
// a closed window is never shown again (the log makes a new one).
class LogWindowModel : public platform::DialogModel {
 public:
  static constexpr int kEditControl = 2143;
  int dialog_id() const override { return kEditControl; }
  std::string dialog_name() const override { return title(); }

  // Appends one line (already ended by CR LF) at the end of the text, where
  // the caret is left.
  void Append(std::string_view line);
  void Clear();
  // The person closed the window.
  void Close();

  bool is_open() const { return open_; }
  const std::string& text() const { return text_; }
  size_t caret() const { return text_.size(); }
  const char* title() const { return "Log"; }
  int left() const { return 32; }
  int top() const { return 32; }
  int width() const { return 320; }
  int height() const { return 200; }

 private:
  std::string text_;
  bool open_ = true;
};

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_LOG_WINDOW_H_
