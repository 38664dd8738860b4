#ifndef LEXORA_RECORDS_FIELD_FONT_DIALOG_H_
#define LEXORA_RECORDS_FIELD_FONT_DIALOG_H_

#include <cstddef>
#include <cstdint>
#include <iterator>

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

  // The colours the Colour list offers, as the font chooser always has:
  // each a name and its value (red in the low byte).
  struct NamedColor {
    const char* name;
    uint32_t value;
  };
  static constexpr NamedColor kColors[] = {
      {"Black", 0x000000}, {"Maroon", 0x000080},  {"Green", 0x008000},
      {"Olive", 0x008080}, {"Navy", 0x800000},    {"Purple", 0x800080},
      {"Teal", 0x808000},  {"Gray", 0x808080},    {"Silver", 0xC0C0C0},
      {"Red", 0x0000FF},   {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
      {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},
      {"White", 0xFFFFFF}};
  // The list's entry of the colour held, or -1 for one outside the list
  // (a definition written elsewhere), which the list shows as it is.
  int ColorIndex() const {
    for (size_t i = 0; i < std::size(kColors); ++i) {
      if (kColors[i].value == (color & 0xFFFFFF)) return static_cast<int>(i);
    }
    return -1;
  }
  // Takes entry `index`; an index outside the list keeps the colour.
  void ChooseColor(int index) {
    if (index >= 0 && static_cast<size_t>(index) < std::size(kColors)) {
      color = kColors[index].value;
    }
  }

  FontDesc font;
  uint32_t color;
  // The effects (underline, strike-out, colour) are offered.
  bool with_effects = true;
};

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_FONT_DIALOG_H_
