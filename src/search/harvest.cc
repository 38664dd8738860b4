/*
 * Builds search text from the buttons in the current record's fields and shows it, searches with
 * it or follows it as a cross reference. Each command passes its use, and for searches its
 * combining operator, to Harvest, which takes the field list and the joiner from the command's two
 * arguments. GatherHarvestText replaces the tokens that name fields with button values and keeps
 * the other tokens as words of the search.
 */
#include "search/harvest.h"

#include <optional>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/field_reference.h"
#include "search/cross_ref.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_search.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::search {
namespace {

// Whether the whole token is written as a field reference: a name, an
// occurrence in brackets after it, braces around. A word the reference
// would only begin, such as "Title*", is a word to search for.
bool WrittenAsReference(std::string_view token) {
  size_t pos = 0;
  // The braces are checked loosely: an opening one may lack its partner here, and
  // ParseFieldReference has the final word.
  if (pos < token.size() && token[pos] == '{') ++pos;
  while (pos < token.size() && shell::IsNameChar(token[pos])) ++pos;
  if (pos < token.size() && token[pos] == '[') {
    ++pos;
    while (pos < token.size() && token[pos] >= '0' && token[pos] <= '9') ++pos;
    // An occurrence left open, as in "Title[2", makes the token a plain word.
    if (pos >= token.size() || token[pos] != ']') return false;
    ++pos;
  }
  // A closing brace counts only after an opening one, so "Title}" is left with a character over
  // and fails below.
  if (pos < token.size() && token[pos] == '}' && token[0] == '{') ++pos;
  // For "Title*" the scan stops at position 5 of 6, so the token is not a reference.
  return pos == token.size();
}

// The field of `record` that `token` names, or null.
const records::FieldSlot* NamedField(const records::CurrentRecord& record,
                                     std::string_view token,
                                     char list_separator) {
  records::FieldReference reference;
  // The spelling test must come first, since the parser may accept a token that merely begins with
  // a reference.
  if (!WrittenAsReference(token) ||
      !records::ParseFieldReference(token, /*allow_kin=*/false, list_separator,
                                    &reference)) {
    return nullptr;
  }
  int index = records::FindField(record, reference.id, reference.occurrence);
  // The pointer leads into the record's own fields, so it holds only while they stay unchanged. A
  // reference to a field the record lacks gives null, and its token is then searched as a word.
  return index < 0 ? nullptr : &record.fields[index];
}

enum class HarvestUse { kShow, kSearch, kCrossRef };

// `op` matters only for kSearch; the other uses leave it at its default.
void Harvest(shell::AppState& app, HarvestUse use,
             CombineOp op = CombineOp::kFind) {
  engine::DatabaseState* db = ActiveDatabase(app);
  // Both arguments must be known to exist before they are dereferenced below.
  if (db == nullptr || commands::ArgumentsMissing(app, 2)) return;
  std::string text =
      GatherHarvestText(app, db->current_record, *commands::Argument(app, 1),
                        *commands::Argument(app, 2));
  switch (use) {
    case HarvestUse::kShow:
      shell::ShowMessage(app, db->window, shell::kBtnOk, shell::kMsgText,
                         {text});
      break;
    case HarvestUse::kSearch:
      SearchHitList(app, *db, op, text, RunStoredSearch);
      break;
    case HarvestUse::kCrossRef:
      // The gathered text stands for the selection, and a selection too
      // long for a cross reference does nothing.
      if (text.size() <= kMaxCrossRefText) {
        CrossRefSearch(app, *db, text, RunStoredSearch);
      }
      break;
  }
}

}  // namespace

std::string GatherHarvestText(const shell::AppState& app,
                              const records::CurrentRecord& record,
                              std::string_view fields,
                              std::string_view joiner) {
  char list_separator = app.country.list_separator();
  std::string text;
  std::string token;
  size_t pos = 0;
  while (shell::ReadToken(fields, &pos, list_separator, kMaxHarvestToken,
                          &token)) {
    const records::FieldSlot* field = NamedField(record, token, list_separator);
    // With the joiner " or ", the list "Author and Title" gives "a or b and c" when Author's
    // buttons hold a and b and Title's holds c.
    if (field == nullptr) {
      text += ' ';
      text += token;
      text += ' ';
      continue;
    }
    bool first = true;
    for (const editor::EmbeddedButton& button : field->editor->buttons()) {
      // A button without a value is skipped before `first` changes, so it causes neither a leading
      // nor a doubled joiner.
      if (!button.value) continue;
      if (!first) text += joiner;
      text += *button.value;
      first = false;
    }
  }
  return text;
}

void HarvestCommand(shell::AppState& app) { Harvest(app, HarvestUse::kShow); }
void HarvestFindCommand(shell::AppState& app) {
  Harvest(app, HarvestUse::kSearch, CombineOp::kFind);
}
void HarvestWidenCommand(shell::AppState& app) {
  Harvest(app, HarvestUse::kSearch, CombineOp::kWiden);
}
void HarvestNarrowCommand(shell::AppState& app) {
  Harvest(app, HarvestUse::kSearch, CombineOp::kNarrow);
}
void HarvestExcludeCommand(shell::AppState& app) {
  Harvest(app, HarvestUse::kSearch, CombineOp::kExclude);
}
void HarvestCrossRefCommand(shell::AppState& app) {
  Harvest(app, HarvestUse::kCrossRef);
}

}  // namespace lexora::search
