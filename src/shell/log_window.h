#ifndef LEXORA_SHELL_LOG_WINDOW_H_
#define LEXORA_SHELL_LOG_WINDOW_H_

#include <string>
#include <string_view>

#include "platform/model.h"

namespace lexora::shell {

// The log window: a top-level window titled "Log" filled by one multi-line
// edit. The model holds its text; the person may close it at any time.
class LogWindowModel : public platform::DialogModel {
 public:
  static constexpr int kEditControl = 2143;
  int dialog_id() const override { return kEditControl; }

  // Appends one line (already ended by CR LF) at the end of the text.
  void Append(std::string_view line);
  void Clear();
  // The person closed the window.
  void Close();

  bool is_open() const { return open_; }
  const std::string& text() const { return text_; }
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
