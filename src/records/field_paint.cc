/*
 * Turns a field editor's state into a flat list of things to draw: text runs, buttons, frames and
 * a caret, or a picture. PaintField picks the options for a record's field, including which bytes
 * are search hits, and hands them to PaintEditor. That one walks the buffer by display line and
 * byte, advancing a pixel position and passing each glyph to Add, which merges neighbours into
 * runs. Nothing in the editor or the database is changed.
 */
#include "records/field_paint.h"

#include <algorithm>

#include "editor/display_lines.h"
#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "engine/stopwords.h"
#include "engine/term_key.h"
#include "engine/word_chars.h"
#include "records/current_record.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::records {

namespace {

constexpr uint32_t kViewPilcrows = 0x0040;
constexpr uint32_t kViewInvisibles = 0x20000;
// SearchFlags: words the current search hit are highlighted.
constexpr uint32_t kSearchHighlightHitTerms = 0x0004;

using Style = FieldPaint::Style;

// Whether `word` (its bytes as the field holds them) is one of the hit
// terms: folded and cut as the index keeps words, under the field's id or
// under none, as an unrestricted search keeps them.
bool IsHitWord(const shell::AppState& app, const engine::DatabaseState& db,
               const FieldSlot& slot, std::string_view word) {
  // The word is cut at kMaxWordLength characters and folded one at a time, so a longer word
  // matches by its leading part alone.
  std::string value;
  for (char c : word) {
    if (value.size() == engine::kMaxWordLength) break;
    value.push_back(
        static_cast<char>(engine::FoldChar(app, static_cast<uint8_t>(c))));
  }
  // Two lookups are needed, since a term may be stored under id 0 or under this field's id; either
  // one makes the word a hit.
  const engine::KeySet& terms = db.hit_list.hit_terms;
  return terms.Contains(engine::KeySetEntry(engine::TermKey{value, 0},
                                            engine::kKindWord)) ||
         terms.Contains(engine::KeySetEntry(engine::TermKey{value, slot.id()},
                                            engine::kKindWord));
}

// Which bytes of the buffer belong to a hit word.
std::vector<bool> HitBytes(const shell::AppState& app,
                           const engine::DatabaseState& db,
                           const FieldSlot& slot) {
  const std::string& text = slot.editor->buffer();
  std::vector<bool> hit(text.size(), false);
  // When highlighting is off, there are no hit terms or the field is of a typed kind, the result
  // is still as long as the buffer, with every entry false.
  if ((app.settings.search_flags & kSearchHighlightHitTerms) == 0 ||
      db.hit_list.hit_terms.key_count() == 0 || IsTypedKind(slot.type())) {
    return hit;
  }
  size_t i = 0;
  while (i < text.size()) {
    if (!engine::IsWordChar(app, static_cast<uint8_t>(text[i]))) {
      ++i;
      continue;
    }
    // Finds the end of the word, one past its last byte. In "ab cd" the second word has i = 3 and
    // end = 5, so a hit marks bytes 3 and 4.
    size_t end = i;
    while (end < text.size() &&
           engine::IsWordChar(app, static_cast<uint8_t>(text[end]))) {
      ++end;
    }
    if (IsHitWord(app, db, slot, std::string_view(text).substr(i, end - i))) {
      std::fill(hit.begin() + i, hit.begin() + end, true);
    }
    i = end;
  }
  return hit;
}

// Adds `glyph` drawn over [x, x + width) to the runs. A glyph drawn at
// its own width joins the run before when that one has the same style,
// ends there and was drawn at its own widths too; one that the model
// gives another width (a tab, a button's bytes, a mark) stands alone, so
// that the text after it starts where the model puts it.
void Add(FieldPaint* paint, bool* open, int x, int y, int width,
         std::string_view glyph, Style style, bool own_width) {
  // A run at x 2 with width 7 ends at 9, so a glyph of the same style at x 9 and width 6 extends
  // it to width 13. Any gap, style change or new line starts another run.
  if (own_width && *open && !paint->runs.empty()) {
    FieldPaint::Run& last = paint->runs.back();
    if (last.style == style && last.y == y && last.x + last.width == x) {
      last.text += glyph;
      last.width += width;
      return;
    }
  }
  // `open` then remembers whether this new run may be extended by the next glyph.
  paint->runs.push_back(
      FieldPaint::Run{x, y, width, std::string(glyph), style});
  *open = own_width;
}

}  // namespace

FieldPaint PaintField(const shell::AppState& app,
                      const engine::DatabaseState& db, int index) {
  const std::vector<FieldSlot>& fields = db.current_record.fields;
  // An index that is not a field yields an empty paint rather than an error.
  if (index < 0 || static_cast<size_t>(index) >= fields.size()) {
    return FieldPaint();
  }
  const FieldSlot& slot = fields[index];
  PaintOptions options;
  options.text_color = slot.def.color;
  options.source_view = (db.state_flags & engine::kStateSourceView) != 0;
  options.pilcrows = (app.settings.view_flags & kViewPilcrows) != 0 &&
                     TypeCharacter(slot.type()) == 'W';
  // A picture field shows no caret.
  options.caret = !slot.picture;
  // In the source view, or while no pixels are held, a picture field falls through and is painted
  // as text.
  if (slot.picture && slot.picture_pixels && !options.source_view) {
    FieldPaint paint;
    paint.picture_width = slot.picture->width;
    paint.picture_height = slot.picture->height;
    // The pixels are shared with the slot, and runs, caret and line height keep their defaults.
    paint.picture = slot.picture_pixels;
    return paint;
  }
  options.hits = HitBytes(app, db, slot);
  return PaintEditor(app, *slot.editor, options);
}

