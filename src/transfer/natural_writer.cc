#include "transfer/natural_writer.h"

#include <string_view>

#include "engine/dos_charset.h"
#include "engine/mac_charset.h"
#include "records/carried_value.h"
#include "shell/app_state.h"
#include "transfer/natural_scramble.h"

namespace lexora::transfer {
namespace {

constexpr char kShiftOut = 0x0E;

// A kin list on the record line: a line break held in the list would end
// the record line and leave the rest of the names as a broken line, so
// breaks go out as spaces.
void AppendKinList(std::string_view list, std::string* out) {
  for (char c : list) {
    out->push_back(c == '\r' || c == '\n' ? ' ' : c);
  }
}

// What the text source reader takes for the end of a line.
bool IsLineBreak(char c) {
  return c == '\r' || c == '\n' || c == '\0' || c == '\x0B';
}

// Each line break of the text is written as CR LF: the reader sees the same
// lines, and joins them with CR LF, so what is written is what an import
// gives back and exporting that again writes the same bytes.
void AppendFieldText(std::string_view text, char record_char, char field_char,
                     std::string* out) {
  bool line_start = true;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == kShiftOut) continue;
    if (IsLineBreak(c)) {
      // CR LF and LF CR are one break each, as the reader takes them.
      if (i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') ||
                                  (c == '\n' && text[i + 1] == '\r'))) {
        ++i;
      }
      *out += "\r\n";
      line_start = true;
      continue;
    }
    // The test looks at the first byte that is written, so that a dropped
    // 0x0E cannot uncover a record or field character.
    if (line_start && (c == record_char || c == field_char)) {
      out->push_back(' ');
    }
    out->push_back(c);
    line_start = false;
  }
}

}  // namespace

std::string NaturalRecordText(const records::CurrentRecord& record,
                              char record_char, char field_char,
                              const records::ValueSettings* values) {
  std::string out;
  out.push_back(record_char);
  out += record.record_type;
  if (!record.record_name.empty()) {
    out.push_back('=');
    out += record.record_name;
    if (!record.parents.empty()) {
      out += " Parent(";
      AppendKinList(record.parents, &out);
      out.push_back(')');
    }
    if (!record.children.empty()) {
      out += " Children(";
      AppendKinList(record.children, &out);
      out.push_back(')');
    }
  }
  out += "\r\n";
  for (const records::FieldSlot& slot : record.fields) {
    out.push_back(field_char);
    out += slot.def.name;
    out += "\r\n";
    AppendFieldText(values != nullptr ? records::CarriedFieldText(*values, slot)
                                      : slot.StoredText(),
                    record_char, field_char, &out);
    out += "\r\n";
  }
  return out;
}

void PrepareNaturalOutput(uint32_t export_flags, std::string* text) {
  if ((export_flags & kExportWindowsToDos) != 0) {
    engine::WindowsToDos(text);
  } else if ((export_flags & kExportWindowsToMac) != 0) {
    engine::WindowsToMacString(text);
  }
  if ((export_flags & kNaturalScrambled) != 0) ScrambleNaturalText(text);
}

std::string NaturalExportText(const shell::AppState& app,
                              const records::CurrentRecord& record,
                              uint32_t export_flags) {
  records::ValueSettings values = records::ValueSettingsOf(app);
  std::string text = NaturalRecordText(record, app.settings.record_char,
                                       app.settings.field_char, &values);
  PrepareNaturalOutput(export_flags, &text);
  return text;
}

}  // namespace lexora::transfer
