#ifndef LEXORA_PLATFORM_CLIPBOARD_H_
#define LEXORA_PLATFORM_CLIPBOARD_H_

#include <string>

namespace lexora::platform {

enum class ClipboardStatus { kOk, kEmpty, kInUse };

// The clipboard's text, in the system's character set (Windows-1252 bytes);
// implementations convert at this edge.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // kEmpty when there is no text, kInUse when another program holds it.
  virtual ClipboardStatus GetText(std::string* text) = 0;
  virtual ClipboardStatus SetText(const std::string& text) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_CLIPBOARD_H_
