#ifndef LEXORA_PLATFORM_UI_H_
#define LEXORA_PLATFORM_UI_H_

#include <cstdint>
#include <string>
#include <vector>

#include "platform/model.h"

namespace lexora::platform {

// A message box as the shell has laid it out: everything a view needs to
// draw it and everything a headless run needs to report it.
struct MessageBoxModel {
  struct Button {
    uint16_t value = 0;  // the button's bit, returned when pressed
    std::string text;    // "&Yes", "Cancel", ...
    int x = 0, y = 0;    // dialog units
    int width = 40, height = 14;
  };

  unsigned message_id = 0;  // the string number shown
  std::string caption;
  std::string text;  // formatted, Windows-1252
  // Where the message was raised, "file:line" of the command file whose
  // command ran; empty outside command files.
  std::string place;
  // A plain box without an owner (the message was missing, or no window owns
  // it): one OK button, the exclamation icon.
  bool standard_box = false;
  int x = 30, y = 30, width = 200, height = 60;  // dialog units
  int text_x = 28, text_y = 8, text_width = 168, text_height = 30;
  std::vector<Button> buttons;
  int default_button = 0;     // index into buttons
  uint16_t escape_value = 0;  // what Escape answers
  bool question_sound = false;
  bool centred = false;  // centred on the frame window
  // What an unattended run answers: the reply value of the moment.
  uint16_t unattended_answer = 0;
};

// One line of text asked for in a small modal box.
struct InputBoxModel {
  int dialog_id = 3900;  // 3700 when the typed characters are hidden
  std::string caption;
  std::string prompt;
  std::string text;  // initial text in, entered text out
  int max_chars = 0;
  bool require_text = false;  // OK only while the entry is not empty
  bool hide_text = false;
};

enum class Beep { kDefault, kExclamation, kQuestion };

// What the system needs from the person in front of it. The desktop program
// implements it with real windows, lexora-cli and the tests headlessly.
class Ui {
 public:
  virtual ~Ui() = default;

  // Runs a message box modally; returns the value of the button pressed.
  virtual uint16_t RunMessageBox(const MessageBoxModel& box) = 0;
  // A standard box of the platform with the given style bits (the
  // MessageBox command); returns the platform's answer code.
  virtual int RunStandardBox(const std::string& text,
                             const std::string& caption, uint32_t style) = 0;
  // Returns true on OK, with box->text holding what was entered.
  virtual bool RunInputBox(InputBoxModel* box) = 0;
  // Runs a dialog modally; true when it ended with OK. Headless, a dialog
  // answers Cancel unless the test has filled its model.
  virtual bool RunDialog(DialogModel& dialog) = 0;
  // Modeless windows and dialogs: the progress dialog, the log window.
  virtual void OpenModeless(DialogModel& dialog) = 0;
  virtual void CloseModeless(DialogModel& dialog) = 0;

  // False when nobody sits at the screen, so that answers come from a
  // script: a question that would repeat while its answer cannot change
  // the outcome is then given up.
  virtual bool attended() const { return true; }

  virtual void Beep(Beep kind) = 0;
  virtual bool ShiftHeld() = 0;
  // Dispatches every waiting input event, then returns.
  virtual void PumpMessages() = 0;
  // True when an Escape key press is waiting (it is left waiting).
  virtual bool EscapePending() = 0;

  // A one-line report that asks nothing: what a finished operation did
  // ("1200 records imported"), or a window that could not be shown. The
  // desktop shows it on the status bar; a headless run prints it as a
  // message line.
  virtual void Report(unsigned message_id, const std::string& text) = 0;

  // The frame's caption, and the text on the left of the status bar.
  virtual void SetFrameTitle(const std::string& title) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_UI_H_
