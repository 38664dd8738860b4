#ifndef LEXORA_APP_IMPORT_DIALOG_VIEW_H_
#define LEXORA_APP_IMPORT_DIALOG_VIEW_H_

class QWidget;

namespace lexora::transfer {
class ImportDialogModel;
}

namespace lexora::app {

// The Import Records From File dialog: the method, the source and format
// files through the desktop's file dialogs, the record type, the options,
// the characters to ignore and the conversion; every control enabled as
// the model says after each change. True when OK took the controls.
bool RunImportDialog(transfer::ImportDialogModel& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_IMPORT_DIALOG_VIEW_H_
