#ifndef LEXORA_APP_MESSAGE_BOX_VIEW_H_
#define LEXORA_APP_MESSAGE_BOX_VIEW_H_

#include <QDialog>
#include <vector>

#include "platform/ui.h"

class QPushButton;

namespace lexora::app {

// A message box drawn where its model puts everything: the size, the text
// and the buttons in dialog units (a quarter of the dialog font's average
// character width across, an eighth of its height down). Enter presses the
// default button; Escape and the close box answer the model's Escape value.
class MessageBoxView : public QDialog {
 public:
  MessageBoxView(const platform::MessageBoxModel& box, QWidget* parent);

  // Shows the box modally; the value of the button pressed.
  uint16_t Ask();

  // Dialog units to pixels, as the box's font measures them.
  QRect ToPixels(int x, int y, int width, int height) const;
  const std::vector<QPushButton*>& buttons() const { return buttons_; }

 protected:
  void reject() override;

 private:
  const platform::MessageBoxModel& box_;
  std::vector<QPushButton*> buttons_;
  uint16_t answer_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_MESSAGE_BOX_VIEW_H_
