/*
 * Turns layout files into record layouts and back. LoadLayout reads a bounded amount of text, and
 * ParseLayout splits it into lines: a line starting with the record character opens a record
 * layout, and a line starting with a TAB adds an item to the latest one. An item line is read from
 * left to right with one shared position: its text, four numbers, then keywords. LayoutText writes
 * the same form for SaveLayout. An item's kind is not written; it is worked out again from the
 * text, its quoting and the files present, so the writer must quote what would otherwise be read
 * as another kind.
 */
#include "layout/layout_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "commands/escapes.h"
#include "editor/field_editor.h"
#include "layout/item_keywords.h"
#include "layout/layout_messages.h"
#include "layout/layout_pictures.h"
#include "platform/files.h"
#include "records/field_reference.h"
#include "shell/app_state.h"
#include "shell/file_text.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace lexora::layout {

namespace {

// The old program kept positions, sizes and points in 16-bit integers.
constexpr int64_t kMinInt16 = std::numeric_limits<int16_t>::min();
constexpr int64_t kMaxInt16 = std::numeric_limits<int16_t>::max();

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// The equals sign separates only among the keywords, where "Points=10", "Points = 10" and "Points
// 10" read alike. The four numbers before them are split at blanks alone.
bool IsSeparator(char c) { return IsBlank(c) || c == '='; }

// The lines of a text without their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into text, which must outlive them. A line end at the very end of the text
  // adds no empty last line.
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// A decimal whole number with an optional leading minus, within
// [min, max]; none for anything else.
std::optional<int64_t> ParseWhole(std::string_view token, int64_t min,
                                  int64_t max) {
  bool negative = !token.empty() && token.front() == '-';
  if (negative) token.remove_prefix(1);
  // This refuses an empty token and a lone minus; callers rely on it to notice a missing number.
  if (token.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    // This cannot overflow: value is at most 2^33 before the step, so it stays below 10^11 after
    // it.
    value = value * 10 + (c - '0');
    // Beyond every range asked for: no need to read on.
    if (value > (int64_t{1} << 33)) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < min || value > max) return std::nullopt;
  return value;
}

// The next token after any separators: a double-quoted string with its
// escapes, or a run up to a separator. False when only separators are
// left.
bool NextToken(std::string_view line, size_t* pos, std::string* token) {
  while (*pos < line.size() && IsSeparator(line[*pos])) ++*pos;
  if (*pos >= line.size()) return false;
  // Quotes let a value hold blanks and equals signs, as a font name may. A quote counts only at
  // the start of a token; further on it is an ordinary character of the run.
  if (line[*pos] == '"') {
    ++*pos;
    *token = commands::ReadQuoted(line, pos, '"');
    return true;
  }
  size_t start = *pos;
  while (*pos < line.size() && !IsSeparator(line[*pos])) ++*pos;
  *token = std::string(line.substr(start, *pos - start));
  return true;
}

// The item text at line[*pos]; false when the line holds none.
bool ReadItemText(std::string_view line, size_t* pos, std::string* text,
                  bool* quoted) {
  *quoted = false;
  if (*pos >= line.size()) return false;
  const char first = line[*pos];
  size_t end = std::string_view::npos;
  if (first == '"') {
    *quoted = true;
    ++*pos;
    *text = commands::ReadQuoted(line, pos, '"');
    return true;
  }
  // These cases set end to the last byte of the text, which the shared exit copies too. The
  // delimiters stay in the text, since KindOfText tells the kind by the first byte, and blanks
  // between them do not end it.
  if (first == editor::kButtonStart) {
    end = line.find(editor::kButtonEnd, *pos);
  } else if (first == '{') {
    end = line.find('}', *pos);
  } else if (first == kFrameText || first == kRectangleText) {
    // These two are a single byte, so the text ends where it starts.
    end = *pos;
  } else {
    end = *pos;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    // A blank straight after the TAB means that the item has no text, which makes the whole layout
    // invalid.
    if (end == *pos) return false;
    *text = std::string(line.substr(*pos, end - *pos));
    *pos = end;
    return true;
  }
  // The closing delimiter is missing from the line.
  if (end == std::string_view::npos) return false;
  *text = std::string(line.substr(*pos, end + 1 - *pos));
  *pos = end + 1;
  return true;
}

// Keywords may come in any order and the last one wins: after "Left Right" the item is aligned
// right. What no keyword names keeps the value it had in item. False means that a keyword's value
// is missing or is no number in range.
bool ReadKeywords(std::string_view line, size_t pos, LayoutItem* item) {
  std::string word;
  while (NextToken(line, &pos, &word)) {
    std::optional<ItemKeyword> keyword = FindItemKeyword(word);
    // A word of no keyword is passed over, as a newer file's may be.
    if (!keyword) continue;
    std::string value;
    switch (*keyword) {
      case ItemKeyword::kAutoSize:
        item->flags |= kItemAutoSize;
        break;
      case ItemKeyword::kBold:
        item->font.weight = kBoldWeight;
        break;
      case ItemKeyword::kBorder:
        item->flags |= kItemBorder;
        break;
      case ItemKeyword::kCenter:
      case ItemKeyword::kCentre:
        item->alignment = Align::kCentre;
        break;
      case ItemKeyword::kLeft:
        item->alignment = Align::kLeft;
        break;
      case ItemKeyword::kRight:
        item->alignment = Align::kRight;
        break;
      case ItemKeyword::kItalic:
        item->font.italic = true;
        break;
      case ItemKeyword::kStrikeOut:
        item->font.strike_out = true;
        break;
      case ItemKeyword::kUnderline:
        item->font.underline = true;
        break;
      case ItemKeyword::kFont:
        if (!NextToken(line, &pos, &value)) return false;
        // A face name that is too long is cut, not refused.
        if (value.size() > kMaxFaceName) value.resize(kMaxFaceName);
        item->font.face_name = value;
        break;
      case ItemKeyword::kPoints: {
        if (!NextToken(line, &pos, &value)) return false;
        // A height of -13 becomes 130 / 13 = 10 points, and -16 becomes 160 / 13 = 12, rounded
        // down. The work is done in 64 bits, so -32768 can be negated and multiplied.
        std::optional<int64_t> points = ParseWhole(value, kMinInt16, kMaxInt16);
        if (!points) return false;
        // A negative value is a character height of the old files.
        item->font.points =
            static_cast<int>(*points < 0 ? -*points * 10 / 13 : *points);
        break;
      }
      case ItemKeyword::kColor: {
        if (!NextToken(line, &pos, &value)) return false;
        // The range spans signed and unsigned 32-bit numbers, so a colour may be written either
        // way: -1 and 4294967295 both give the bits 0xFFFFFFFF.
        std::optional<int64_t> color =
            ParseWhole(value, std::numeric_limits<int32_t>::min(),
                       std::numeric_limits<uint32_t>::max());
        if (!color) return false;
        item->color = static_cast<uint32_t>(*color);
        break;
      }
    }
  }
  return true;
}

bool ReadItemLine(std::string_view line, char list_separator,
                  const FileExists& exists, LayoutItem* item) {
  size_t pos = 1;  // after the TAB
  std::string text;
  bool quoted = false;
  if (!ReadItemText(line, &pos, &text, &quoted)) return false;
  // The text decides the kind before the numbers are read; a field whose reference cannot be
  // parsed rejects the line.
  if (!SetItemText(item, std::move(text), quoted, list_separator, exists)) {
    return false;
  }
  // The order here is the order of the numbers in the file, and ItemLine must write them in the
  // same one.
  std::array<int*, 4> numbers = {&item->x, &item->y, &item->width,
                                 &item->height};
  for (size_t i = 0; i < numbers.size(); ++i) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    // At the end of the line the token is empty and ParseWhole refuses it, so a line with fewer
    // than four numbers fails.
    size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos])) ++pos;
    // Sizes are never negative.
    std::optional<int64_t> value = ParseWhole(line.substr(start, pos - start),
                                              i < 2 ? kMinInt16 : 0, kMaxInt16);
    if (!value) return false;
    *numbers[i] = static_cast<int>(*value);
  }
  return ReadKeywords(line, pos, item);
}

