#ifndef LEXORA_APP_FIELD_FONT_VIEW_H_
#define LEXORA_APP_FIELD_FONT_VIEW_H_

class QWidget;

namespace lexora::records {
class FieldFontDialog;
}

namespace lexora::app {

// The font of a field type: the desktop's font chooser (face, size, weight,
// italic, and underline and strike-out, taken only when the model offers
// the effects) with the model's Colour list below it when it does. True on
// OK.
bool RunFieldFont(records::FieldFontDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_FIELD_FONT_VIEW_H_
