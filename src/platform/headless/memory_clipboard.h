#ifndef LEXORA_PLATFORM_HEADLESS_MEMORY_CLIPBOARD_H_
#define LEXORA_PLATFORM_HEADLESS_MEMORY_CLIPBOARD_H_

#include <string>

#include "platform/clipboard.h"

namespace lexora::platform {

// A clipboard of the process's own. It starts empty; while set in use (as
// when another program holds the clipboard) every call answers kInUse and
// changes nothing.
class MemoryClipboard : public Clipboard {
 public:
  ClipboardStatus GetText(std::string* text) override;
  ClipboardStatus SetText(const std::string& text) override;

  void Clear() {
    has_text_ = false;
    text_.clear();
  }
  void set_in_use(bool in_use) { in_use_ = in_use; }
  bool has_text() const { return has_text_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool has_text_ = false;
  bool in_use_ = false;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_MEMORY_CLIPBOARD_H_
