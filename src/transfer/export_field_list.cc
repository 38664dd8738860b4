#include "transfer/export_field_list.h"

#include <string_view>
#include <vector>

namespace lexora::transfer {
namespace {

// The soft line end the editor keeps inside a text and never shows.
constexpr char kSoftLineEnd = 0x0E;

// The lines of a text, at CR LF, LF or CR, without the soft line ends and
// without the empty lines at its end.
std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == kSoftLineEnd) continue;
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
      continue;
    }
    lines.back() += c;
  }
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

std::string FieldListRecordText(const records::CurrentRecord& record) {
  std::string out = record.record_type;
  if (!record.record_name.empty()) out += " [" + record.record_name + "]";
  out += "\r\n";
  for (const records::FieldSlot& slot : record.fields) {
    std::string head = "  " + slot.def.name + ":";
    const std::string indent(head.size() + 1, ' ');
    std::vector<std::string> lines = TextLines(slot.ShownText());
    out += head;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) out += "\r\n";
      if (lines[i].empty()) continue;
      out += i == 0 ? std::string(" ") : indent;
      out += lines[i];
    }
    out += "\r\n";
  }
  out += "\r\n";
  return out;
}

}  // namespace lexora::transfer
