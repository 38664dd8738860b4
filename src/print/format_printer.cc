/*
 * Lays out the records of a job as cells in a grid of rows and columns, with a header and footer
 * in the margins. Begin opens a page, PrintRecord fills the cell at the origin and moves the
 * origin on, and End closes the last page; Begin has to succeed before the first record. A full
 * grid sends PrintRecord through NextPage, which is End followed by Begin. The origin, page number
 * and record count in state_ link these calls.
 */
#include "print/format_printer.h"

#include <algorithm>
#include <optional>

#include "commands/substitute_variable.h"
#include "engine/database_state.h"
#include "print/cell_text.h"
#include "print/page_fonts.h"
#include "print/printed_field.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace lexora::print {

FormatPrinter::FormatPrinter(shell::AppState& app, const PrintFormat& format,
                             platform::PageSurface& surface)
    : app_(app), format_(format), surface_(surface) {
  ResetOrigin();
}

void FormatPrinter::ResetOrigin() {
  state_.row = 1;
  state_.column = 1;
  state_.x = format_.page.left_margin;
  state_.y = format_.page.top_margin;
}

bool FormatPrinter::Begin() {
  if (!surface_.StartPage()) return false;
  PrintBand(format_.page.header, false);
  return true;
}

bool FormatPrinter::End() {
  PrintBand(format_.page.footer, true);
  return surface_.EndPage();
}

bool FormatPrinter::NextPage() {
  if (!End()) return false;
  // The footer has been printed with the old page number by now; the header that Begin prints gets
  // the new one.
  ++state_.page;
  ResetOrigin();
  return Begin();
}

std::string FormatPrinter::ExpandBandText(std::string_view text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size() && out.size() < kMaxHeaderText) {
    // A brace opens a special value only when something other than a name character follows;
    // before a name character, or at the very end, it is printed as it stands.
    bool special = text[pos] == '{' && pos + 1 < text.size() &&
                   !shell::IsNameChar(text[pos + 1]);
    if (!special) {
      out.push_back(text[pos++]);
      continue;
    }
    commands::SubstituteVariable(app_, text.substr(pos), &out,
                                 kMaxHeaderText - out.size(), state_.count,
                                 state_.page);
    // The scan goes on after the closing brace; without one, the rest of the text is not copied.
    size_t close = text.find('}', pos);
    pos = close == std::string_view::npos ? text.size() : close + 1;
  }
  return out;
}

void FormatPrinter::PrintBand(const std::array<std::string, 3>& texts,
                              bool footer) {
  const PageSettings& page = format_.page;
  platform::PageRect band{page.left_margin, 0,
                          surface_.page_width() - 2 * page.left_margin,
                          page.top_margin};
  if (footer) {
    band.y = surface_.page_height() - page.bottom_margin;
    band.height = page.bottom_margin;
  }
  surface_.SetFont(PageFontOf(page.font));
  surface_.SetTextColor(page.font.color);
  // Headers and footers stand in the margins: a margin of nothing leaves
  // them no room.
  if (band.width <= 0 || band.height <= 0) return;
  for (int i = kBandLeft; i <= kBandRight; ++i) {
    if (texts[i].empty()) continue;
    std::string text = ExpandBandText(texts[i]);
    std::string_view line =
        std::string_view(text).substr(0, text.find_first_of("\r\n"));
    // With a band of 1700 and a line of 500, spare is 1200: the centre text moves right by 600,
    // the right one by 1200. For a line wider than the band spare is negative, and these two start
    // left of the band.
    int spare = band.width - LineWidth(surface_, line, kDefaultTabWidth);
    int x = band.x;
    if (i == kBandCentre) x += spare / 2;
    if (i == kBandRight) x += spare;
    // Headers stand at the band's top, footers at its bottom.
    int y = footer ? band.bottom() - surface_.LineHeight() : band.y;
    surface_.DrawText(x, y, line, band);
  }
}

void FormatPrinter::PrintElement(engine::DatabaseState& db,
                                 const FormatElement& element) {
  platform::PageRect rect{state_.x + element.x, state_.y + element.y,
                          element.width, element.height};
  std::string text;
  const records::FieldDef* field = nullptr;
  TextSetting setting{element.align, false, kDefaultTabWidth};
  // Declared outside the switch because field points into it and is still read when the font is
  // chosen.
  std::optional<PrintedField> printed;
  switch (KindOfElement(element.text)) {
    case ElementKind::kFieldReference:
      printed = ResolvePrintedField(app_, db, element.text);
      // A field the record lacks, or keeps from print, leaves no trace.
      if (!printed) return;
      if (printed->picture != nullptr) {
        surface_.DrawPicture(rect, printed->picture_width,
                             printed->picture_height, *printed->picture);
        if (element.border) surface_.DrawFrame(rect, platform::kBlackColor);
        return;
      }
      text = std::move(printed->text);
      field = &printed->def;
      setting.wrap = printed->wrapped;
      setting.tab_width = printed->def.tab_width;
      break;
    case ElementKind::kSpecialValue:
      commands::SubstituteVariable(app_, element.text, &text, kMaxElementText,
                                   state_.count, state_.page);
      break;
    case ElementKind::kFixedText:
      text = element.text;
      break;
  }
  surface_.SetTextColor(element.font.color);
  surface_.SetFont(ElementFontOf(element.font, field, format_.page.font));
  DrawCellText(surface_, rect, text, setting);
  if (element.border) surface_.DrawFrame(rect, platform::kBlackColor);
}

FormatPrinter::Outcome FormatPrinter::PrintRecord(engine::DatabaseState& db,
                                                  bool last) {
  const RecordSection* section = format_.Find(db.current_record.record_type);
  if (section == nullptr) {
    shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgNoExportSection,
                       {db.current_record.record_type});
    return Outcome::kNoSection;
  }
  // At row 1, column 1 the page holds no record yet, so a section that wants a new page already
  // has one.
  if (section->new_page && (state_.row != 1 || state_.column != 1)) {
    if (!NextPage()) return Outcome::kFailed;
  }
  for (const FormatElement& element : section->elements) {
    PrintElement(db, element);
  }
  if (section->border) {
    surface_.DrawFrame({state_.x, state_.y, section->width, section->height},
                       platform::kBlackColor);
  }
  // Counted before a page change, so that the footer of a full page gets a count with this record
  // in it; the record's own elements got the count without it.
  ++state_.count;
  if (last) return Outcome::kPrinted;
  ++state_.column;
  state_.x += section->width + section->right_gap;
  // With 2 columns, a left margin of 100, a width of 900 and a right gap of 50, cells start at x
  // 100 and 1050. After the second, column is 3, so x returns to 100 and y goes down a row.
  if (state_.column > format_.page.columns) {
    state_.column = 1;
    state_.x = format_.page.left_margin;
    ++state_.row;
    state_.y += section->height + section->bottom_gap;
    if (state_.row > format_.page.rows && !NextPage()) {
      return Outcome::kFailed;
    }
  }
  return Outcome::kPrinted;
}

}  // namespace lexora::print
