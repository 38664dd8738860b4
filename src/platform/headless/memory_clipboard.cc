/*
 * Serves the text held in the object, testing the in-use flag first, so a held clipboard answers
 * kInUse even when it is also empty.
 */
#include "platform/headless/memory_clipboard.h"

namespace lexora::platform {

ClipboardStatus MemoryClipboard::GetText(std::string* text) {
  if (in_use_) return ClipboardStatus::kInUse;
  if (!has_text_) return ClipboardStatus::kEmpty;
  *text = text_;
  return ClipboardStatus::kOk;
}

ClipboardStatus MemoryClipboard::SetText(const std::string& text) {
  if (in_use_) return ClipboardStatus::kInUse;
  text_ = text;
  has_text_ = true;
  return ClipboardStatus::kOk;
}

}  // namespace lexora::platform