// Decides whether the bare text would read back as something else. A leading mark would change the
// kind, and a blank would cut the text short: "my logo.bmp" would give the text "my" and then fail
// on "logo.bmp" as x. Backslashes need no quotes, because a bare text is read without escapes.
bool NeedsQuotes(std::string_view text) {
  if (text.empty()) return true;
  char first = text.front();
  if (first == '"' || first == '{' || first == editor::kButtonStart ||
      first == kFrameText || first == kRectangleText) {
    return true;
  }
  return std::any_of(text.begin(), text.end(), [](char c) {
    return IsBlank(c) || c == '\r' || c == '\n';
  });
}

// A text in double quotes that reads back as it is: its quotes,
// backslashes and line ends written as escapes.
std::string Quoted(std::string_view text) {
  // Line ends must be escaped because ParseLayout splits the file into lines before it looks at
  // quotes; a raw one would cut the item in two.
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

std::string ItemFileText(const LayoutItem& item) {
  // Plain text is quoted even when it looks harmless, so that a text such as "{24}" does not come
  // back as a field.
  if (item.kind == ItemKind::kText) return Quoted(item.text);
  // A picture name may be quoted, as KindOfText also looks for pictures in quoted text. Fields,
  // buttons, frames and rectangles must go out bare, or they would be read as text.
  if (IsPictureKind(item.kind) && NeedsQuotes(item.text)) {
    return Quoted(item.text);
  }
  return item.text;
}

std::string ItemLine(const LayoutItem& item) {
  std::string line = "\t" + ItemFileText(item) + "\t" + std::to_string(item.x) +
                     " " + std::to_string(item.y) + " " +
                     std::to_string(item.width) + " " +
                     std::to_string(item.height);
  const ItemFont& font = item.font;
  // Weight, slant, points, strike-out and underline are written only beside a face name; an item
  // without one gets no font keywords.
  const bool face = !font.face_name.empty();
  auto flag = [&](ItemKeyword keyword, bool on) {
    if (on) line += " " + std::string(ItemKeywordName(keyword));
  };
  flag(ItemKeyword::kAutoSize, item.auto_size());
  flag(ItemKeyword::kBold, face && font.weight >= kBoldWeight);
  flag(ItemKeyword::kBorder, item.border());
  // Both spellings are read, but only this one is written. Left alignment writes no keyword.
  flag(ItemKeyword::kCenter, item.alignment == Align::kCentre);
  if (item.color != kWindowTextColor) {
    // The file keeps the colour as a signed 32-bit number.
    line += " Color=" + std::to_string(static_cast<int32_t>(item.color));
  }
  if (face) line += " Font=" + Quoted(font.face_name);
  flag(ItemKeyword::kItalic, face && font.italic);
  if (face) line += " Points=" + std::to_string(font.points);
  flag(ItemKeyword::kRight, item.alignment == Align::kRight);
  flag(ItemKeyword::kStrikeOut, face && font.strike_out);
  flag(ItemKeyword::kUnderline, face && font.underline);
  return line;
}

// The extensions of the picture files an item may name.
std::optional<ItemKind> PictureKindOfName(std::string_view name) {
  size_t dot = name.rfind('.');
  // A slash after the last dot means that the dot belongs to a directory: "pics.v2/logo" has no
  // extension.
  if (dot == std::string_view::npos || name.find('/', dot) != name.npos) {
    return std::nullopt;
  }
  std::string_view extension = name.substr(dot + 1);
  if (shell::EqualsNoCase(extension, "wmf")) return ItemKind::kMetafile;
  for (std::string_view bitmap : {"bmp", "dib", "ico", "mac", "pcx", "tif"}) {
    if (shell::EqualsNoCase(extension, bitmap)) return ItemKind::kBitmap;
  }
  return std::nullopt;
}

// Reads at most kMaxLayoutFileSize + 1 bytes, whatever the file claims, so
// that a file too large is told apart from one that fills the limit.
shell::ReadResult ReadBounded(platform::Files& files, const std::string& path,
                              std::string* text) {
  platform::FileError error = platform::FileError::kNone;
  std::unique_ptr<platform::File> file =
      files.Open(path, platform::OpenMode::kRead, &error);
  if (file == nullptr) return shell::ReadResult::kFailed;
  text->assign(kMaxLayoutFileSize + 1, '\0');
  size_t length = 0;
  // One read may return less than was asked for, so the loop goes on from length until the buffer
  // is full or a read gives 0, the end of the file.
  while (length < text->size()) {
    int64_t n = file->ReadAt(
        length,
        std::span<uint8_t>(reinterpret_cast<uint8_t*>(text->data()) + length,
                           text->size() - length));
    if (n < 0) return shell::ReadResult::kFailed;
    if (n == 0) break;
    length += static_cast<size_t>(n);
  }
  // Drops the zero bytes that the file did not fill, so that the size tells the caller how much
  // was read.
  text->resize(length);
  return shell::ReadResult::kRead;
}

}  // namespace

