#include "layout/layout_printout.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "layout/apply_layout.h"
#include "layout/layout_pictures.h"
#include "print/cell_text.h"
#include "print/page_fonts.h"
#include "print/printed_field.h"
#include "print/screen_units.h"
#include "records/current_record.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::layout {

namespace {

using platform::PageRect;
using platform::PageSurface;
using print::PixelsToTenths;

// One thing to draw, placed on the tall sheet the layout makes.
struct SheetOp {
  enum class Kind { kText, kFrame, kFill, kPicture };
  Kind kind = Kind::kText;
  PageRect rect;  // on the sheet
  std::string text;
  platform::PageFont font;
  print::TextSetting setting;
  uint32_t color = platform::kBlackColor;
  int picture_width = 0;
  int picture_height = 0;
  const std::vector<uint32_t>* pixels = nullptr;
};

// The edges are converted, not the sizes, so that items that meet on the
// screen meet on paper.
PageRect TenthsOf(int x, int y, int width, int height) {
  const int left = PixelsToTenths(x);
  const int top = PixelsToTenths(y);
  return PageRect{left, top, PixelsToTenths(x + width) - left,
                  PixelsToTenths(y + height) - top};
}

PageRect TenthsOf(const LayoutItem& item) {
  return TenthsOf(item.x, item.y, item.width, item.height);
}

// A border goes round its item a screen pixel outside it, as on the
// screen, so that it does not touch the text.
PageRect BorderAround(const PageRect& rect) {
  const int gap = PixelsToTenths(1);
  return PageRect{rect.x - gap, rect.y - gap, rect.width + 2 * gap,
                  rect.height + 2 * gap};
}

print::Align PrintAlign(Align alignment) {
  switch (alignment) {
    case Align::kLeft:
      break;
    case Align::kCentre:
      return print::Align::kCenter;
    case Align::kRight:
      return print::Align::kRight;
  }
  return print::Align::kLeft;
}

// A text item's font on paper: the device's own unless the item names a
// face.
platform::PageFont ItemPageFont(const ItemFont& font) {
  if (font.face_name.empty()) return platform::PageFont{};
  platform::PageFont page;
  page.face_name = font.face_name;
  if (font.points != 0) page.height = print::PointsToTenths(font.points);
  page.weight = font.weight;
  page.italic = font.italic;
  page.underline = font.underline;
  page.strike_out = font.strike_out;
  return page;
}

class SheetBuilder {
 public:
  explicit SheetBuilder(PageSurface& surface) : surface_(surface) {}

  std::vector<SheetOp>& ops() { return ops_; }

  void Shape(SheetOp::Kind kind, const PageRect& rect, uint32_t color) {
    SheetOp op;
    op.kind = kind;
    op.rect = rect;
    op.color = color;
    ops_.push_back(std::move(op));
  }

  void Picture(const PageRect& rect, int width, int height,
               const std::vector<uint32_t>& pixels) {
    SheetOp op;
    op.kind = SheetOp::Kind::kPicture;
    op.rect = rect;
    op.picture_width = width;
    op.picture_height = height;
    op.pixels = &pixels;
    ops_.push_back(std::move(op));
  }

  // The lines of `text` set in `rect`, one op each; with `grow` the
  // rectangle takes every line, otherwise lines that would start below it
  // are left out. Gives the height the lines take.
  int Text(PageRect rect, std::string_view text, const platform::PageFont& font,
           uint32_t color, const print::TextSetting& setting, bool grow) {
    surface_.SetFont(font);
    const int advance =
        std::max(1, surface_.LineHeight() + surface_.ExternalLeading());
    std::vector<std::string_view> lines =
        print::CellLines(surface_, text, rect.width, setting,
                         std::numeric_limits<size_t>::max());
    if (grow) rect.height = static_cast<int>(lines.size()) * advance;
    const print::TextSetting one_line{setting.align, false, setting.tab_width};
    for (size_t i = 0; i < lines.size(); ++i) {
      const int top = rect.y + static_cast<int>(i) * advance;
      if (top >= rect.bottom()) break;
      SheetOp op;
      op.kind = SheetOp::Kind::kText;
      op.rect = PageRect{rect.x, top, rect.width,
                         std::min(advance, rect.bottom() - top)};
      op.text = std::string(lines[i]);
      op.font = font;
      op.color = color;
      op.setting = one_line;
      ops_.push_back(std::move(op));
    }
    return rect.height;
  }

