#ifndef LEXORA_APP_SEARCH_DIALOG_VIEW_H_
#define LEXORA_APP_SEARCH_DIALOG_VIEW_H_

class QWidget;

namespace lexora::search {
class SearchDialog;
}

namespace lexora::app {

// The Search dialog: the search command typed, or an earlier one picked
// from the list, in the dialog's large bold font. True on OK.
bool RunSearchDialog(search::SearchDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_SEARCH_DIALOG_VIEW_H_
