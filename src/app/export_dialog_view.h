#ifndef LEXORA_APP_EXPORT_DIALOG_VIEW_H_
#define LEXORA_APP_EXPORT_DIALOG_VIEW_H_

class QWidget;

namespace lexora::transfer {
class ExportDialog;
}

namespace lexora::app {

// The Export Records To File dialog: what to export (with the range), the
// output and format files through the desktop's file dialogs, the method,
// the copies, the options and the conversion; every control enabled as the
// model says after each change. True on OK.
bool RunExportDialog(transfer::ExportDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_EXPORT_DIALOG_VIEW_H_
