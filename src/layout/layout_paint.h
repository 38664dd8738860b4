#ifndef LEXORA_LAYOUT_LAYOUT_PAINT_H_
#define LEXORA_LAYOUT_LAYOUT_PAINT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "layout/screen_layout.h"
#include "shell/windows/geometry.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// One step of drawing a record layout behind the field editors, in
// field-area pixels.
struct LayoutDrawOp {
  enum class Kind {
    kText,     // text in its font, colour and alignment, transparent,
               // clipped to the rectangle
    kFrame,    // a 1-pixel outline in the colour, no fill
    kFill,     // the rectangle filled with the colour
    kBorder,   // a 3-D border around the rectangle
    kGrid,     // dots every `grid` pixels over the rectangle
    kMark,     // the current item of the layout editor
    kPicture,  // `picture` drawn into the rectangle
  };
  Kind kind = Kind::kText;
  shell::Rect rect;
  std::string text;
  ItemFont font;
  Align alignment = Align::kLeft;
  uint32_t color = kWindowTextColor;
  int grid = 0;
  const Picture* picture = nullptr;

  bool operator==(const LayoutDrawOp&) const = default;
};

// What the view draws for db's record layout, last item first so that the
// first is on top: texts, frames, rectangles and pictures, then the 3-D borders
// of the items that have one (a field item's around its editor). While the
// layout is edited, the snap grid when it is on and the mark of the current
// item come last. Nothing without a record layout in effect.
std::vector<LayoutDrawOp> PaintLayout(const shell::AppState& app,
                                      const engine::DatabaseState& db);

// A command button of the record layout, where the view puts it.
struct LayoutButton {
  int item = 0;  // its index in the record layout
  shell::Rect rect;
  std::string caption;
  ItemFont font;

  bool operator==(const LayoutButton&) const = default;
};
std::vector<LayoutButton> LayoutButtons(const engine::DatabaseState& db);

// A press of the button of item `item`: its command text is run after the
// event, in db's window. Nothing for an item that is no button.
void PressLayoutButton(shell::AppState& app, engine::DatabaseState& db,
                       int item);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_LAYOUT_PAINT_H_
