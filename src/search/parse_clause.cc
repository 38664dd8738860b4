/*
 * Splits a search clause at its operator into an optional field part and a value, and settles
 * which kind of value is meant. A named field or a type name in parentheses decides the kind
 * directly; without either, DetectValueKind judges by the look of the value. Problems are shown to
 * the user here, so a caller needs only the result.
 */
#include "search/parse_clause.h"

#include <array>
#include <string>

#include "records/classify_term.h"
#include "records/field_id.h"
#include "records/names.h"
#include "records/value_settings.h"
#include "search/search_messages.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::search {
namespace {

// Indexed by value kind.
constexpr std::array<std::string_view, 8> kTypeNames = {
    "(text)",     "(date)", "(time)", "(number)",
    "(currency)", "(type)", "(name)", "(integer)"};

bool IsOperatorChar(char c) { return c == '<' || c == '=' || c == '>'; }

// `second` is '\0' for a one-character operator. The order of the two characters does not matter
// for "<=" and "=<", but "<>" and "><" are different operators.
SearchOp OperatorOf(char first, char second) {
  switch (first) {
    case '<':
      if (second == '>') return SearchOp::kNotContains;
      if (second == '=') return SearchOp::kBeforeOrEqual;
      return SearchOp::kBefore;
    case '>':
      if (second == '<') return SearchOp::kNotWhole;
      if (second == '=') return SearchOp::kAfterOrEqual;
      return SearchOp::kAfter;
    default:  // '='
      if (second == '=') return SearchOp::kWhole;
      if (second == '<') return SearchOp::kBeforeOrEqual;
      if (second == '>') return SearchOp::kAfterOrEqual;
      return SearchOp::kContains;
  }
}

size_t SkipWhiteSpace(std::string_view text, size_t i) {
  while (i < text.size() && shell::IsWhiteSpace(text[i])) ++i;
  return i;
}

}  // namespace

std::string_view TypeName(int kind) {
  // An out-of-range kind, such as the -1 from TypeNameKind, gives an empty view.
  if (kind < 0 || kind >= static_cast<int>(kTypeNames.size())) return {};
  return kTypeNames[static_cast<size_t>(kind)];
}

int TypeNameKind(std::string_view name) {
  for (size_t kind = 0; kind < kTypeNames.size(); ++kind) {
    if (shell::EqualsNoCase(name, kTypeNames[kind])) {
      return static_cast<int>(kind);
    }
  }
  return -1;
}

// The order of the tests matters: a leading record-type character or "!" decides even if the value
// also holds spaces, "*" or quotes. Those in turn make it text before ClassifyTerm sees it, and an
// empty value goes straight to ClassifyTerm.
int DetectValueKind(shell::AppState& app, std::string_view value) {
  char record_char = app.settings.record_char;
  if (!value.empty() && value[0] == record_char)
    return records::kKindRecordType;
  if (!value.empty() && value[0] == '!') return records::kKindRecordName;
  if (value.find_first_of(" *\"") != std::string_view::npos) {
    return records::kKindText;
  }
  return records::ClassifyTerm(records::ValueSettingsOf(app), value);
}

bool ParseClause(shell::AppState& app, const records::Definitions& defs,
                 std::string_view text, Clause* clause) {
  *clause = Clause();
  text = text.substr(SkipWhiteSpace(text, 0));
  // The first operator character splits the clause; later ones stay in the value. "Price>=10" has
  // op_at 5 and length 2, leaving "Price" before it and "10" as the value.
  size_t op_at = text.find_first_of("<=>");
  std::string_view before;
  if (op_at == std::string_view::npos) {
    // `before` stays empty here, so the whole text is a value without a field.
    clause->value.assign(text);
  } else {
    char second = op_at + 1 < text.size() ? text[op_at + 1] : '\0';
    size_t op_length = IsOperatorChar(second) ? 2 : 1;
    clause->op = OperatorOf(text[op_at], op_length == 2 ? second : '\0');
    // White space is skipped in front of the value; any at its end is kept.
    clause->value.assign(text.substr(SkipWhiteSpace(text, op_at + op_length)));
    before = text.substr(0, op_at);
  }

  std::string token;
  size_t pos = 0;
  // No token before the operator means no field was named.
  if (!shell::ReadToken(before, &pos, app.country.list_separator(),
                        records::kMaxNameLength, &token)) {
    clause->kind = DetectValueKind(app, clause->value);
    if (clause->kind < 0) {
      ShowSearchMessage(app, kMsgImproperSearch, clause->value);
      return false;
    }
    return true;
  }

  clause->field_name = token;
  if (token[0] == '(') {
    // An unknown name in parentheses is not tried as a field; it goes on to the message below.
    clause->kind = TypeNameKind(token);
    if (clause->kind >= 0) return true;
  } else if (records::IsLegalName(token)) {
    if (std::optional<records::FieldDef> def =
            records::FindFieldDefByName(defs, token)) {
      // The kind comes from the field's definition, whatever the value looks like.
      clause->kind = records::KindOf(def->type);
      clause->field_id = records::FieldId(token);
      return true;
    }
  }
  ShowSearchMessage(app, kMsgFieldNotDefined, token);
  // The clause already holds the operator, value and name at this point, so its contents count
  // only when true is returned.
  return false;
}

}  // namespace lexora::search