ItemKind KindOfText(std::string_view text, bool quoted,
                    const FileExists& exists) {
  // Quotes take away the meaning of the first byte but not of a picture name, which is tested
  // below in both cases.
  if (!quoted && !text.empty()) {
    switch (text.front()) {
      case '{':
        return ItemKind::kField;
      case editor::kButtonStart:
        return ItemKind::kButton;
      case kFrameText:
        return ItemKind::kFrame;
      case kRectangleText:
        return ItemKind::kRectangle;
      default:
        break;
    }
  }
  std::optional<ItemKind> picture = PictureKindOfName(text);
  // An empty exists would throw when called, so it is tested first; without it no text becomes a
  // picture.
  if (picture && exists && exists(std::string(text))) return *picture;
  return ItemKind::kText;
}

bool SetItemText(LayoutItem* item, std::string text, bool quoted,
                 char list_separator, const FileExists& exists) {
  ItemKind kind = KindOfText(text, quoted, exists);
  // These stay 0 for the other kinds, so an item changed from a field to text loses its old field
  // reference.
  uint16_t id = 0;
  int occurrence = 0;
  if (kind == ItemKind::kField) {
    records::FieldReference reference;
    if (!records::ParseFieldReference(text, false, list_separator,
                                      &reference)) {
      return false;
    }
    id = reference.id;
    occurrence = reference.occurrence;
  }
  // The item is first touched here, after the last step that can fail.
  item->kind = kind;
  item->text = std::move(text);
  item->field_id = id;
  item->occurrence = occurrence;
  return true;
}

