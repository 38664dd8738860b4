/*
 * Carries page, record and element settings into the editor's dialogs and back. Each dialog
 * constructor turns lengths into text through LengthFormat, the text is edited, ok_enabled checks
 * that it still reads, and Result parses it into a structure again. Result reports no failure, so
 * it belongs after ok_enabled has returned true. Lengths here are editor units, whereas
 * format_file.cc holds them in tenths of a millimetre, so a format needs converting between the
 * two.
 */
#include "print/format_editor_dialogs.h"

#include <algorithm>

#include "print/format_editor.h"
#include "records/field_font_dialog.h"
#include "records/measurement.h"
#include "shell/app_state.h"

namespace lexora::print {

namespace {

// Editor units are thirds of a millimetre.
int32_t TenthsOfUnits(int units) { return units * 10 / kUnitsPerMillimetre; }
// Widens to 64 bits before multiplying, since a large typed length could overflow 32. 250 tenths
// (25 mm) become 250 * 3 / 10 = 75 units; a fraction of a unit is dropped.
int UnitsOfTenths(int32_t tenths) {
  return static_cast<int>(static_cast<int64_t>(tenths) * kUnitsPerMillimetre /
                          10);
}

std::string Cut(std::string text, size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

}  // namespace

LengthFormat::LengthFormat(const shell::AppState& app)
    : settings_(records::ValueSettingsOf(app)), unit_(app.settings.units) {}

std::string LengthFormat::Show(int units) const {
  return records::FormatMeasurement(settings_, TenthsOfUnits(units), unit_);
}

// On failure *units keeps its old value; the Result methods show no error and simply keep what was
// there.
bool LengthFormat::Read(const std::string& text, int* units) const {
  int32_t tenths = 0;
  if (!records::ParseMeasurement(settings_, text, unit_, &tenths)) return false;
  *units = UnitsOfTenths(tenths);
  return true;
}

// *font changes only when RunDialog returns true; without a user interface or on cancel it stays
// as it was. FormatFont holds bold as a flag, the dialog as a weight: bold goes in as 700, and a
// weight of 600 comes back as not bold.
void ChooseFormatFont(shell::AppState& app, FormatFont* font) {
  if (app.platform.ui == nullptr) return;
  records::FontDesc desc;
  desc.face_name = font->face_name;
  desc.height = static_cast<int16_t>(font->points);
  desc.weight = font->bold ? 700 : 400;
  desc.italic = font->italic;
  desc.underline = font->underline;
  desc.strike_out = font->strike_out;
  records::FieldFontDialog dialog(desc, font->color);
  if (!app.platform.ui->RunDialog(dialog)) return;
  font->face_name = Cut(dialog.font.face_name, kMaxElementFaceName);
  font->points = dialog.font.height;
  font->bold = dialog.font.weight >= 700;
  font->italic = dialog.font.italic != 0;
  font->underline = dialog.font.underline != 0;
  font->strike_out = dialog.font.strike_out != 0;
  font->color = dialog.color;
}

PageDialog::PageDialog(shell::AppState& app, const PageSettings& page)
    : rows(page.rows),
      columns(page.columns),
      header(page.header),
      footer(page.footer),
      font(page.font),
      app_(app),
      lengths_(app) {
  left_margin = lengths_.Show(page.left_margin);
  top_margin = lengths_.Show(page.top_margin);
  bottom_margin = lengths_.Show(page.bottom_margin);
}

bool PageDialog::ok_enabled() const {
  int ignored;
  return rows >= 1 && columns >= 1 && lengths_.Read(left_margin, &ignored) &&
         lengths_.Read(top_margin, &ignored) &&
         lengths_.Read(bottom_margin, &ignored);
}

PageSettings PageDialog::Result() const {
  PageSettings page;
  page.rows = std::max(1, rows);
  page.columns = std::max(1, columns);
  lengths_.Read(left_margin, &page.left_margin);
  lengths_.Read(top_margin, &page.top_margin);
  lengths_.Read(bottom_margin, &page.bottom_margin);
  for (int i = kBandLeft; i <= kBandRight; ++i) {
    page.header[i] = Cut(header[i], kMaxHeaderText);
    page.footer[i] = Cut(footer[i], kMaxHeaderText);
  }
  page.font = font;
  // ChooseFormatFont cuts the name to the element limit; a page has a limit of its own.
  page.font.face_name = Cut(font.face_name, kMaxPageFaceName);
  return page;
}

RecordDialog::RecordDialog(shell::AppState& app, const RecordSection& section)
    : border(section.border), new_page(section.new_page), lengths_(app) {
  width = lengths_.Show(section.width);
  height = lengths_.Show(section.height);
  right_gap = lengths_.Show(section.right_gap);
  bottom_gap = lengths_.Show(section.bottom_gap);
}

bool RecordDialog::ok_enabled() const {
  int ignored;
  return lengths_.Read(width, &ignored) && lengths_.Read(height, &ignored) &&
         lengths_.Read(right_gap, &ignored) &&
         lengths_.Read(bottom_gap, &ignored);
}

// Takes the section by value so that its record type and elements, which the dialog doesn't show,
// pass through unchanged.
RecordSection RecordDialog::Result(RecordSection section) const {
  lengths_.Read(width, &section.width);
  lengths_.Read(height, &section.height);
  lengths_.Read(right_gap, &section.right_gap);
  lengths_.Read(bottom_gap, &section.bottom_gap);
  section.border = border;
  section.new_page = new_page;
  return section;
}

ElementDialog::ElementDialog(shell::AppState& app, const FormatElement& element)
    : text(element.text),
      align(element.align),
      border(element.border),
      font(element.font),
      app_(app),
      lengths_(app) {
  x = lengths_.Show(element.x);
  y = lengths_.Show(element.y);
  width = lengths_.Show(element.width);
  height = lengths_.Show(element.height);
}

bool ElementDialog::ok_enabled() const {
  // w and h are compared only after both have been read, as && stops at the first failure. A size
  // equal to kMinimumSize is refused.
  int w = 0, h = 0, ignored;
  return lengths_.Read(x, &ignored) && lengths_.Read(y, &ignored) &&
         lengths_.Read(width, &w) && lengths_.Read(height, &h) &&
         w > PrintFormatEditor::kMinimumSize &&
         h > PrintFormatEditor::kMinimumSize;
}

FormatElement ElementDialog::Result() const {
  FormatElement element;
  element.text = Cut(text, kMaxText);
  lengths_.Read(x, &element.x);
  lengths_.Read(y, &element.y);
  lengths_.Read(width, &element.width);
  lengths_.Read(height, &element.height);
  element.align = align;
  element.border = border;
  element.font = font;
  return element;
}

}  // namespace lexora::print
