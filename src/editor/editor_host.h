#ifndef LEXORA_EDITOR_EDITOR_HOST_H_
#define LEXORA_EDITOR_EDITOR_HOST_H_

#include <string_view>

#include "platform/clipboard.h"
#include "platform/ui.h"

namespace lexora::editor {

// What a field editor asks of the record view that holds it.
enum class EditorRequest {
  kPreviousField,  // the caret at its end
  kNextField,      // the caret at its start
  kFirstField,
  kLastField,
  kScrollToTop,  // both bars to their minimum
  kPageUp,
  kPageDown,
  kPageLeft,
  kPageRight,
  kScrollToBottom,
  kLayOutAgain,
  kKeepCaretVisible,
  kTakeFocus,    // this editor becomes the current field
  kRightMouse,   // run the RightMouse setting's command
  kMiddleMouse,  // run the MiddleMouse setting's command
  kOpenVocabulary,
  kOpenPickList,
};

// The editor's container. The editor is told it with each keystroke or
// click, so that it never holds a pointer to a record view that may go.
// The default does nothing: an editor outside any record view.
class EditorHost {
 public:
  virtual ~EditorHost() = default;
  virtual void Request(EditorRequest) {}
  // Command text of a button pressed in the field.
  virtual void RunCommand(std::string_view) {}
  virtual void Beep(platform::Beep) {}
  // Shows the message numbered `number` with an OK button.
  virtual void ShowMessage(unsigned) {}
  virtual platform::Clipboard* clipboard() { return nullptr; }
};

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_EDITOR_HOST_H_
