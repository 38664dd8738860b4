/*
 * Builds the text of one RIS record by looking up a tag for each field and passing both to
 * AddTagLine, which writes every tag line but the closing ER.
 */
#include "transfer/ris_writer.h"

#include <vector>

#include "records/field_id.h"
#include "shell/text.h"
#include "transfer/bibliography_record.h"
#include "transfer/ris_reader.h"
#include "transfer/ris_tags.h"

namespace lexora::transfer {
namespace {

void AddTagLine(std::string_view tag, std::string_view text, std::string* out) {
  *out += tag;
  *out += "  - ";
  std::vector<std::string> lines = NonEmptyLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      *out += "\r\n";
      // The reader wants a capital as the first character of a tag line, so a leading space keeps
      // this line part of the text. The first line needs none, as it stands behind its tag.
      if (IsRisTagLine(lines[i])) *out += ' ';
    }
    *out += lines[i];
  }
  *out += "\r\n";
}

}  // namespace

std::string RisRecordText(const records::CurrentRecord& record) {
  std::string out;
  AddTagLine("TY", RecordTypeRisType(record.record_type), &out);
  std::string key = CitationKey(record, "");
  if (!key.empty()) AddTagLine("ID", key, &out);
  const uint16_t key_id = records::FieldId(kCitationKeyField);
  for (const records::FieldSlot& slot : record.fields) {
    // The key went out as ID above, so its field is skipped here.
    if (slot.id() == key_id) continue;
    std::string text = slot.StoredText();
    const std::string& name = slot.def.name;
    if (shell::EqualsNoCase(name, "Pages")) {
      size_t dash = text.find("--");
      std::string start = text.substr(0, dash);
      // Without "--" the whole text goes into SP, even when it is empty; "--20" has no start and
      // writes EP alone.
      if (!start.empty() || dash == std::string::npos) {
        AddTagLine("SP", start, &out);
      }
      if (dash != std::string::npos) {
        AddTagLine("EP", text.substr(dash + 2), &out);
      }
      continue;
    }
    std::string tag = FieldRisTag(name);
    if (tag.empty()) {
      AddTagLine("N1", name + ": " + text, &out);
    } else if (IsNameListField(name)) {
      for (const std::string& person : NonEmptyLines(text)) {
        AddTagLine(tag, person, &out);
      }
    } else {
      AddTagLine(tag, text, &out);
    }
  }
  out += "ER  - \r\n\r\n";
  return out;
}

}  // namespace lexora::transfer
