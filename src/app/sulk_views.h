#ifndef LEXORA_APP_SULK_VIEWS_H_
#define LEXORA_APP_SULK_VIEWS_H_

class QWidget;

namespace lexora::search {
class SaveRecallDialog;
class SulkDialog;
}  // namespace lexora::search

namespace lexora::app {

// A Search-U-Like form: its labels, edit boxes and buttons placed where
// the model puts them, in dialog units of the form's font. A button press
// goes to the model, which says whether the form ends. True when it ends
// with a search.
bool RunSulk(search::SulkDialog& model, QWidget* parent);

// Save/Recall Search: the name typed or picked from the saved ones, and
// Delete. True on OK.
bool RunSaveRecall(search::SaveRecallDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_SULK_VIEWS_H_
