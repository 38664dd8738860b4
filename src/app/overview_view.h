#ifndef LEXORA_APP_OVERVIEW_VIEW_H_
#define LEXORA_APP_OVERVIEW_VIEW_H_

class QWidget;

namespace lexora::search {
class OverviewDialog;
}

namespace lexora::app {

// The Overview Hit List dialog: the model's eleven lines in a line area
// with its two scroll bars, the field list, the status label and Mark.
// Keys, clicks and scrolls go to the model; a double-click in the line area
// is OK. True on OK.
bool RunOverview(search::OverviewDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_OVERVIEW_VIEW_H_
