#ifndef LEXORA_APP_FILE_DIALOG_VIEW_H_
#define LEXORA_APP_FILE_DIALOG_VIEW_H_

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

class QCheckBox;
class QFileDialog;
class QWidget;

namespace lexora::commands {
class FileDialogModel;
}

namespace lexora::app {

// The system's filter text, "Name (.ext)|*.ext;*.ex_|..." pairs, as Qt's
// name filters: "Name (*.ext *.ex_)".
QStringList QtNameFilters(std::string_view filter);

// The desktop's file dialog, the one every window asks files with: its
// title, the system's filter text, the extension a saved name gets when it
// has none, open (an existing file) or save; the path chosen, or empty.
// The commands ask their own question about a file that exists. With
// `read_only`, the dialog shows a Read Only box starting as it says and
// leaves the person's choice there.
std::string AskFile(QWidget* parent, std::string_view title,
                    std::string_view filter, std::string_view extension,
                    bool saving, std::string_view start = {},
                    bool* read_only = nullptr);

// The Read Only box of a file dialog that shows one, or null.
QCheckBox* ReadOnlyBox(QFileDialog& dialog);

// Runs the dialog for a command's FileDialogModel; the chosen path goes
// into the model. True on OK.
bool RunFileDialog(commands::FileDialogModel& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_FILE_DIALOG_VIEW_H_
