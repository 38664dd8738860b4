#ifndef LEXORA_APP_DIALOG_PARTS_H_
#define LEXORA_APP_DIALOG_PARTS_H_

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/model.h"

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace lexora::app {

// OK and Cancel at the foot of a dialog: OK accepts it, Cancel rejects it.
// With a model whose help topic is not empty, also "&Help", which opens
// the topic the model names at the moment it is pressed.
QDialogButtonBox* OkCancelButtons(QDialog& dialog,
                                  const platform::DialogModel* model = nullptr);

// Adds the "&Help" button of `model` to `buttons`, when it has a topic.
void AddHelpButton(QDialogButtonBox* buttons,
                   const platform::DialogModel& model);

// What a Help button does with its topic: the program opens its help.
// Without a handler Help buttons are left out.
void SetHelpHandler(std::function<void(const platform::HelpTopic&)> handler);

// A list to choose from, of the system's texts.
QComboBox* ListOf(const std::vector<std::string>& names, QWidget* parent);

// A row that shows the file (or printer) a dialog works with and the
// buttons that choose or change it: the buttons first, then the name in the
// room that is left.
struct FileRow {
  QHBoxLayout* layout;
  QLabel* name;
  std::vector<QPushButton*> buttons;
};
FileRow MakeFileRow(std::initializer_list<QString> button_texts,
                    QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_DIALOG_PARTS_H_
