/*
 * Turns the text of a field reference into a FieldReference and finds the text it gives for a
 * database's current record. ParseFieldReference reads the name and occurrence itself, then hands
 * the rest to ParseKin, which pulls words one at a time through NextToken from a position that
 * only moves forward. FieldReferenceText parses first, then either reads the current record
 * directly or passes the parsed reference to the app's kin hook.
 */
#include "records/field_reference.h"

#include <algorithm>

#include "commands/escapes.h"
#include "engine/database_state.h"
#include "records/field_id.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::records {

namespace {

constexpr size_t kMaxName = 31;
// Occurrences beyond any record's field count all name nothing; capping
// keeps a long digit run from overflowing.
constexpr int kMaxOccurrence = 0xFFFF;

void SkipBlanks(std::string_view text, size_t* pos) {
  while (*pos < text.size() && shell::IsWhiteSpace(text[*pos])) ++*pos;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the next token of the kin part. The reference ends at the text's
// end or at a closing brace outside quotes. With `escapes` the token's
// backslash escapes are turned into characters.
bool NextToken(std::string_view text, size_t* pos, char list_separator,
               bool escapes, std::string* token) {
  // Leading separators are dropped in a run, so an unquoted token is never empty; only a pair of
  // quotes can give an empty one.
  while (*pos < text.size() &&
         shell::IsTokenSeparator(text[*pos], list_separator)) {
    ++*pos;
  }
  if (*pos >= text.size() || text[*pos] == '}') return false;
  token->clear();
  char close = shell::ClosingQuote(text[*pos]);
  if (close != 0) {
    ++*pos;
    if (escapes) {
      *token = commands::ReadQuoted(text, pos, close);
      return true;
    }
    // A brace inside quotes is part of the token. A quote that is never closed takes the rest of
    // the text, and the min below then keeps the position from passing the end.
    size_t end = text.find(close, *pos);
    if (end == std::string_view::npos) end = text.size();
    *token = std::string(text.substr(*pos, end - *pos));
    *pos = std::min(end + 1, text.size());
    return true;
  }
  size_t start = *pos;
  while (*pos < text.size() && text[*pos] != '}' &&
         !shell::IsTokenSeparator(text[*pos], list_separator)) {
    // An escaped character belongs to the token whatever it is.
    if (escapes && text[*pos] == '\\' && *pos + 1 < text.size()) ++*pos;
    ++*pos;
  }
  std::string_view run = text.substr(start, *pos - start);
  *token = escapes ? commands::Unescape(run) : std::string(run);
  return true;
}

// Fills in only what it can read: text that runs out or an unknown word leaves the remaining
// defaults and is no error. "FROM Children DELIMITER x" gives kChildren with the delimiter "x",
// while "DELIMITER x" alone leaves kin at kNone.
void ParseKin(std::string_view text, size_t pos, char list_separator,
              FieldReference* reference) {
  std::string word;
  if (!NextToken(text, &pos, list_separator, false, &word)) return;
  if (shell::EqualsNoCase(word, "FROM")) {
    if (!NextToken(text, &pos, list_separator, false, &word)) return;
    if (shell::EqualsNoCase(word, "Parent") ||
        shell::EqualsNoCase(word, "Parents")) {
      reference->kin = Kin::kParents;
    } else if (shell::EqualsNoCase(word, "Children")) {
      reference->kin = Kin::kChildren;
    }
    // The word after the kin replaces FROM here, so the one test below serves references with and
    // without a FROM part.
    if (!NextToken(text, &pos, list_separator, false, &word)) return;
  }
  if (!shell::EqualsNoCase(word, "DELIMITER")) return;
  std::string delimiter;
  if (NextToken(text, &pos, list_separator, true, &delimiter)) {
    // The cut comes after the escapes are resolved, so the limit counts resulting characters, not
    // the backslashes typed for them.
    if (delimiter.size() > kMaxKinDelimiter) {
      delimiter.resize(kMaxKinDelimiter);
    }
    reference->delimiter = std::move(delimiter);
  }
}

}  // namespace

bool ParseFieldReference(std::string_view text, bool allow_kin,
                         char list_separator, FieldReference* reference) {
  // Parsing fills a local copy, so a false return leaves the caller's *reference as it was.
  FieldReference parsed;
  size_t pos = 0;
  if (pos < text.size() && text[pos] == '{') ++pos;
  SkipBlanks(text, &pos);
  size_t start = pos;
  while (pos < text.size() && shell::IsNameChar(text[pos])) ++pos;
  if (pos == start) return false;
  // The tail of an overlong name is passed over, so that an occurrence
  // after it is still read.
  parsed.name =
      std::string(text.substr(start, std::min(pos - start, kMaxName)));
  // The id comes from the shortened name, so names that agree in their first 31 characters refer
  // to the same field.
  parsed.id = FieldId(parsed.name);
  SkipBlanks(text, &pos);
  if (pos < text.size() && text[pos] == '[') {
    ++pos;
    SkipBlanks(text, &pos);
    int occurrence = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
      // Clamping at every digit keeps the largest intermediate value at 65535 * 10 + 9 = 655359.
      // For "[70000]" the value goes 7, 70, 700, 7000, then 70000 is cut to 65535.
      occurrence =
          std::min(occurrence * 10 + (text[pos] - '0'), kMaxOccurrence);
      ++pos;
    }
    SkipBlanks(text, &pos);
    // Empty brackets pass and leave occurrence 0, the same as no brackets; a sign or letter inside
    // them fails here.
    if (pos >= text.size() || text[pos] != ']') return false;
    ++pos;
    parsed.occurrence = occurrence;
  }
  if (allow_kin) ParseKin(text, pos, list_separator, &parsed);
  *reference = std::move(parsed);
  return true;
}

bool ShownFieldText(const CurrentRecord& record,
                    const FieldReference& reference, std::string* output) {
  int index = FindField(record, reference.id, reference.occurrence);
  if (index < 0) return false;
  *output = record.fields[index].ShownText();
  return true;
}

bool FieldReferenceText(shell::AppState& app, engine::DatabaseState& db,
                        std::string_view reference_text, bool allow_kin,
                        std::string* output) {
  output->clear();
  FieldReference reference;
  if (!ParseFieldReference(reference_text, allow_kin,
                           app.country.list_separator(), &reference)) {
    return false;
  }
  const CurrentRecord& record = db.current_record;
  switch (reference.kin) {
    case Kin::kNone:
      return ShownFieldText(record, reference, output);
    case Kin::kParents:
      // A blank list is a valid reference with empty output, so the result is true and the hook is
      // not called.
      if (shell::TrimWhiteSpace(record.parents).empty()) return true;
      break;
    case Kin::kChildren:
      if (shell::TrimWhiteSpace(record.children).empty()) return true;
      break;
  }
  if (app.kin_field_text != nullptr) {
    app.kin_field_text(app, db, reference, output);
  }
  return true;
}

}  // namespace lexora::records
