#ifndef LEXORA_APP_SEARCH_FORM_VIEW_H_
#define LEXORA_APP_SEARCH_FORM_VIEW_H_

class QWidget;

namespace lexora::search {
class SearchFormDialog;
}

namespace lexora::app {

// The Search form: the field, the phrase and the value in the large bold
// font, the index panel below, OK, Find All Records and Cancel. The lists,
// the value box's visibility and completion and OK's state are the model's.
// True on OK or Find All Records.
bool RunSearchForm(search::SearchFormDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_SEARCH_FORM_VIEW_H_
