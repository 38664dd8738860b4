/*
 * Turns what a field editor asks for into calls on the focus, layout, viewport and command code.
 * HandleEditorRequest is a single switch that keeps no state of its own; scroll requests go
 * through Scroll, which also notifies the view. Requests for another field rely on the display
 * order that the last layout left in the record.
 */
#include "records/record_view_requests.h"

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/record_view_focus.h"
#include "records/record_view_layout.h"
#include "shell/app_state.h"
#include "shell/windows/viewport.h"

namespace lexora::records {

namespace {

// The commands that open the current field's vocabulary and pick list.
constexpr int kMenuInsertVocabulary = 1114;
constexpr int kMenuInsertPickList = 1118;

// Does nothing for a database without a window. Otherwise the observer is told after each request,
// whether or not the position changed, unlike in KeepCaretVisible.
void Scroll(shell::AppState& app, engine::DatabaseState& db,
            shell::ScrollBar bar, shell::ScrollRequest request) {
  shell::Viewport* viewport = ViewportOf(app, db);
  if (viewport == nullptr) return;
  viewport->Scroll(bar, request);
  if (db.record_view.observer != nullptr) {
    db.record_view.observer->ModelChanged();
  }
}

}  // namespace

void HandleEditorRequest(shell::AppState& app, engine::DatabaseState& db,
                         EditorRequest request) {
  using shell::ScrollBar;
  using shell::ScrollRequest;
  switch (request) {
    case EditorRequest::kPreviousField:
      FocusPreviousField(app, db);
      break;
    case EditorRequest::kNextField:
      FocusNextField(app, db);
      break;
    case EditorRequest::kFirstField:
      FocusFirstField(app, db);
      break;
    case EditorRequest::kLastField:
      FocusLastField(app, db);
      break;
    case EditorRequest::kScrollToTop:
      // Going to the top also brings the horizontal bar back, while going to the bottom leaves it
      // where it is. With an observer set, this request notifies it twice, once for each bar.
      Scroll(app, db, ScrollBar::kHorizontal, ScrollRequest::kTop);
      Scroll(app, db, ScrollBar::kVertical, ScrollRequest::kTop);
      break;
    case EditorRequest::kPageUp:
      Scroll(app, db, ScrollBar::kVertical, ScrollRequest::kPageBack);
      break;
    case EditorRequest::kPageDown:
      Scroll(app, db, ScrollBar::kVertical, ScrollRequest::kPageForward);
      break;
    case EditorRequest::kPageLeft:
      Scroll(app, db, ScrollBar::kHorizontal, ScrollRequest::kPageBack);
      break;
    case EditorRequest::kPageRight:
      Scroll(app, db, ScrollBar::kHorizontal, ScrollRequest::kPageForward);
      break;
    case EditorRequest::kScrollToBottom:
      Scroll(app, db, ScrollBar::kVertical, ScrollRequest::kBottom);
      break;
    case EditorRequest::kLayOutAgain:
      LayOutFields(app, db);
      break;
    case EditorRequest::kKeepCaretVisible:
      KeepCaretVisible(app, db);
      break;
    case EditorRequest::kRightMouse:
    case EditorRequest::kMiddleMouse: {
      // Both buttons share this path and differ only in the setting they read; binding a reference
      // avoids copying the string.
      const std::optional<std::string>& command =
          request == EditorRequest::kRightMouse ? app.settings.right_mouse
                                                : app.settings.middle_mouse;
      // A setting that is absent and one that is present but empty are treated alike: the click
      // posts no command.
      if (command && !command->empty()) {
        commands::PostCommandText(app, db.window, *command);
      }
      break;
    }
    case EditorRequest::kOpenVocabulary:
      // Unlike the posted mouse command, which is given db.window, the menu commands receive only
      // the application state, so db plays no part in this call.
      commands::RunMenuCommand(app, kMenuInsertVocabulary);
      break;
    case EditorRequest::kOpenPickList:
      commands::RunMenuCommand(app, kMenuInsertPickList);
      break;
    case EditorRequest::kTakeFocus:
      break;
  }
}

}  // namespace lexora::records
