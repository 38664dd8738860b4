#ifndef LEXORA_APP_INDEX_BROWSER_VIEW_H_
#define LEXORA_APP_INDEX_BROWSER_VIEW_H_

class QWidget;

namespace lexora::search {
class IndexBrowserDialog;
}

namespace lexora::app {

// The Index Browser: the edit box over the index panel. Typing goes to the
// model, a click on a line takes its value into the box, selected; a
// double-click is OK. True on OK.
bool RunIndexBrowser(search::IndexBrowserDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_INDEX_BROWSER_VIEW_H_
