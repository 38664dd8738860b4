#ifndef LEXORA_APP_QT_CLIPBOARD_H_
#define LEXORA_APP_QT_CLIPBOARD_H_

#include "platform/clipboard.h"

namespace lexora::app {

// The desktop's clipboard, its text converted at this edge.
class QtClipboard : public platform::Clipboard {
 public:
  platform::ClipboardStatus GetText(std::string* text) override;
  platform::ClipboardStatus SetText(const std::string& text) override;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_QT_CLIPBOARD_H_
