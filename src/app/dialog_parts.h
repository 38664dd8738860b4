#ifndef LEXORA_APP_DIALOG_PARTS_H_
#define LEXORA_APP_DIALOG_PARTS_H_

#include <string>
#include <vector>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QWidget;

namespace lexora::app {

// OK and Cancel at the foot of a dialog: OK accepts it, Cancel rejects it.
QDialogButtonBox* OkCancelButtons(QDialog& dialog);

// A list to choose from, of the system's texts.
QComboBox* ListOf(const std::vector<std::string>& names, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_DIALOG_PARTS_H_
