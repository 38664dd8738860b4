/*
 * Evaluates phrases and two-word proximity values in two stages. The words are looked up in the
 * index to gather candidate records, then KeepReadRecords reads those and keeps the ones whose
 * text passes. Both evaluators end by complementing the result for kNotContains or, when another
 * operator found something, adding their words to the hit terms. They share NextWord for splitting
 * and IsTextField for choosing fields.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/database_state.h"
#include "engine/stopwords.h"
#include "records/type_word.h"
#include "search/evaluation.h"
#include "search/query_key.h"
#include "search/search_messages.h"
#include "search/text_match.h"
#include "search/value_class.h"
#include "search/word_records.h"
#include "shell/app_state.h"
#include "shell/token.h"

namespace lexora::search {
namespace {

using engine::TermKey;

TextRules RulesOf(const shell::AppState& app) {
  return TextRules{app.word_chars, app.fold_table};
}

// The run of word characters at or after *pos, at most kMaxSearchWord of
// it kept; *pos ends past the whole run.
std::string NextWord(const TextRules& rules, std::string_view text,
                     size_t* pos) {
  size_t i = *pos;
  while (i < text.size() && !rules.IsWord(text[i])) ++i;
  size_t start = i;
  while (i < text.size() && rules.IsWord(text[i])) ++i;
  *pos = i;
  // The cut does not move *pos, so the tail of an overlong word is not taken for another word.
  return std::string(text.substr(start, std::min(i - start, kMaxSearchWord)));
}

// The clause's own field is accepted whatever its kind; without one, fields of the word kind are.
bool IsTextField(const Evaluation& ev, const FieldText& field) {
  if (ev.restricted()) return field.id == ev.field_id();
  return records::KindOf(field.type_word) == engine::kKindWord;
}

}  // namespace

void EvaluatePhrase(Evaluation& ev) {
  TextRules rules = RulesOf(ev.app);
  std::vector<TermKey> keys;
  WordRecords candidates;
  size_t pos = 0;
  while (pos < ev.value.size()) {
    std::string word = NextWord(rules, ev.value, &pos);
    if (word.empty()) break;
    TermKey key;
    // Words without a key and stopwords are left out of the lookup, yet the text check below gets
    // the whole of ev.value, so they are not lost to it.
    if (!ValueToKey(ev.app, word, engine::kKindWord, ev.field_id(), &key) ||
        engine::IsStopword(ev.db, key)) {
      continue;
    }
    keys.push_back(key);
    if (!candidates.Take(ev, key) || candidates.empty()) break;
  }
  ev.result.clear();
  // A value made up of stopwords gives no keys and so an empty result, which kNotContains turns
  // into all records.
  if (!keys.empty()) ev.result = candidates.Records();
  if (!ev.result.empty()) {
    bool whole = ev.clause.op == SearchOp::kWhole;
    PhraseFinder phrase(rules, ev.value);
    // With -1 fields of any kind are read, as a whole-field comparison is not confined to word
    // fields.
    FieldChoice choice = ChoiceOf(ev, whole ? -1 : engine::kKindWord);
    KeepReadRecords(ev, 1, choice, [&](const std::vector<FieldText>& fields) {
      if (whole) return HasWholeField(ev, fields, ev.value);
      for (const FieldText& field : fields) {
        if (IsTextField(ev, field) && phrase.In(field.text)) {
          return true;
        }
      }
      return false;
    });
  }
  if (ev.clause.op == SearchOp::kNotContains) {
    ev.result = Complement(AllRecords(ev.db), ev.result);
  } else if (!ev.result.empty()) {
    for (const TermKey& key : keys) AddHitTerm(ev, key.value);
  }
}

void EvaluateProximity(Evaluation& ev, ValueClass) {
  TextRules rules = RulesOf(ev.app);
  size_t pos = 0;
  std::string word1 = NextWord(rules, ev.value, &pos);
  std::string op;
  if (!shell::ReadToken(ev.value, &pos, ev.app.country.list_separator(),
                        kMaxSearchWord, &op)) {
    return;
  }
  std::string word2 = NextWord(rules, ev.value, &pos);
  ValueClass test = ValueClass::kUnrecognisedBracket;
  uint32_t n = 0;
  if (op == "[near]") {
    test = ValueClass::kNear;
  } else if (op == "[.]") {
    test = ValueClass::kSameSentence;
  } else if (op.starts_with("[")) {
    // The number follows the bracket: "[5]" gives n = 5 and kWithinWords, while "[0]" leaves the
    // operator unrecognised.
    n = LeadingWholeNumber(std::string_view(op).substr(1));
    if (n != 0) test = ValueClass::kWithinWords;
  }
  // The operator must be the token after the first word, and the only one:
  // a value with another bracket after it, such as a chain of two
  // operators, matches nothing.
  if (word1.empty() || word2.empty() ||
      test == ValueClass::kUnrecognisedBracket ||
      ev.value.find('[', pos) != std::string::npos) {
    return;
  }
  TermKey key1, key2;
  for (const std::string* word : {&word1, &word2}) {
    TermKey& key = word == &word1 ? key1 : key2;
    if (!ValueToKey(ev.app, *word, engine::kKindWord, ev.field_id(), &key)) {
      return;
    }
    // Unlike in a phrase, a stopword ends the evaluation, as both words are needed. The return
    // comes before the complement, so the result is empty for kNotContains too.
    if (engine::IsStopword(ev.db, key)) {
      ShowSearchMessage(ev.app, kMsgStopword, *word);
      return;
    }
  }
  WordRecords candidates;
  if (!candidates.Take(ev, key1) || !candidates.Take(ev, key2)) {
    ev.result.clear();
    return;
  }
  ev.result = candidates.Records();
  if (!ev.result.empty()) {
    FieldChoice choice = ChoiceOf(ev, engine::kKindWord);
    // Finding both keys for a record says nothing of how the words stand to each other; that takes
    // the text of one field.
    KeepReadRecords(ev, 1, choice, [&](const std::vector<FieldText>& fields) {
      for (const FieldText& field : fields) {
        if (IsTextField(ev, field) &&
            ProximityPasses(rules, test, n,
                            records::TypeCharacter(field.type_word), field.text,
                            word1, word2)) {
          return true;
        }
      }
      return false;
    });
  }
  if (ev.clause.op == SearchOp::kNotContains) {
    ev.result = Complement(AllRecords(ev.db), ev.result);
  } else if (!ev.result.empty()) {
    AddHitTerm(ev, key1.value);
    AddHitTerm(ev, key2.value);
  }
}

}  // namespace lexora::search
