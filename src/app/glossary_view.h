#ifndef LEXORA_APP_GLOSSARY_VIEW_H_
#define LEXORA_APP_GLOSSARY_VIEW_H_

class QWidget;

namespace lexora::editor {
class GlossaryDialog;
}

namespace lexora::app {

// The Glossary dialog: the entry names in an editable combo box, the
// selection, and Insert, Define, Delete and Close as the model enables
// them. True when it ends with Insert or Close, false on Cancel.
bool RunGlossary(editor::GlossaryDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_GLOSSARY_VIEW_H_
