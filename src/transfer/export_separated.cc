/*
 * Turns a record into one line of separated text, escaping line breaks inside fields so that a
 * record never spans lines.
 */
#include "transfer/export_separated.h"

namespace lexora::transfer {

std::string SeparatedFieldText(std::string_view text, char separator) {
  // Quotes depend on the separator alone. With a comma, a,"b" becomes "a,\"b\"", while say "hi"
  // goes out unchanged.
  bool quoted = text.find(separator) != std::string_view::npos;
  std::string out;
  out.reserve(text.size() + 2);
  if (quoted) out.push_back('"');
  for (char c : text) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '"':
        out += quoted ? "\\\"" : "\"";
        break;
      default:
        out.push_back(c);
    }
  }
  if (quoted) out.push_back('"');
  return out;
}

std::string SeparatedRecordLine(const records::CurrentRecord& record,
                                char separator) {
  std::string line;
  for (size_t i = 0; i < record.fields.size(); ++i) {
    // Empty fields keep their place between separators; a record without fields gives a bare CR
    // LF.
    if (i != 0) line.push_back(separator);
    line += SeparatedFieldText(record.fields[i].ShownText(), separator);
  }
  line += "\r\n";
  return line;
}

}  // namespace lexora::transfer