bool ParseLayout(std::string_view text, char record_char, char list_separator,
                 const FileExists& exists, std::vector<RecordLayout>* records) {
  std::vector<RecordLayout> read;
  bool any_line = false;
  for (std::string_view line : Lines(text)) {
    // A TAB followed only by blanks counts as a blank line, not as an item without text. Past this
    // test the line has at least one character, which front() needs.
    if (shell::TrimWhiteSpace(line).empty()) continue;
    any_line = true;
    // The character must be the first of the line; a record line that is indented does not open a
    // record.
    if (line.front() == record_char) {
      std::string_view name = shell::TrimWhiteSpace(line.substr(1));
      if (name.empty() || name.size() > kMaxRecordTypeName) return false;
      read.push_back(RecordLayout{std::string(name), {}});
    } else if (line.front() == '\t' && !read.empty()) {
      LayoutItem item;
      if (!ReadItemLine(line, list_separator, exists, &item)) return false;
      read.back().items.push_back(std::move(item));
    }
  }
  // An empty text, or one of blank lines only, is a valid layout with no records.
  if (any_line && read.empty()) return false;
  *records = std::move(read);
  return true;
}

std::string LayoutText(const std::vector<RecordLayout>& records,
                       char record_char) {
  std::string out;
  for (const RecordLayout& record : records) {
    out += record_char + record.record_type + "\r\n";
    for (const LayoutItem& item : record.items) out += ItemLine(item) + "\r\n";
  }
  return out;
}

bool LoadLayout(shell::AppState& app, const std::string& path, Layout* layout) {
  std::string text;
  if (app.platform.files == nullptr ||
      ReadBounded(*app.platform.files, path, &text) !=
          shell::ReadResult::kRead) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return false;
  }
  // ReadBounded stops one byte past the limit: 1048576 bytes are accepted, and 1048577 mean that
  // the file is larger, by however much.
  if (text.size() > kMaxLayoutFileSize) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgTooBig, {path});
    return false;
  }
  platform::Files& files = *app.platform.files;
  std::vector<RecordLayout> records;
  if (!ParseLayout(
          text, app.settings.record_char, app.country.list_separator(),
          [&files](const std::string& name) {
            // A directory whose name ends like a picture file does not make the item a picture.
            platform::FileInfo info = files.Stat(name);
            return info.exists && !info.is_directory;
          },
          &records)) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, kMsgNotLayout,
                       {path});
    return false;
  }
  // The layout is built apart from the caller's and moved over at the end, once its pictures are
  // decoded. Decoding comes after parsing because the item kinds are known only then.
  Layout read;
  read.path = path;
  read.read_only = files.Stat(path).read_only;
  read.records = std::move(records);
  DecodeLayoutPictures(app, &read);
  *layout = std::move(read);
  return true;
}

bool SaveLayout(shell::AppState& app, Layout* layout) {
  // Unlike a failed write, this shows no message.
  if (app.platform.files == nullptr) return false;
  platform::WriteStep failed = platform::WriteStep::kNone;
  // failed tells at which step the write stopped, and the message is chosen by it.
  if (!platform::WriteWholeFile(
          *app.platform.files, layout->path,
          LayoutText(layout->records, app.settings.record_char), &failed)) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       failed == platform::WriteStep::kCreate
                           ? shell::kMsgCannotCreate
                           : shell::kMsgProblemWith,
                       {layout->path});
    return false;
  }
  layout->changed = false;
  // The write has just succeeded, so a read-only mark from loading no longer holds, and the layout
  // can be edited.
  layout->read_only = false;
  return true;
}

}  // namespace lexora::layout
