#ifndef LEXORA_APP_SORT_VIEWS_H_
#define LEXORA_APP_SORT_VIEWS_H_

class QWidget;

namespace lexora::search {
class DedupeDialog;
class SortDialog;
}  // namespace lexora::search

namespace lexora::app {

// Sort Hit List: the fields to pick one from (a double-click is OK), the
// direction, what the keys leave out and the first-words list, enabled as
// the model says. True on OK.
bool RunSortDialog(search::SortDialog& model, QWidget* parent);

// Deduplication: all fields or those selected in the list, which takes a
// selection only when the model lets it, and characters or indexed words;
// OK enabled as the model says. True on OK.
bool RunDedupeDialog(search::DedupeDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_SORT_VIEWS_H_
