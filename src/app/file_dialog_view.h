#ifndef LEXORA_APP_FILE_DIALOG_VIEW_H_
#define LEXORA_APP_FILE_DIALOG_VIEW_H_

#include <QStringList>
#include <string_view>

class QWidget;

namespace lexora::commands {
class FileDialogModel;
}

namespace lexora::app {

// The system's filter text, "Name (.ext)|*.ext;*.ex_|..." pairs, as Qt's
// name filters: "Name (*.ext *.ex_)".
QStringList QtNameFilters(std::string_view filter);

// Runs the desktop's file dialog for `model`: its title, filters, default
// extension, open or save; the chosen path goes into the model. True on OK.
bool RunFileDialog(commands::FileDialogModel& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_FILE_DIALOG_VIEW_H_