 private:
  PageSurface& surface_;
  std::vector<SheetOp> ops_;
};

// The layout's own items, last first so that the first lies on top; their
// borders after them.
void AddOwnItems(const Layout& layout, const RecordLayout& record,
                 SheetBuilder& sheet) {
  std::vector<PageRect> borders;
  for (auto it = record.items.rbegin(); it != record.items.rend(); ++it) {
    const LayoutItem& item = *it;
    const PageRect rect = TenthsOf(item);
    switch (item.kind) {
      case ItemKind::kText:
        sheet.Text(rect, item.text, ItemPageFont(item.font), item.color,
                   {PrintAlign(item.alignment), true, print::kDefaultTabWidth},
                   false);
        break;
      case ItemKind::kFrame:
        sheet.Shape(SheetOp::Kind::kFrame, rect, item.color);
        break;
      case ItemKind::kRectangle:
        sheet.Shape(SheetOp::Kind::kFill, rect, item.color);
        break;
      case ItemKind::kBitmap:
      case ItemKind::kMetafile:
      case ItemKind::kImaging:
        if (const layout::Picture* picture = ItemPicture(layout, item)) {
          sheet.Picture(rect, picture->width, picture->height, picture->pixels);
        }
        break;
      case ItemKind::kField:
      case ItemKind::kButton:
        continue;
    }
    if (item.border()) borders.push_back(BorderAround(rect));
  }
  for (const PageRect& rect : borders) {
    sheet.Shape(SheetOp::Kind::kFrame, rect, platform::kBlackColor);
  }
}

// The field items, each field at the first item that names it.
void AddFields(engine::DatabaseState& db, const RecordLayout& record,
               SheetBuilder& sheet) {
  std::vector<bool> placed(db.current_record.fields.size(), false);
  for (const LayoutItem& item : record.items) {
    if (item.kind != ItemKind::kField) continue;
    int index =
        records::FindField(db.current_record, item.field_id, item.occurrence);
    if (index < 0 || placed[index]) continue;
    placed[index] = true;
    const records::FieldSlot& slot = db.current_record.fields[index];
    if (print::ExcludedFromOutput(slot.def)) continue;
    PageRect rect = TenthsOf(item);
    if (slot.picture && slot.picture_pixels != nullptr) {
      if (item.auto_size()) {
        rect =
            TenthsOf(item.x, item.y, slot.picture->width, slot.picture->height);
      }
      sheet.Picture(rect, slot.picture->width, slot.picture->height,
                    *slot.picture_pixels);
    } else {
      std::string text = slot.ShownText();
      std::erase(text, '\x0E');
      const bool wrap = records::TypeCharacter(slot.type()) == 'W';
      rect.height =
          std::max(item.auto_size() ? 0 : rect.height,
                   sheet.Text(rect, text, print::FieldFontOf(slot.def.font),
                              slot.def.color,
                              {print::Align::kLeft, wrap, slot.def.tab_width},
                              item.auto_size()));
    }
    if (item.border()) {
      sheet.Shape(SheetOp::Kind::kFrame, BorderAround(rect),
                  platform::kBlackColor);
    }
  }
}

// The sheet cut into pages: each band of the printable height is one page.
class Pages {
 public:
  explicit Pages(PageSurface& surface)
      : margin_(std::min(kLayoutPrintMargin, surface.page_height() / 4)),
        band_(std::max(1, surface.page_height() - 2 * margin_)) {}

