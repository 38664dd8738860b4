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

void AppendFieldText(std::string_view text, char record_char, char field_char,
                     std::string* out) {
  bool line_start = true;
  for (char c : text) {
    if (c == kShiftOut) continue;
    // The test looks at the first byte that is written, so that a dropped
    // 0x0E cannot uncover a record or field character.
    if (line_start && (c == record_char || c == field_char)) {
      out->push_back(' ');
    }
    out->push_back(c);
    line_start = c == '\r' || c == '\n';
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
