#ifndef LEXORA_APP_FIND_DIALOG_VIEW_H_
#define LEXORA_APP_FIND_DIALOG_VIEW_H_

class QWidget;

namespace lexora::editor {
class FindDialog;
}

namespace lexora::app {

// The Edit Find and Edit Replace dialogs: the texts, the three options
// and where the search starts and how far it goes. OK only with a search
// text. True on OK.
bool RunFindDialog(editor::FindDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_FIND_DIALOG_VIEW_H_