  int PageOf(int y) const { return y <= 0 ? 0 : y / band_; }
  int Top(int page) const { return page * band_; }
  int Bottom(int page) const { return Top(page) + band_; }
  // Where a point of the sheet lies on `page`.
  PageRect OnPage(const PageRect& rect, int page) const {
    return PageRect{rect.x + margin_, rect.y - Top(page) + margin_, rect.width,
                    rect.height};
  }

 private:
  int margin_;
  int band_;
};

// One drawing of an op on a page of the sheet.
struct Placed {
  int page = 0;
  size_t op = 0;
  PageRect rect;  // on the page
};

// Where each op is drawn, page by page in drawing order: a text line or a
// picture on the page its top falls on, a frame or fill once on every page
// it crosses, cut at that page's edges.
std::vector<Placed> PlaceOps(const std::vector<SheetOp>& ops,
                             const Pages& pages) {
  std::vector<Placed> placed;
  for (size_t i = 0; i < ops.size(); ++i) {
    const SheetOp& op = ops[i];
    const bool cut =
        op.kind == SheetOp::Kind::kFrame || op.kind == SheetOp::Kind::kFill;
    const int first = pages.PageOf(op.rect.y);
    const int last =
        cut ? pages.PageOf(std::max(op.rect.y, op.rect.bottom() - 1)) : first;
    for (int page = first; page <= last; ++page) {
      PageRect piece = op.rect;
      if (cut) {
        const int top = std::max(piece.y, pages.Top(page));
        const int bottom = std::min(piece.bottom(), pages.Bottom(page));
        piece.y = top;
        piece.height = bottom - top;
      }
      placed.push_back(Placed{page, i, pages.OnPage(piece, page)});
    }
  }
  std::stable_sort(
      placed.begin(), placed.end(),
      [](const Placed& a, const Placed& b) { return a.page < b.page; });
  return placed;
}

void Draw(PageSurface& surface, const SheetOp& op, const PageRect& rect) {
  switch (op.kind) {
    case SheetOp::Kind::kText:
      surface.SetFont(op.font);
      surface.SetTextColor(op.color);
      print::DrawCellText(surface, rect, op.text, op.setting);
      break;
    case SheetOp::Kind::kFrame:
      surface.DrawFrame(rect, op.color);
      break;
    case SheetOp::Kind::kFill:
      surface.FillRect(rect, op.color);
      break;
    case SheetOp::Kind::kPicture:
      surface.DrawPicture(rect, op.picture_width, op.picture_height,
                          *op.pixels);
      break;
  }
}

}  // namespace

print::LayoutPrintout PrintByLayout(shell::AppState& /*app*/,
                                    engine::DatabaseState& db,
                                    platform::PageSurface& surface) {
  const RecordLayout* record = AppliedRecordLayout(db);
  if (record == nullptr) return print::LayoutPrintout::kNoLayout;

  SheetBuilder sheet(surface);
  AddOwnItems(*db.layout, *record, sheet);
  AddFields(db, *record, sheet);
  const Pages pages(surface);
  const std::vector<Placed> placed = PlaceOps(sheet.ops(), pages);

  const int page_count = placed.empty() ? 1 : placed.back().page + 1;
  size_t next = 0;
  for (int page = 0; page < page_count; ++page) {
    if (!surface.StartPage()) return print::LayoutPrintout::kFailed;
    for (; next < placed.size() && placed[next].page == page; ++next) {
      Draw(surface, sheet.ops()[placed[next].op], placed[next].rect);
    }
    if (!surface.EndPage()) return print::LayoutPrintout::kFailed;
  }
  return print::LayoutPrintout::kPrinted;
}

void InstallLayoutPrintout(shell::AppState& app) {
  app.print_by_layout = PrintByLayout;
}

}  // namespace lexora::layout
