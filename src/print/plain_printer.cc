/*
 * Prints one record field by field down the page, names at the left and contents beside them.
 * PrintPlainRecord opens the first page and then asks PlainPage for room before each picture or
 * line, draws at its y, and advances it by the height used. Text is cut into lines first, so that
 * a long field can run over several pages.
 */
#include "print/plain_printer.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>

#include "engine/database_state.h"
#include "print/cell_text.h"
#include "print/page_fonts.h"
#include "print/printed_field.h"
#include "print/screen_units.h"
#include "records/type_word.h"

namespace lexora::print {

namespace {

// Keeps the place on a page that is already started. Room has to come before y is read for
// drawing, since it may change the page and move y back to the top; Advance itself never changes
// the page.
class PlainPage {
 public:
  explicit PlainPage(platform::PageSurface& surface)
      : surface_(surface),
        bottom_(surface.page_height() - kPlainMargin),
        y_(kPlainMargin) {}

  int y() const { return y_; }
  // Makes room for `height` more: a new page when it would pass the bottom
  // margin, unless the page is still empty, so that something too tall for
  // any page is printed where it starts rather than on endless new pages.
  bool Room(int height) {
    if (y_ + height <= bottom_ || y_ == kPlainMargin) return true;
    if (!surface_.EndPage() || !surface_.StartPage()) return false;
    y_ = kPlainMargin;
    return true;
  }
  void Advance(int height) { y_ += height; }

 private:
  platform::PageSurface& surface_;
  int bottom_;
  int y_;
};

}  // namespace

bool PrintPlainRecord(engine::DatabaseState& db,
                      platform::PageSurface& surface) {
  const platform::PageFont plain{"MS Sans Serif", kPlainFontHeight, 400};
  const int left = kPlainMargin;
  const int right = surface.page_width() - kPlainMargin;
  const int column = PixelsToTenths(db.header.field_bar_width);
  const int text_x = left + column;
  // A name column that takes up the whole page leaves a width of zero, not a negative one.
  const int width = std::max(0, right - text_x);
  if (!surface.StartPage()) return false;
  PlainPage page(surface);
  for (const records::FieldSlot& slot : db.current_record.fields) {
    if (ExcludedFromOutput(slot.def)) continue;
    if (slot.picture) {
      int height = PixelsToTenths(slot.picture->height);
      if (!page.Room(height)) return false;
      if (column > 0) {
        surface.SetFont(plain);
        surface.SetTextColor(0);
        surface.DrawText(left, page.y(), slot.def.name,
                         {left, page.y(), column, height});
      }
      if (slot.picture_pixels != nullptr) {
        surface.DrawPicture(
            {text_x, page.y(), PixelsToTenths(slot.picture->width), height},
            slot.picture->width, slot.picture->height, *slot.picture_pixels);
      }
      page.Advance(height + kPlainFieldGap);
      continue;
    }
    std::string text = slot.ShownText();
    // Taken out before the text is measured, so that these characters affect neither the line
    // breaks nor the output.
    std::erase(text, '\x0E');
    TextSetting setting{Align::kLeft,
                        records::TypeCharacter(slot.type()) == 'W',
                        slot.def.tab_width};
    // CellLines measures on the surface, so the field's font has to be set before the text is
    // broken into lines.
    surface.SetFont(FieldFontOf(slot.def.font));
    // At least 1, so that y moves on with each line even if the font reports no height.
    int advance = std::max(1, surface.LineHeight() + surface.ExternalLeading());
    bool first = true;
    for (std::string_view line :
         CellLines(surface, text, width, setting,
                   std::numeric_limits<size_t>::max())) {
      if (!page.Room(advance)) return false;
      // The name stands beside the first line only and is not repeated when the field runs on to a
      // new page. It needs the plain font, so the field's own font is set again afterwards.
      if (first && column > 0) {
        surface.SetFont(plain);
        surface.SetTextColor(0);
        surface.DrawText(left, page.y(), slot.def.name,
                         {left, page.y(), column, advance});
        surface.SetFont(FieldFontOf(slot.def.font));
      }
      first = false;
      surface.SetTextColor(slot.def.color);
      // Wrapping is off because the line has already been cut to the width.
      DrawCellText(surface, {text_x, page.y(), width, advance}, line,
                   TextSetting{Align::kLeft, false, slot.def.tab_width});
      page.Advance(advance);
    }
    page.Advance(kPlainFieldGap);
  }
  return surface.EndPage();
}

}  // namespace lexora::print
