/*
 * Turns one record into the text of a BibTeX entry. BibtexRecordText writes the head with the
 * cleaned key, then walks the fields in stored order, passing each text or single name through
 * BibtexValueText before putting braces around it. No state is kept between calls, so the caller's
 * count is what tells apart records that have no citation key.
 */
#include "transfer/bibtex_writer.h"

#include <set>
#include <vector>

#include "records/field_id.h"
#include "shell/text.h"
#include "transfer/bibliography_record.h"
#include "transfer/tex_characters.h"

namespace lexora::transfer {
namespace {

bool BracesBalance(std::string_view text) {
  int depth = 0;
  for (char c : text) {
    if (c == '{') ++depth;
    // A close before its open fails at once, so "}{" is unbalanced though its counts match.
    if (c == '}' && --depth < 0) return false;
  }
  return depth == 0;
}

std::string BibtexName(std::string_view name) {
  std::string out = shell::ToLower(name);
  for (char& c : out) {
    if (c == '_') c = '-';
  }
  return out;
}

// A citation key as an entry can hold it: the characters that would end it
// or its entry made "_".
std::string BibtexKey(std::string key) {
  for (char& c : key) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and turn into
    // "_".
    if (static_cast<unsigned char>(c) <= ' ' ||
        std::string_view("{}(),\"#%'=").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  return key;
}

}  // namespace

std::string BibtexValueText(std::string_view text) {
  std::string plain;
  bool balanced = BracesBalance(text);
  for (char c : text) {
    if (!balanced && c == '{') {
      plain += "\\textbraceleft{}";
    } else if (!balanced && c == '}') {
      plain += "\\textbraceright{}";
    } else {
      plain += c;
    }
  }
  std::string out;
  std::vector<std::string> lines = NonEmptyLines(WindowsToTex(plain));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\r\n    ";
    out += lines[i];
  }
  // A backslash last would take the closing brace for its own.
  if (!out.empty() && out.back() == '\\') out += ' ';
  return out;
}

std::string BibtexRecordText(const records::CurrentRecord& record, long count) {
  std::string out =
      "@" + shell::ToLower(record.record_type) + "{" +
      BibtexKey(CitationKey(record, "record" + std::to_string(count))) +
      ",\r\n";
  const uint16_t key_id = records::FieldId(kCitationKeyField);
  std::set<uint16_t> name_lists_written;
  for (const records::FieldSlot& slot : record.fields) {
    if (slot.id() == key_id) continue;
    std::string value;
    if (IsNameListField(slot.def.name)) {
      // The first field of an id gathers the names of all its fields, so later ones are skipped:
      // Author A, Title, Author B gives "A and B", then the title.
      if (!name_lists_written.insert(slot.id()).second) continue;
      std::vector<std::string> names;
      for (const records::FieldSlot& other : record.fields) {
        if (other.id() != slot.id()) continue;
        for (std::string& name : NonEmptyLines(other.StoredText())) {
          names.push_back(BibtexValueText(name));
        }
      }
      for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) value += " and ";
        value += names[i];
      }
    } else {
      value = BibtexValueText(slot.StoredText());
    }
    // The last field gets a comma too; ReadEntry accepts the closing brace after one.
    out += "  " + BibtexName(slot.def.name) + " = {" + value + "},\r\n";
  }
  out += "}\r\n\r\n";
  return out;
}

}  // namespace lexora::transfer
