#include "records/dos_definitions.h"

#include <memory>
#include <string_view>

#include "records/definitions.h"
#include "records/field_id.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/text_lines.h"
#include "shell/token.h"

namespace lexora::records {
namespace {

bool IsCommentOrEmpty(std::string_view line) {
  return line.empty() || line[0] == '#' || line[0] == ';';
}

// The keywords after a field name; the first unknown word ends the line.
void ApplyDosWords(std::string_view line, size_t pos, char separator,
                   FieldDef* def) {
  // Holds keywords and their values in turn. The comparisons use a lowercase copy, so a picture
  // keeps its own case.
  std::string word;
  while (shell::ReadToken(line, &pos, separator, 64, &word)) {
    std::string w = shell::ToLower(word);
    if (w == "cat" || w == "concat" || w == "concatenate" ||
        w == "concatenated" || w == "free") {
      def->type = kTypeText;
    } else if (w == "currency") {
      def->type = kTypeCurrency;
    } else if (w == "date") {
      def->type = kTypeDate;
    } else if (w == "time") {
      def->type = kTypeTime;
    } else if (w == "name") {
      def->type = kTypeName;
    } else if (w == "number" || w == "numeric") {
      def->type = kTypeNumber;
    } else if (w == "index" || w == "indexed") {
      // Clears the bit because the Text model may have set it; the last of these words on a line
      // decides.
      def->attributes &= ~kAttrUnindexed;
    } else if (w == "noindex" || w == "unindexed") {
      def->attributes |= kAttrUnindexed;
    } else if (w == "mandatory") {
      def->attributes |= kAttrMandatory;
    } else if (w == "maxlength") {
      // Moves the position past the number, so that it is not read as an unknown word and does not
      // end the line.
      if (shell::ReadToken(line, &pos, separator, 64, &word)) {
        def->max_chars = static_cast<uint16_t>(shell::ParseNumber(word));
      }
    } else if (w == "picture") {
      if (shell::ReadToken(line, &pos, separator, kMaxNameLength, &word)) {
        def->format_template = word;
      }
    } else if (w != "function" && w != "minlength" && w != "overview" &&
               w != "upper") {
      return;
    }
  }
}

}  // namespace

DosDefinitions ParseDosDefinitions(shell::AppState& app,
                                   const std::vector<std::string>& lines,
                                   const FieldDef& text) {
  DosDefinitions dos;
  const char record_char = app.settings.record_char;
  const char separator = app.country.list_separator();
  // Collects the fields that come before the first record line, and makes sure back() below always
  // has an entry to refer to.
  dos.record_types.push_back({"Default", {}});
  for (const std::string& line : lines) {
    // Tested before comments, so the record character may itself be '#' or ';'. Without a legal
    // name after it the line goes on to the tests below.
    if (!line.empty() && line[0] == record_char) {
      std::string_view name = LeadingName(std::string_view(line).substr(1));
      if (IsLegalName(name)) {
        dos.record_types.push_back({NormaliseName(name), {}});
        continue;
      }
    }
    if (IsCommentOrEmpty(line)) continue;
    std::string_view name = LeadingName(line);
    if (!IsLegalName(name)) continue;
    std::string field = NormaliseName(name);
    // Added before the check for a known id, so a field used by two record types is listed in both
    // but defined once.
    dos.record_types.back().fields.push_back(field);
    if (FieldIndexById(dos.fields, FieldId(field)) >= 0) continue;
    FieldDef def = FieldDefLike(text, field);
    // The keywords start right after the name, which LeadingName took from the very start of the
    // line.
    ApplyDosWords(line, name.size(), separator, &def);
    dos.fields.push_back(std::move(def));
  }
  // Default is dropped when no field came before the first record line. This must wait until the
  // end, when it is known to have stayed empty.
  if (dos.record_types.front().fields.empty()) {
    dos.record_types.erase(dos.record_types.begin());
  }
  return dos;
}

bool ReadDosDefinitions(shell::AppState& app, const std::string& path,
                        const FieldDef& text, DosDefinitions* definitions) {
  std::unique_ptr<shell::TextLines> source = shell::OpenTextLines(app, path);
  if (source == nullptr) return false;
  std::vector<std::string> lines;
  std::string line;
  while (source->ReadLine(&line)) lines.push_back(line);
  *definitions = ParseDosDefinitions(app, lines, text);
  return true;
}

}  // namespace lexora::records
