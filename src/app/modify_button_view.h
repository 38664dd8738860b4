#ifndef LEXORA_APP_MODIFY_BUTTON_VIEW_H_
#define LEXORA_APP_MODIFY_BUTTON_VIEW_H_

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace lexora::automation {
class ModifyButtonModel;
}

namespace lexora::app {

// The Modify Button dialog: the offered pictures (each shown raised on
// light grey, the selected one sunk on dark grey), the commands and the
// description, Delete Button and the Choose Command list. Every change
// goes to the model; exec() is Accepted on OK.
class ModifyButtonView : public QDialog {
 public:
  ModifyButtonView(automation::ModifyButtonModel& model, QWidget* parent);

  QListWidget* pictures() const { return pictures_; }
  QPlainTextEdit* commands() const { return commands_; }
  QPlainTextEdit* description() const { return description_; }
  QPushButton* delete_button() const { return delete_; }
  QPushButton* choose_button() const { return choose_; }

 private:
  void ChooseCommand();

  automation::ModifyButtonModel& model_;
  QListWidget* pictures_;
  QPlainTextEdit* commands_;
  QPlainTextEdit* description_;
  QPushButton* delete_;
  QPushButton* choose_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_MODIFY_BUTTON_VIEW_H_
