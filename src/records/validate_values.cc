/*
 * Checks a record's fields before a save and lets the user decide on each fault found.
 * ValidateRecord takes the fields in order, and CheckField runs one field's checks, putting its
 * questions through Ask. Yes and No to all end the run at once, while No goes on to the next
 * check, so one field can raise several questions. Texts can change on the way, since a template
 * upper-cases characters in place even when the save is then refused.
 */
#include "records/validate_values.h"

#include <optional>

#include "records/value_parse.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace lexora::records {
namespace {

// Vocabulary words are compared by their first 256 characters on both sides, so longer words that
// agree that far count as equal.
constexpr size_t kMaxCheckedWord = 256;

enum class Answer { kCorrect, kGoOn, kSaveAnyway };

Answer Ask(shell::AppState& app, unsigned message, shell::FormatArgs args) {
  uint16_t reply = shell::ShowMessage(app, shell::kFrameWindow,
                                      shell::kYesNoNoAll, message, args);
  if (reply == shell::kBtnYes) return Answer::kCorrect;
  if (reply == shell::kBtnNoToAll) return Answer::kSaveAnyway;
  // Any reply other than Yes and No to all goes on.
  return Answer::kGoOn;
}

bool IsWordChar(const ValueSettings& settings, char c) {
  // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
  return settings.word_chars[static_cast<uint8_t>(c)];
}

// Calls `each` with every word of `text` until it returns false.
template <typename Each>
bool ForEachWord(const ValueSettings& settings, std::string_view text,
                 Each each) {
  size_t i = 0;
  while (i < text.size()) {
    if (!IsWordChar(settings, text[i])) {
      ++i;
      continue;
    }
    size_t begin = i;
    while (i < text.size() && IsWordChar(settings, text[i])) ++i;
    if (!each(text.substr(begin, i - begin))) return false;
  }
  return true;
}

// Splits a word list block at its NULs. An empty line ends the list, and a last line without a NUL
// runs to the block's end: "red\0blue\0\0old" gives "red" and "blue".
template <typename Each>
bool ForEachLine(const std::string& block, Each each) {
  size_t at = 0;
  while (at < block.size()) {
    size_t end = block.find('\0', at);
    if (end == std::string::npos) end = block.size();
    if (end == at) break;
    if (!each(std::string_view(block).substr(at, end - at))) return false;
    at = end + 1;
  }
  return true;
}

bool InVocabulary(const ValueSettings& settings, const std::string& list,
                  std::string_view word) {
  bool found = false;
  ForEachLine(list, [&](std::string_view line) {
    ForEachWord(settings, line, [&](std::string_view entry) {
      // Each entry overwrites found, so both loops must stop at the first hit or a later word
      // would reset it.
      found = shell::EqualsNoCase(entry.substr(0, kMaxCheckedWord), word);
      return !found;
    });
    return !found;
  });
  return found;
}

// The first word of `text` not in the vocabulary.
std::optional<std::string> UnknownWord(const ValueSettings& settings,
                                       const std::string& list,
                                       std::string_view text) {
  std::optional<std::string> unknown;
  ForEachWord(settings, text, [&](std::string_view word) {
    word = word.substr(0, kMaxCheckedWord);
    if (InVocabulary(settings, list, word)) return true;
    unknown = std::string(word);
    return false;
  });
  return unknown;
}

bool InPickList(const std::string& list, std::string_view text) {
  bool found = false;
  ForEachLine(list, [&](std::string_view line) {
    // The whole line must equal the text, apart from case; nothing is trimmed or split into words.
    found = shell::EqualsNoCase(line, text);
    return !found;
  });
  return found;
}

bool HasVisibleChar(std::string_view text) {
  for (char c : text) {
    // Spaces and control characters do not count; bytes above 127 do, because the comparison is
    // unsigned.
    if (static_cast<uint8_t>(c) > ' ') return true;
  }
  return false;
}

bool MatchesOne(char pattern, char c, const ValueSettings& settings) {
  auto one_of = [c](std::string_view set) {
    return set.find(c) != std::string_view::npos;
  };
  bool digit = c >= '0' && c <= '9';
  switch (pattern) {
    case '!':
    case 'X':
      return true;
    case '#':
      return digit || one_of(" +-");
    case '9':
      return digit;
    case 'A':
      return shell::IsAlpha(c);
    case 'L':
      return one_of("YyNnTtFf");
    case 'N':
      return shell::IsAlphaNumeric(c);
    case 'T':
      return IsWordChar(settings, c);
    case 'Y':
      return one_of("YyNn");
    default:
      // Other template characters stand for themselves, case included: "x", unlike "X", matches
      // only "x".
      return c == pattern;
  }
}

// Runs the checks of one field; nullopt when none asked to stop.
std::optional<Answer> CheckField(shell::AppState& app,
                                 const ValueSettings& settings,
                                 FieldToCheck& field) {
  const ValueRules& rules = field.rules;
  std::string& text = *field.text;
  // Turns a No into nullopt, so a check returns early only when the answer ends the run.
  auto ask = [&](unsigned message, shell::FormatArgs args) {
    Answer answer = Ask(app, message, args);
    return answer == Answer::kGoOn ? std::nullopt
                                   : std::optional<Answer>(answer);
  };
  if (IsValueKind(rules.kind)) {
    std::string_view rest = text;
    while (!rest.empty() && shell::IsWhiteSpace(rest.front()))
      rest.remove_prefix(1);
    ValueKey key;
    // A blank text passes here, as emptiness is left to the mandatory check. ParseValue is called
    // for its result alone; the key is dropped.
    if (!rest.empty() && ParseValue(settings, rest, rules.kind, 0, &key) < 0) {
      if (auto stop = ask(shell::kMsgInvalidData, {rules.name})) return stop;
    }
  }
  // The spelling check has nothing to check against: it passes every text.
  if (rules.mandatory && !HasVisibleChar(text)) {
    if (auto stop = ask(shell::kMsgMandatoryEmpty, {rules.name})) return stop;
  }
  if (rules.vocabulary != nullptr) {
    if (auto word = UnknownWord(settings, *rules.vocabulary, text)) {
      if (auto stop = ask(shell::kMsgWordNotInVocabulary, {*word, rules.name}))
        return stop;
    }
  }
  // An empty text passes both the pick list and the template.
  if (rules.pick_list != nullptr && !text.empty() &&
      !InPickList(*rules.pick_list, text)) {
    if (auto stop = ask(shell::kMsgNotInPickList, {rules.name})) return stop;
  }
  if (!rules.format_template.empty() && !text.empty() &&
      !MatchesTemplate(rules.format_template, &text, settings)) {
    if (auto stop = ask(shell::kMsgTemplateMismatch,
                        {rules.name, rules.format_template}))
      return stop;
  }
  return std::nullopt;
}

}  // namespace

bool MatchesTemplate(std::string_view format_template, std::string* text,
                     const ValueSettings& settings) {
  // Unequal lengths rule out a match, but the loop still covers the shared part so that each "!"
  // there takes effect: "!!-99" turns "ab-1" into "AB-1" and returns false.
  bool matches = format_template.size() == text->size();
  for (size_t i = 0; i < format_template.size() && i < text->size(); ++i) {
    char& c = (*text)[i];
    if (format_template[i] == '!') c = shell::ToUpper(c);
    if (!MatchesOne(format_template[i], c, settings)) matches = false;
  }
  return matches;
}

bool ValidateRecord(shell::AppState& app, const ValueSettings& settings,
                    std::span<FieldToCheck> fields, int* focus) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].text == nullptr) continue;
    std::optional<Answer> stop = CheckField(app, settings, fields[i]);
    if (!stop) continue;
    // Ends the whole run: the fields after this one are neither checked nor upper-cased.
    if (*stop == Answer::kSaveAnyway) return true;
    *focus = static_cast<int>(i);
    return false;
  }
  return true;
}

}  // namespace lexora::records
