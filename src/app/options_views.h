#ifndef LEXORA_APP_OPTIONS_VIEWS_H_
#define LEXORA_APP_OPTIONS_VIEWS_H_

class QWidget;

namespace lexora::search {
class HitListOptionsDialog;
class SearchOptionsDialog;
}  // namespace lexora::search
namespace lexora::shell {
class LogOptionsDialog;
}

namespace lexora::app {

// The option dialogs of check boxes and radio buttons: each control shows
// and sets what its model holds. True on OK.
bool RunLogOptions(shell::LogOptionsDialog& model, QWidget* parent);
bool RunHitListOptions(search::HitListOptionsDialog& model, QWidget* parent);
bool RunSearchOptions(search::SearchOptionsDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_OPTIONS_VIEWS_H_
