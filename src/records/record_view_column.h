#ifndef LEXORA_RECORDS_RECORD_VIEW_COLUMN_H_
#define LEXORA_RECORDS_RECORD_VIEW_COLUMN_H_

#include <string>
#include <vector>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The field-name column at the left of the field area: its width is the
// database header's Field Bar Width, 0 for no column.
int FieldBarWidth(const engine::DatabaseState& db);
// Clamped to 0 to 255; reaches the file when the header is next written.
void SetFieldBarWidth(engine::DatabaseState& db, int width);

// The mouse in the field area, in field-area pixels. Left of the divider a
// press focuses the field beside it with its whole text selected; on the
// divider a press starts a drag that moves the column's edge with the
// mouse, and releasing it lays the fields out again. Nothing happens
// without a column.
void FieldAreaMouseDown(shell::AppState& app, engine::DatabaseState& db, int x,
                        int y, bool double_click);
void FieldAreaMouseMove(shell::AppState& app, engine::DatabaseState& db, int x);
void FieldAreaMouseUp(shell::AppState& app, engine::DatabaseState& db);

// A colour of the system's button scheme.
enum class ButtonColor { kText, kShadow, kHighlight };

// One step of painting the column, in field-area pixels: a line one pixel
// wide from (left, top) to (right, bottom), or a field type's name on one
// line at the top left of that rectangle, in the list font on a
// transparent background, with no mnemonic processing.
struct DrawOp {
  enum class Kind { kLine, kText };
  Kind kind = Kind::kLine;
  ButtonColor color = ButtonColor::kText;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  std::string text;

  bool operator==(const DrawOp&) const = default;
};

// What the view draws for the column: a sunken frame around each shown
// editor with its field's name beside it, and one around the whole column.
// Nothing without fields or while the window is going after a failure;
// without a column, no frames and no names.
std::vector<DrawOp> PaintFieldNameColumn(const shell::AppState& app,
                                         const engine::DatabaseState& db);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_VIEW_COLUMN_H_
