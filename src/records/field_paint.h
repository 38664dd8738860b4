#ifndef LEXORA_RECORDS_FIELD_PAINT_H_
#define LEXORA_RECORDS_FIELD_PAINT_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/windows/geometry.h"

namespace lexora::editor {
class FieldEditor;
}
namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// What the view of one field editor draws, in pixels from the editor's
// top left corner; the view adds nothing of its own.
struct FieldPaint {
  enum class Style {
    kText,      // the field's colour on the window colour
    kSelected,  // inverted
    kHit,       // a hit term: HitTextColor on HitBackColor
    kMark,      // a button's bytes in the source view
  };
  // Text drawn from (x, y), one line tall; `width` pixels of background in
  // its style's colour. The bytes are the characters to draw.
  struct Run {
    int x = 0;
    int y = 0;
    int width = 0;
    std::string text;
    Style style = Style::kText;
  };
  // A field button outside the source view: a push button at its start
  // byte, one line tall, as wide as its start and end bytes.
  struct Button {
    shell::Rect rect;
    std::string caption;
    int index = 0;
  };

  std::vector<Run> runs;
  std::vector<Button> buttons;
  // Frames of the empty buttons in the source view.
  std::vector<shell::Rect> frames;
  // The caret, 2 pixels wide and a line tall, while the field has the
  // focus.
  std::optional<shell::Rect> caret;
  // A graphic field outside the source view shows its picture instead of
  // its text: width x height pixels, 0xAARRGGBB from the top left.
  int picture_width = 0;
  int picture_height = 0;
  std::shared_ptr<const std::vector<uint32_t>> picture;
  int line_height = 0;
  // Colours as the settings keep them: 0x00BBGGRR.
  uint32_t text_color = 0;
  uint32_t hit_text_color = 0;
  uint32_t hit_back_color = 0;
};

// How an editor is drawn beyond what its own text and selection say.
struct PaintOptions {
  uint32_t text_color = 0;
  // Buttons as marks, not push buttons.
  bool source_view = false;
  // A pilcrow at each hard line end.
  bool pilcrows = false;
  // The caret is drawn where the editor has the focus.
  bool caret = true;
  // Which bytes of the buffer are hit words; empty for none.
  std::vector<bool> hits;
};

// Any field editor as it shows its text: tabs to their stops, white space
// as ViewFlags asks, buttons, the selection and the caret.
FieldPaint PaintEditor(const shell::AppState& app,
                       const editor::FieldEditor& editor,
                       const PaintOptions& options);

// Field `index` of db's current record as its editor shows it: tabs to
// their stops, white space and line-end marks as ViewFlags asks, buttons
// as push buttons or, in the source view, as marks, the selection, and
// the words the current search hit when SearchFlags highlights them.
FieldPaint PaintField(const shell::AppState& app,
                      const engine::DatabaseState& db, int index);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_PAINT_H_
