#ifndef LEXORA_APP_PRINT_DIALOG_VIEW_H_
#define LEXORA_APP_PRINT_DIALOG_VIEW_H_

class QWidget;

namespace lexora::print {
class PrintDialog;
}

namespace lexora::app {

// The Print Records dialog: what to print (with the range), the printer
// with Setup..., and the format through the desktop's file dialog with
// Edit...; every control enabled as the model says after each change. True
// on OK.
bool RunPrintDialog(print::PrintDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_PRINT_DIALOG_VIEW_H_
