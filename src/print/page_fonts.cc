/*
 * Turns the font descriptions of formats and fields into the fonts a page surface takes.
 * ElementFontOf chooses between the element's, the field's and the page's font, and sizes in
 * points go through PointsToTenths.
 */
#include "print/page_fonts.h"

#include <cstdint>
#include <cstdlib>

namespace lexora::print {

namespace {

constexpr int kNormal = 400;
constexpr int kBold = 700;

platform::PageFont FromFormat(const FormatFont& font) {
  platform::PageFont page;
  page.face_name = font.face_name;
  // Zero points means no size was given and keeps the default height of PageFont.
  if (font.points != 0) page.height = PointsToTenths(font.points);
  page.weight = font.bold ? kBold : kNormal;
  page.italic = font.italic;
  page.underline = font.underline;
  page.strike_out = font.strike_out;
  return page;
}

}  // namespace

int PointsToTenths(int points) {
  // The sign is dropped, and 64 bits keep the product from overflowing: 12 points give 4224 / 100,
  // cut to 42 tenths of a millimetre.
  return static_cast<int>(static_cast<int64_t>(std::abs(points)) * 352 / 100);
}

platform::PageFont PageFontOf(const FormatFont& font) {
  if (font.face_name.empty()) return platform::PageFont{};
  return FromFormat(font);
}

platform::PageFont FieldFontOf(const records::FontDesc& font) {
  platform::PageFont page;
  page.face_name = font.face_name;
  page.height = PointsToTenths(font.height);
  page.weight = font.weight;
  page.italic = font.italic != 0;
  page.underline = font.underline != 0;
  page.strike_out = font.strike_out != 0;
  return page;
}

platform::PageFont ElementFontOf(const FormatFont& element,
                                 const records::FieldDef* field,
                                 const FormatFont& page) {
  if (!element.face_name.empty()) return FromFormat(element);
  if (field == nullptr) return PageFontOf(page);
  platform::PageFont font = FieldFontOf(field->font);
  if (element.points != 0) font.height = PointsToTenths(element.points);
  // Styles are only added here: an element without bold keeps the field's weight.
  if (element.bold) font.weight = kBold;
  font.italic = font.italic || element.italic;
  font.underline = font.underline || element.underline;
  font.strike_out = font.strike_out || element.strike_out;
  return font;
}

}  // namespace lexora::print
