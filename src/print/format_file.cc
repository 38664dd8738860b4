/*
 * Turns the text of a print format file into a PrintFormat and back, with loading and saving on
 * top. Parsing goes line by line: the first character, and whether a record line has come before,
 * decide how a line is read, and small token readers then walk along it through a shared position.
 * Writing mirrors this, quoting or indenting where the reader would otherwise split or misjudge a
 * line. Lengths are whole millimetres in the file and tenths in memory, so 12 is held as 120.
 * Loading and saving must use the same record character.
 */
#include "print/format_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "platform/files.h"
#include "print/format_keywords.h"
#include "print/print_messages.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::print {

namespace {

// A format keeps its lengths in 16-bit millimetres.
constexpr int kMaxMillimetres = std::numeric_limits<int16_t>::max();

// Counting '=' as a separator makes "Rows=3", "Rows = 3" and "Rows 3" read alike.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '='; }

// The lines of a text, without their line ends; blank lines are left out.
std::vector<std::string_view> FormatLines(std::string_view text) {
  // The views point into `text`, which must outlive them. Dropping blank lines also lets callers
  // use line.front() without a check.
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!shell::TrimWhiteSpace(line).empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Reads the quoted string that starts at *pos (its opening quote) up to
// its partner quote or the end of the line.
std::string ReadQuoted(std::string_view line, size_t* pos) {
  char close = shell::ClosingQuote(line[*pos]);
  size_t start = *pos + 1;
  // There is no escape for a quote inside the string: the first partner quote ends it. For "Big
  // Name" with its quotes at 0 and 9, the token is characters 1 to 8 and *pos becomes 10. With no
  // partner the rest of the line is taken and *pos stops at its end.
  size_t end = line.find(close, start);
  if (end == std::string_view::npos) end = line.size();
  *pos = std::min(end + 1, line.size());
  return std::string(line.substr(start, end - start));
}

// The next token after any separators: a quoted string or a run up to a
// separator. False when only separators are left.
bool NextToken(std::string_view line, size_t* pos, std::string* token) {
  while (*pos < line.size() && IsSeparator(line[*pos])) ++*pos;
  if (*pos >= line.size()) return false;
  if (shell::ClosingQuote(line[*pos]) != 0) {
    *token = ReadQuoted(line, pos);
    return true;
  }
  size_t start = *pos;
  while (*pos < line.size() && !IsSeparator(line[*pos])) ++*pos;
  *token = std::string(line.substr(start, *pos - start));
  return true;
}

// A decimal number with an optional leading minus sign, held within
// +-kMaxMillimetres; none when the token is no number.
std::optional<int> ParseMillimetres(std::string_view token) {
  bool negative = !token.empty() && token.front() == '-';
  if (negative) token.remove_prefix(1);
  // A lone "-" is no number either.
  if (token.empty()) return std::nullopt;
  int value = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    // Limiting after every digit keeps value * 10 far inside an int however long the token is:
    // 40000 goes 4, 40, 400, 4000, then 32767.
    value = std::min(value * 10 + (c - '0'), kMaxMillimetres);
  }
  return negative ? -value : value;
}

// A missing or unreadable value counts as 0, so the caller can't tell it from a written 0.
int TenthsOf(std::string_view token) {
  return ParseMillimetres(token).value_or(0) * 10;
}

// Shares the millimetre reader, so it has the same limits and lets negative numbers through; rows
// and columns are raised to 1 by the caller.
int PointsOf(std::string_view token) {
  return ParseMillimetres(token).value_or(0);
}

// A 32-bit colour, decimal or, where `hex` allows it, "0x" hexadecimal.
uint32_t ColorOf(std::string_view token, bool hex) {
  // A bare "0x" is too short to count as hexadecimal and gives 0. Where `hex` is false, "0xFF"
  // also gives 0, because reading stops at the x.
  unsigned base = 10;
  if (hex && token.size() > 2 && token[0] == '0' &&
      (token[1] == 'x' || token[1] == 'X')) {
    base = 16;
    token.remove_prefix(2);
  }
  uint64_t value = 0;
  for (char c : token) {
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (base == 16 && shell::ToLower(c) >= 'a' &&
               shell::ToLower(c) <= 'f') {
      digit = static_cast<unsigned>(shell::ToLower(c) - 'a' + 10);
    } else {
      // Digits read so far still count: decimal "12ab" gives 12.
      break;
    }
    value = std::min<uint64_t>(value * base + digit, 0xFFFFFFFFu);
  }
  return static_cast<uint32_t>(value);
}

std::string Cut(std::string text, size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// Handles one keyword and its value per line; anything after them is ignored. The style flags are
// switched on by the keyword alone, whatever value follows, so a style that is off has to be
// absent from the file.
void ReadPageLine(std::string_view line, PageSettings* page,
                  std::vector<unsigned>* unknown) {
  size_t pos = 0;
  std::string word;
  if (!NextToken(line, &pos, &word)) return;
  std::optional<PageKeyword> keyword = FindPageKeyword(word);
  if (!keyword) {
    unknown->push_back(kExtUnknownPageKeyword);
    return;
  }
  std::string value;
  // The result isn't needed: with no token left, value stays empty, which reads as 0 for a number
  // and clears a text.
  NextToken(line, &pos, &value);
  switch (*keyword) {
    case PageKeyword::kBold:
      page->font.bold = true;
      break;
    case PageKeyword::kItalic:
      page->font.italic = true;
      break;
    case PageKeyword::kStrikeOut:
      page->font.strike_out = true;
      break;
    case PageKeyword::kUnderline:
      page->font.underline = true;
      break;
    case PageKeyword::kBottomMargin:
      page->bottom_margin = TenthsOf(value);
      break;
    case PageKeyword::kLeftMargin:
      page->left_margin = TenthsOf(value);
      break;
    case PageKeyword::kTopMargin:
      page->top_margin = TenthsOf(value);
      break;
    case PageKeyword::kColor:
      // Page colours may be hexadecimal; those of elements are decimal only.
      page->font.color = ColorOf(value, true);
      break;
    // A page holds at least one cell: fewer rows or columns would leave no
    // place for a record.
    case PageKeyword::kColumns:
      page->columns = std::max(1, PointsOf(value));
      break;
    case PageKeyword::kRows:
      page->rows = std::max(1, PointsOf(value));
      break;
    case PageKeyword::kPoints:
      page->font.points = PointsOf(value);
      break;
    case PageKeyword::kFont:
      page->font.face_name = Cut(value, kMaxPageFaceName);
      break;
    case PageKeyword::kHeader:
      page->header[kBandCentre] = Cut(value, kMaxHeaderText);
      break;
    case PageKeyword::kLeftHeader:
      page->header[kBandLeft] = Cut(value, kMaxHeaderText);
      break;
    case PageKeyword::kRightHeader:
      page->header[kBandRight] = Cut(value, kMaxHeaderText);
      break;
    case PageKeyword::kFooter:
      page->footer[kBandCentre] = Cut(value, kMaxHeaderText);
      break;
    case PageKeyword::kLeftFooter:
      page->footer[kBandLeft] = Cut(value, kMaxHeaderText);
      break;
    case PageKeyword::kRightFooter:
      page->footer[kBandRight] = Cut(value, kMaxHeaderText);
      break;
  }
}

// Reads up to four lengths; a token that is no number is left for the
// keywords, and the lengths it stands in for stay 0.
void ReadRectangle(std::string_view line, size_t* pos,
                   std::array<int*, 4> lengths) {
  // In "10 20 Border" the first two lengths become 100 and 200. Border is no number, so the
  // position goes back to before it and ReadElementKeywords finds it there. A fifth number isn't
  // read here and ends up reported as an unknown keyword.
  for (int* length : lengths) {
    size_t before = *pos;
    std::string token;
    if (!NextToken(line, pos, &token)) return;
    std::optional<int> mm = ParseMillimetres(token);
    if (!mm) {
      *pos = before;
      return;
    }
    *length = *mm * 10;
  }
}

// The keywords after an element's or a record's lengths. Color, Font and
// Points take the token after them as their value.
void ReadElementKeywords(std::string_view line, size_t pos,
                         FormatElement* element, RecordSection* section,
                         std::vector<unsigned>* unknown) {
  // Exactly one of `element` and `section` is non-null; the other kind of line passes null.
  std::string word;
  while (NextToken(line, &pos, &word)) {
    std::optional<ElementKeyword> keyword = FindElementKeyword(word);
    if (!keyword) {
      // Only the word itself is skipped. In "Size=3" the 3 is looked up next and reported as well,
      // which adds two codes.
      unknown->push_back(kExtUnknownElementKeyword);
      continue;
    }
    std::string value;
    if (*keyword == ElementKeyword::kColor ||
        *keyword == ElementKeyword::kFont ||
        *keyword == ElementKeyword::kPoints) {
      NextToken(line, &pos, &value);
    }
    // A record line heeds only Border and NewPage. The value of a Color, Font or Points has been
    // consumed by now, so it isn't mistaken for a keyword.
    if (section != nullptr) {
      if (*keyword == ElementKeyword::kBorder) section->border = true;
      if (*keyword == ElementKeyword::kNewPage) section->new_page = true;
      continue;
    }
    switch (*keyword) {
      case ElementKeyword::kBold:
        element->font.bold = true;
        break;
      case ElementKeyword::kBorder:
        element->border = true;
        break;
      case ElementKeyword::kCenter:
      case ElementKeyword::kCentre:
        element->align = Align::kCenter;
        break;
      case ElementKeyword::kLeft:
        element->align = Align::kLeft;
        break;
      case ElementKeyword::kRight:
        element->align = Align::kRight;
        break;
      case ElementKeyword::kColor:
        element->font.color = ColorOf(value, false);
        break;
      case ElementKeyword::kFont:
        element->font.face_name = Cut(value, kMaxElementFaceName);
        break;
      case ElementKeyword::kItalic:
        element->font.italic = true;
        break;
      case ElementKeyword::kPoints:
        element->font.points = PointsOf(value);
        break;
      case ElementKeyword::kStrikeOut:
        element->font.strike_out = true;
        break;
      case ElementKeyword::kUnderline:
        element->font.underline = true;
        break;
      // Known but without effect on an element, so it isn't reported as unknown.
      case ElementKeyword::kNewPage:
        break;
    }
  }
}

// The caller has checked that the first character is the record character, so reading starts at 1.
// If R were that character, "R lx 80 50 5 5 Border" would give type "lx", width 800, height 500,
// both gaps 50 and a border.
RecordSection ReadRecordLine(std::string_view line,
                             std::vector<unsigned>* unknown) {
  RecordSection section;
  size_t pos = 1;
  while (pos < line.size() && line[pos] == ' ') ++pos;
  size_t start = pos;
  while (pos < line.size() && line[pos] != '\t' && line[pos] != ' ') ++pos;
  section.record_type =
      Cut(std::string(line.substr(start, pos - start)), kMaxRecordTypeName);
  ReadRectangle(line, &pos,
                {&section.width, &section.height, &section.right_gap,
                 &section.bottom_gap});
  ReadElementKeywords(line, pos, nullptr, &section, unknown);
  return section;
}

FormatElement ReadElementLine(std::string_view line,
                              std::vector<unsigned>* unknown) {
  FormatElement element;
  // Only spaces are skipped here, not tabs, because a tab straight away means an empty text.
  // NextToken won't do for the text: it would skip that tab and take the first length instead, and
  // it would split "a=b" at the '='.
  size_t pos = 0;
  while (pos < line.size() && line[pos] == ' ') ++pos;
  if (pos < line.size() && shell::ClosingQuote(line[pos]) != 0) {
    element.text = ReadQuoted(line, &pos);
  } else {
    size_t start = pos;
    while (pos < line.size() && line[pos] != '\t' && line[pos] != ' ') ++pos;
    element.text = std::string(line.substr(start, pos - start));
  }
  element.text = Cut(std::move(element.text), kMaxElementText);
  ReadRectangle(line, &pos,
                {&element.x, &element.y, &element.width, &element.height});
  ReadElementKeywords(line, pos, &element, nullptr, unknown);
  return element;
}

// Whole millimetres for the file.
std::string Millimetres(int tenths) { return std::to_string(tenths / 10); }

// Keeps the order in which ReadRectangle fills its lengths. Fractions of a millimetre are lost:
// 125 tenths are written as 12.
std::string Lengths(int a, int b, int c, int d) {
  return Millimetres(a) + " " + Millimetres(b) + " " + Millimetres(c) + " " +
         Millimetres(d);
}

// Returns an empty string for an attribute that isn't set, and the caller still ends the line, so
// each keyword keeps its place in the file. The leading space is skipped by NextToken on reading;
// it keeps the keyword's first letter from being taken for the record character.
std::string PageLine(const PageSettings& page, PageKeyword keyword) {
  std::string name(PageKeywordName(keyword));
  auto flag = [&](bool on) { return on ? " " + name : std::string(); };
  auto number = [&](int value) {
    return " " + name + "=" + std::to_string(value);
  };
  auto text = [&](const std::string& value) {
    return value.empty() ? std::string() : " " + name + "=\"" + value + "\"";
  };
  const FormatFont& font = page.font;
  switch (keyword) {
    case PageKeyword::kBold:
      return flag(font.bold);
    case PageKeyword::kBottomMargin:
      return number(page.bottom_margin / 10);
    case PageKeyword::kColor:
      return font.color == 0 ? std::string()
                             : " " + name + "=" + std::to_string(font.color);
    case PageKeyword::kColumns:
      return number(page.columns);
    case PageKeyword::kFont:
      return text(font.face_name);
    case PageKeyword::kFooter:
      return text(page.footer[kBandCentre]);
    case PageKeyword::kHeader:
      return text(page.header[kBandCentre]);
    case PageKeyword::kItalic:
      return flag(font.italic);
    case PageKeyword::kLeftMargin:
      return number(page.left_margin / 10);
    case PageKeyword::kLeftFooter:
      return text(page.footer[kBandLeft]);
    case PageKeyword::kLeftHeader:
      return text(page.header[kBandLeft]);
    case PageKeyword::kPoints:
      return font.points == 0 ? std::string() : number(font.points);
    case PageKeyword::kRightFooter:
      return text(page.footer[kBandRight]);
    case PageKeyword::kRightHeader:
      return text(page.header[kBandRight]);
    case PageKeyword::kRows:
      return number(page.rows);
    case PageKeyword::kStrikeOut:
      return flag(font.strike_out);
    case PageKeyword::kTopMargin:
      return number(page.top_margin / 10);
    case PageKeyword::kUnderline:
      return flag(font.underline);
  }
  return std::string();
}

std::string ElementLine(const FormatElement& element, char record_char) {
  std::string line;
  // ParsePrintFormat looks at the first character only, so a text starting with the record
  // character would begin a new section. The space prevents that, and ReadElementLine skips it.
  if (!element.text.empty() && element.text.front() == record_char) {
    line += ' ';
  }
  // Unquoted text ends at the first space or tab when read. An empty text needs no quotes: its
  // line starts with the tab below.
  if (element.text.find_first_of(" \t") != std::string::npos) {
    line += "\"" + element.text + "\"";
  } else {
    line += element.text;
  }
  line += "\t" + Lengths(element.x, element.y, element.width, element.height);
  const FormatFont& font = element.font;
  auto add = [&](ElementKeyword keyword, bool on) {
    if (on) line += " " + std::string(ElementKeywordName(keyword));
  };
  add(ElementKeyword::kBold, font.bold);
  add(ElementKeyword::kBorder, element.border);
  // The spelling Centre is read but not written.
  add(ElementKeyword::kCenter, element.align == Align::kCenter);
  if (font.color != 0) line += " Color=" + std::to_string(font.color);
  if (!font.face_name.empty()) line += " Font=\"" + font.face_name + "\"";
  add(ElementKeyword::kItalic, font.italic);
  add(ElementKeyword::kLeft, element.align == Align::kLeft);
  if (font.points != 0) line += " Points=" + std::to_string(font.points);
  add(ElementKeyword::kRight, element.align == Align::kRight);
  add(ElementKeyword::kStrikeOut, font.strike_out);
  add(ElementKeyword::kUnderline, font.underline);
  return line;
}

}  // namespace

PrintFormat ParsePrintFormat(std::string_view text, char record_char,
                             std::vector<unsigned>* unknown_keywords) {
  std::vector<unsigned> ignored;
  // Lets callers without interest in the codes pass null.
  if (unknown_keywords == nullptr) unknown_keywords = &ignored;
  PrintFormat format;
  // Null while still in the page settings; afterwards the section that takes the element lines.
  RecordSection* section = nullptr;
  for (std::string_view line : FormatLines(text)) {
    if (line.front() == record_char) {
      format.sections.push_back(ReadRecordLine(line, unknown_keywords));
      // Must be taken anew after each push_back, which may move the sections in memory. Adding
      // elements changes only the section's own vector, so the pointer stays valid between record
      // lines.
      section = &format.sections.back();
    } else if (section == nullptr) {
      ReadPageLine(line, &format.page, unknown_keywords);
    } else {
      section->elements.push_back(ReadElementLine(line, unknown_keywords));
    }
  }
  return format;
}

std::string PrintFormatText(const PrintFormat& format, char record_char) {
  std::string out;
  // Relies on the PageKeyword values running from 0 to kPageKeywordCount - 1 without gaps.
  for (int k = 0; k < kPageKeywordCount; ++k) {
    out += PageLine(format.page, static_cast<PageKeyword>(k));
    out += "\r\n";
  }
  for (const RecordSection& section : format.sections) {
    // The type, size and flags of such a section are dropped with it, so it is gone after saving
    // and loading.
    if (section.elements.empty()) continue;
    out += record_char + section.record_type + "\t" +
           Lengths(section.width, section.height, section.right_gap,
                   section.bottom_gap);
    if (section.border) out += " Border";
    if (section.new_page) out += " NewPage";
    out += "\r\n";
    for (const FormatElement& element : section.elements) {
      out += ElementLine(element, record_char) + "\r\n";
    }
  }
  return out;
}

bool LoadPrintFormat(shell::AppState& app, const std::string& path,
                     PrintFormat* format) {
  std::unique_ptr<platform::File> file;
  if (app.platform.files != nullptr) {
    file = app.platform.files->Open(path, platform::OpenMode::kRead);
  }
  if (file == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return false;
  }
  // One byte more than the largest file read tells a file that is too
  // large from one that fills the limit, whatever its size claims.
  std::string text(kMaxFormatFileSize + 1, '\0');
  size_t length = 0;
  // ReadAt may deliver less than asked for, so reading goes on from `length` until it returns 0 or
  // the buffer is full.
  while (length < text.size()) {
    int64_t n = file->ReadAt(
        length,
        std::span<uint8_t>(reinterpret_cast<uint8_t*>(text.data()) + length,
                           text.size() - length));
    if (n < 0) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgCannotOpen, {path});
      return false;
    }
    if (n == 0) break;
    length += static_cast<size_t>(n);
  }
  // The buffer holds 65537 bytes, so only a file of more than 65536 gets here.
  if (length > kMaxFormatFileSize) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgNotEnoughMemory);
    return false;
  }
  text.resize(length);
  // *format is assigned only after the whole file has been read, so on every failure above the
  // caller keeps the old format. Unknown keywords are logged but don't make the load fail.
  std::vector<unsigned> unknown;
  *format = ParsePrintFormat(text, app.settings.record_char, &unknown);
  for (unsigned code : unknown) shell::LogExtended(app, code);
  return true;
}

bool SavePrintFormat(shell::AppState& app, const std::string& path,
                     const PrintFormat& format) {
  // Fails without a message here, unlike LoadPrintFormat, which reports a missing file system as a
  // file that cannot be opened.
  if (app.platform.files == nullptr) return false;
  platform::WriteStep failed = platform::WriteStep::kNone;
  if (!platform::WriteWholeFile(
          *app.platform.files, path,
          PrintFormatText(format, app.settings.record_char), &failed)) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       failed == platform::WriteStep::kCreate
                           ? shell::kMsgCannotCreate
                           : shell::kMsgCannotWrite,
                       {path});
    return false;
  }
  return true;
}

}  // namespace lexora::print
