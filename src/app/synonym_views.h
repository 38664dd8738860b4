#ifndef LEXORA_APP_SYNONYM_VIEWS_H_
#define LEXORA_APP_SYNONYM_VIEWS_H_

class QWidget;

namespace lexora::shell {
struct AppState;
}
namespace lexora::search {
class SynonymsDialog;
class WideSynonymsDialog;
}  // namespace lexora::search

namespace lexora::app {

// Modify Synonyms: the triggers in a list, the selected one's expansion to
// edit, Add... and Delete as the model enables them. True on OK.
bool RunSynonyms(shell::AppState& app, search::SynonymsDialog& model,
                 QWidget* parent);
// Modify Wide Synonyms: the whole list as text, one group a line.
bool RunWideSynonyms(search::WideSynonymsDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_SYNONYM_VIEWS_H_
