#ifndef LEXORA_RECORDS_FIELD_FONT_DIALOG_H_
#define LEXORA_RECORDS_FIELD_FONT_DIALOG_H_

#include <cstdint>

#include "platform/model.h"
#include "records/field_def.h"

namespace lexora::records {

// The font chooser of the Define Fields dialog: the view lists the fonts
// and fills in the choice; the model holds it. Heights are in points.
class FieldFontDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 20300;

  FieldFontDialog(FontDesc font, uint32_t color)
      : font(std::move(font)), color(color) {}

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Font"; }

  FontDesc font;
  uint32_t color;
  // The effects (underline, strike-out, colour) are offered.
  bool with_effects = true;
};

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_FONT_DIALOG_H_
