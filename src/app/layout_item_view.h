#ifndef LEXORA_APP_LAYOUT_ITEM_VIEW_H_
#define LEXORA_APP_LAYOUT_ITEM_VIEW_H_

class QWidget;

namespace lexora::layout {
class ItemPropertiesDialog;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::app {

// The properties dialog of a layout item, with the controls its kind has;
// the font and colour buttons open the standard font and colour dialogs.
bool RunItemProperties(layout::ItemPropertiesDialog& model,
                       shell::AppState& app, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_LAYOUT_ITEM_VIEW_H_