FieldPaint PaintEditor(const shell::AppState& app,
                       const editor::FieldEditor& editor,
                       const PaintOptions& options) {
  FieldPaint paint;
  const editor::CharWidths& widths = editor.widths();
  const std::string& text = editor.buffer();
  const bool source_view = options.source_view;
  const bool invisibles = (app.settings.view_flags & kViewInvisibles) != 0;
  const bool pilcrows = options.pilcrows;
  paint.line_height = editor.line_height();
  paint.text_color = options.text_color;
  paint.hit_text_color = app.settings.hit_text_color;
  paint.hit_back_color = app.settings.hit_back_color;

  const std::vector<bool>& hits = options.hits;
  const size_t sel_start = editor.selection_start();
  const size_t sel_end = editor.selection_end();
  const std::vector<size_t> starts = editor.DisplayLineStarts();
  // `button` counts start bytes across all lines, to pair each with its entry in the editor's
  // button list. `open` is the run-joining state that Add keeps between calls.
  int button = 0;
  bool open = false;
  for (size_t line = 0; line < starts.size(); ++line) {
    const int y = static_cast<int>(line) * paint.line_height;
    const size_t start = starts[line];
    const size_t end = editor::LineEndOf(text, start, editor.single_line());
    // `x` is measured from the start of the text on this line; kTextLeft is added only to what is
    // drawn, so tab stops don't shift with the margin.
    int x = 0;
    for (size_t i = start; i < end; ++i) {
      const char c = text[i];
      const int next = widths.Advance(x, c);
      const int left = editor::kTextLeft + x;
      // Selection wins over a hit. The size test lets `hits` be empty or shorter than the buffer,
      // and the selection's end byte is not part of it.
      Style style = i >= sel_start && i < sel_end ? Style::kSelected
                    : i < hits.size() && hits[i]  ? Style::kHit
                                                  : Style::kText;
      if (c == editor::kButtonStart || c == editor::kButtonEnd ||
          c == editor::kButtonSeparator) {
        if (source_view) {
          // A start byte directly followed by an end byte has nothing between them, so a frame is
          // put around both. If they advance x from 0 to 6 and then to 12, the frame is 12 wide.
          if (c == editor::kButtonStart && i + 1 < end &&
              text[i + 1] == editor::kButtonEnd) {
            paint.frames.push_back(
                shell::Rect{left, y, widths.Advance(next, text[i + 1]) - x,
                            paint.line_height});
          }
          const char* mark = c == editor::kButtonStart ? "["
                             : c == editor::kButtonEnd ? "]"
                                                       : "|";
          Add(&paint, &open, left, y, next - x, mark,
              style == Style::kSelected ? style : Style::kMark, false);
        } else {
          if (c == editor::kButtonStart) {
            // The button spans through its end byte, but only if that lies on the same display
            // line; otherwise it keeps the width of its start byte.
            size_t close = text.find(editor::kButtonEnd, i + 1);
            int width = next - x;
            if (close != std::string::npos && close < end) {
              width = editor::WidthBetween(widths, text, i, close + 1);
            }
            std::string caption;
            // A start byte with no entry in the button list is drawn with an empty caption.
            if (static_cast<size_t>(button) < editor.buttons().size()) {
              caption = editor.buttons()[button].caption;
            }
            paint.buttons.push_back(FieldPaint::Button{
                shell::Rect{left, y, width, paint.line_height}, caption,
                button});
            ++button;
          }
          // The empty run still paints the byte's background and stops later text from joining the
          // run before it.
          Add(&paint, &open, left, y, next - x, "", style, false);
        }
      } else if (c == '\t') {
        std::string glyph =
            invisibles ? std::string(1, shell::VisibleTabChar(app.settings))
                       : std::string();
        // A tab takes the full distance to its stop even when no character is shown for it.
        Add(&paint, &open, left, y, next - x, glyph, style, false);
      } else if (c == ' ' && invisibles) {
        Add(&paint, &open, left, y, next - x,
            std::string(1, shell::VisibleSpaceChar(app.settings)), style,
            false);
      } else if (c != '\n' && c != '\r') {
        Add(&paint, &open, left, y, next - x, std::string_view(&c, 1), style,
            true);
      }
      x = next;
    }
    // A CR at the line's end tells a hard line end from a wrapped one, and the end of the buffer
    // gets no mark. The width of 0 means the mark paints no background.
    if (pilcrows && end < text.size() && text[end] == '\r') {
      Add(&paint, &open, editor::kTextLeft + x, y, 0,
          std::string(1, shell::PilcrowChar(app.settings)), Style::kText,
          false);
    }
  }
  if (editor.has_focus() && options.caret) {
    const size_t caret = editor.caret();
    const size_t line = editor.CaretLine();
    // Measured from the start of the caret's display line, the same origin the runs use, so the
    // caret lines up with the glyphs.
    const int x = editor::WidthBetween(widths, text, starts[line], caret);
    paint.caret = shell::Rect{editor::kTextLeft + x,
                              static_cast<int>(line) * paint.line_height, 2,
                              paint.line_height};
  }
  return paint;
}

}  // namespace lexora::records
