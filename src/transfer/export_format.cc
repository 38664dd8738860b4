/*
 * Reads and writes export format files, converting between their text and an ExportFormat. Parsing
 * goes line by line: until the first header, lines set the margins, and after it they belong to
 * the template of the latest header. Writing produces the same layout, so that a saved file can be
 * parsed again. The load and save functions add file access around this and report failures to the
 * user.
 */
#include "transfer/export_format.h"

#include <algorithm>
#include <memory>

#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace lexora::transfer {

namespace {

// The lines of a text; a final line break ends the last line rather than
// starting an empty one.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // The lines are views into `text`, which must outlive them. An empty line in the middle counts:
  // "a", an empty line and "b" give three items.
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    size_t next = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view line = text.substr(start, next - start);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

bool IsMarginSeparator(char c) {
  return c == '=' || c == ',' || shell::IsWhiteSpace(c);
}

// Only the first letter tells which margin is meant. For "LeftMargin=300" the word is skipped up
// to the "=", the separators after it are passed, and 300 is cut to 255.
void ReadMarginLine(std::string_view line, ExportFormatReader reader,
                    ExportFormat* format) {
  line = shell::TrimWhiteSpace(line);
  if (line.empty()) return;
  size_t pos = 0;
  while (pos < line.size() && !IsMarginSeparator(line[pos])) ++pos;
  while (pos < line.size() && IsMarginSeparator(line[pos])) ++pos;
  uint32_t value = shell::ParseNumber(line.substr(pos));
  switch (line.front()) {
    case 'L':
    case 'l':
      format->left_margin = std::min<uint32_t>(value, kMaxLeftMargin);
      break;
    case 'R':
    case 'r':
      // For an export the line is dropped here; for the editor it goes on to set the text width.
      if (reader != ExportFormatReader::kEditor) break;
      [[fallthrough]];
    case 'T':
    case 't':
      format->text_width = std::min<uint32_t>(value, kMaxTextWidth);
      break;
    default:
      break;
  }
}

}  // namespace

const ExportSection* ExportFormat::Find(std::string_view record_type) const {
  for (const ExportSection& section : sections) {
    if (shell::EqualsNoCase(section.record_type, record_type)) return &section;
  }
  return nullptr;
}

bool ParseExportFormat(std::string_view text, char record_char,
                       ExportFormat* format, ExportFormatReader reader) {
  *format = ExportFormat{};
  // Null while the margin lines are read. It is set again after each push_back, which may move the
  // sections and leave an older pointer dangling.
  ExportSection* section = nullptr;
  bool first_line = true;
  for (std::string_view line : SplitLines(text)) {
    if (!line.empty() && line.front() == record_char) {
      format->sections.push_back(ExportSection{
          std::string(shell::TrimWhiteSpace(line.substr(1))), std::string()});
      section = &format->sections.back();
      first_line = true;
    } else if (section == nullptr) {
      ReadMarginLine(line, reader, format);
    } else {
      // The break goes before every line but the first, so the text ends without one. A flag is
      // used because an empty text does not prove that no line was read: a template may begin with
      // an empty line.
      if (!first_line) section->text += "\r\n";
      section->text += line;
      first_line = false;
    }
  }
  return !format->sections.empty();
}

std::string ExportFormatText(const ExportFormat& format, char record_char) {
  std::string out;
  if (format.left_margin != 0) {
    out += "LeftMargin=" + std::to_string(format.left_margin) + "\r\n";
  }
  if (format.text_width != 0) {
    out += "TextWidth=" + std::to_string(format.text_width) + "\r\n";
  }
  for (const ExportSection& section : format.sections) {
    out += record_char;
    out += section.record_type;
    out += "\r\n";
    // Lines end where the reader ends them, at a line feed, so that a bare
    // one in the text cannot start a line that reads back as a header.
    std::string_view text = section.text;
    size_t start = 0;
    // Runs once even for an empty template, which becomes one empty line and reads back as empty.
    // A text ending in a line break likewise gets an empty last line, so that the break survives
    // reading.
    while (true) {
      size_t end = text.find('\n', start);
      std::string_view line =
          text.substr(start, end == std::string_view::npos ? text.size() - start
                                                           : end - start);
      if (end != std::string_view::npos && !line.empty() &&
          line.back() == '\r') {
        line.remove_suffix(1);
      }
      // With "#" as the record character, "#x" is written as "\#x". The reader keeps the backslash
      // as part of the line, so writing it again adds no second one.
      if (!line.empty() && line.front() == record_char) out += '\\';
      out += line;
      out += "\r\n";
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  return out;
}

bool LoadExportFormat(shell::AppState& app, const std::string& path,
                      ExportFormat* format, ExportFormatReader reader) {
  std::string text;
  if (app.platform.files == nullptr ||
      !platform::ReadWholeFile(*app.platform.files, path, &text)) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return false;
  }
  if (!ParseExportFormat(text, app.settings.record_char, format, reader)) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgNotExportFormat, {path});
    return false;
  }
  return true;
}

bool SaveExportFormat(shell::AppState& app, const std::string& path,
                      const ExportFormat& format) {
  // Without file access this fails silently, whereas loading shows a message.
  if (app.platform.files == nullptr) return false;
  // Tells at which step the write failed, which picks the message below.
  platform::WriteStep failed = platform::WriteStep::kNone;
  if (!platform::WriteWholeFile(
          *app.platform.files, path,
          ExportFormatText(format, app.settings.record_char), &failed)) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       failed == platform::WriteStep::kCreate
                           ? shell::kMsgCannotCreate
                           : shell::kMsgCannotWrite,
                       {path});
    return false;
  }
  return true;
}

}  // namespace lexora::transfer
