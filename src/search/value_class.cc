/*
 * Sorts a search value into a class by its shape and checks that class against the clause it
 * belongs to. ClassifyValue looks at the text alone, so it can name a class that the clause's
 * operator or value kind does not permit. CheckCombination finds that out through Allowed and
 * reports the refusal to the user.
 */
#include "search/value_class.h"

#include "records/value_settings.h"
#include "search/search_messages.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view head) {
  return text.size() >= head.size() &&
         shell::EqualsNoCase(text.substr(0, head.size()), head);
}

// An unrecognised bracket passes here with every operator and kind, just as a plain word does. A
// class without a case is refused.
bool Allowed(const Clause& clause, ValueClass value_class) {
  bool contains =
      clause.op == SearchOp::kContains || clause.op == SearchOp::kNotContains;
  bool text = clause.kind == records::kKindText;
  switch (value_class) {
    case ValueClass::kWord:
    case ValueClass::kUnrecognisedBracket:
      return true;
    case ValueClass::kRange:
    case ValueClass::kWildcard:
    case ValueClass::kEmpty:
      return contains;
    case ValueClass::kNear:
    case ValueClass::kSameSentence:
    case ValueClass::kWithinWords:
      return contains && text;
    case ValueClass::kPhrase:
      return (contains || clause.op == SearchOp::kWhole) && text;
  }
  return false;
}

}  // namespace

// The cap is tested before each multiplication, so the result never exceeds 999999999. Later
// digits are dropped: "12345678901" gives 123456789.
uint32_t LeadingWholeNumber(std::string_view text) {
  uint32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Far more words than any field holds; the cap keeps it from wrapping.
    if (n < 100000000) n = n * 10 + static_cast<uint32_t>(c - '0');
  }
  return n;
}

// The order of the tests decides mixed values: a bracket pair outranks a star or quote, and those
// outrank a space, so "tax law*" is a wildcard and not a phrase.
ValueClass ClassifyValue(std::string_view value) {
  if (value.empty()) return ValueClass::kEmpty;
  size_t open = value.find('[');
  // Only the first '[' is considered, and without a ']' after it the value falls through to the
  // later tests: "a [b" is a phrase.
  if (open != std::string_view::npos &&
      value.find(']', open + 1) != std::string_view::npos) {
    std::string_view bracket = value.substr(open);
    if (StartsWithNoCase(bracket, "[to]")) return ValueClass::kRange;
    if (StartsWithNoCase(bracket, "[near]")) return ValueClass::kNear;
    if (bracket.starts_with("[.]")) return ValueClass::kSameSentence;
    // "[5]" reads as 5, while "[0]" gives 0 and so ends up unrecognised.
    if (LeadingWholeNumber(bracket.substr(1)) != 0) {
      return ValueClass::kWithinWords;
    }
    return ValueClass::kUnrecognisedBracket;
  }
  if (value.find_first_of("*\"") != std::string_view::npos) {
    return ValueClass::kWildcard;
  }
  if (value.find(' ') != std::string_view::npos) return ValueClass::kPhrase;
  return ValueClass::kWord;
}

bool CheckCombination(shell::AppState& app, const Clause& clause,
                      std::string_view value, ValueClass value_class) {
  if (Allowed(clause, value_class)) return true;
  ShowSearchMessage(app, kMsgImproperSearch,
                    value_class == ValueClass::kEmpty
                        ? std::string_view(clause.field_name)
                        : value);
  return false;
}

}  // namespace lexora::search
