/*
 * Turns an import format file into the record type, delimiter and entries that an import runs on.
 * ReadImportFormat finds the header, checks it against the method, then reads each later line as
 * an entry, with ParseImportTarget for the part before the "=" and ImportRegex for the rest. The
 * first error shows its message and ends the read with false.
 */
#include "transfer/import_format.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "records/field_id.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "transfer/text_source.h"

namespace lexora::transfer {
namespace {

// Only the first character counts: a line that begins with a space is not a comment. Empty lines
// are caught first, so past this test line[0] exists.
bool IsComment(const std::string& line) {
  return line.empty() || line[0] == '#' || line[0] == ';';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipWhiteSpace(std::string_view text, size_t* pos) {
  while (*pos < text.size() && shell::IsWhiteSpace(text[*pos])) ++*pos;
}

bool Fail(shell::AppState& app, unsigned message, std::string_view text) {
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, message, {text});
  return false;
}

// Splits a line at its first "="; `after` is empty without one.
void SplitAtEquals(std::string_view line, std::string_view* before,
                   std::string_view* after) {
  size_t equals = line.find('=');
  *before = line.substr(0, equals);
  *after = equals == std::string_view::npos ? std::string_view()
                                            : line.substr(equals + 1);
}

}  // namespace

bool ParseImportTarget(std::string_view text, ImportTarget* target) {
  std::string_view t = shell::TrimWhiteSpace(text);
  *target = ImportTarget{};
  if (t == ":" || shell::EqualsNoCase(t, "@Type")) {
    target->kind = ImportTarget::Kind::kRecordType;
    return true;
  }
  if (t == "!" || shell::EqualsNoCase(t, "@Name")) {
    target->kind = ImportTarget::Kind::kRecordName;
    return true;
  }
  std::string_view name = records::LeadingName(t);
  if (!records::IsLegalName(name)) return false;
  size_t pos = name.size();
  SkipWhiteSpace(t, &pos);
  unsigned long occurrence = 0;
  if (pos < t.size()) {
    if (t[pos] != '[') return false;
    ++pos;
    SkipWhiteSpace(t, &pos);
    // Capping at every digit keeps a long number from overflowing: after 1000 each further digit
    // gives 1000 again.
    while (pos < t.size() && IsDigit(t[pos])) {
      // More fields than a record can hold address none of them anyway.
      occurrence = std::min<unsigned long>(
          occurrence * 10 + static_cast<unsigned long>(t[pos] - '0'), 1000);
      ++pos;
    }
    SkipWhiteSpace(t, &pos);
    if (pos >= t.size() || t[pos] != ']') return false;
    if (pos + 1 != t.size()) return false;
  }
  target->field_name = std::string(name);
  target->field_id = records::FieldId(name);
  target->occurrence = occurrence == 0 ? 1 : static_cast<int>(occurrence);
  return true;
}

bool ReadImportFormat(shell::AppState& app, const records::Definitions& defs,
                      const std::string& path, bool inflected,
                      ImportFormat* format) {
  std::unique_ptr<TextSource> source = TextSource::Open(app, path);
  if (source == nullptr) return false;
  // Filled here and moved out at the end, so a failure leaves the caller's format as it was.
  ImportFormat result;
  std::string line;
  bool header = false;
  while (source->ReadLine(&line)) {
    if (IsComment(line)) continue;
    header = line[0] == app.settings.record_char;
    break;
  }
  // A file with nothing but comments ends up here too.
  if (!header) return Fail(app, shell::kMsgNotImportFormat, path);

  std::string_view before;
  std::string_view after;
  // Both parts are views into line, which the next ReadLine overwrites, so what is kept gets
  // copied or compiled before then.
  SplitAtEquals(std::string_view(line).substr(1), &before, &after);
  result.record_type = std::string(shell::TrimWhiteSpace(before));
  // A period marks a template file name, which is not looked up among the record types.
  result.from_template = result.record_type.find('.') != std::string::npos;
  if (inflected && after.empty()) {
    return Fail(app, shell::kMsgNoRecordDelimiter, path);
  }
  if (!inflected && !after.empty()) {
    return Fail(app, shell::kMsgInflectedFormat, path);
  }
  if (!result.from_template &&
      !records::RecordTypeFields(defs, result.record_type)) {
    return Fail(app, shell::kMsgRecordTypeUndefined, result.record_type);
  }
  if (inflected) {
    result.record_delimiter = ImportRegex::Compile(after);
    if (!result.record_delimiter) {
      return Fail(app, shell::kMsgIllegalRegex, after);
    }
  }

  while (source->ReadLine(&line)) {
    if (IsComment(line)) continue;
    // The first "=" splits, so "Author=a=b" gives the target Author and the expression "a=b".
    // Spaces after the "=" belong to the expression.
    SplitAtEquals(line, &before, &after);
    ImportTarget target;
    if (!ParseImportTarget(before, &target)) {
      return Fail(app, shell::kMsgIllegalName, shell::TrimWhiteSpace(before));
    }
    // Without "=" the expression is empty, which compiles and is accepted.
    std::optional<ImportRegex> expression = ImportRegex::Compile(after);
    if (!expression) return Fail(app, shell::kMsgIllegalRegex, after);
    result.entries.push_back(
        ImportFormatEntry{std::move(target), std::move(*expression)});
  }
  *format = std::move(result);
  return true;
}

}  // namespace lexora::transfer
