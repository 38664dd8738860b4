/*
 * Builds or changes the active database's hit list from record numbers given as command arguments
 * or typed into an input box. The four commands differ only in the Combine value they hand to
 * CombineNumbers, which gets the text, has ReadRecordNumbers pick out the usable numbers, commits
 * the current record and then edits the list. The list is put in record-number order first;
 * afterwards the position is brought inside it and its record shown.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"
#include "shell/input_box.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::search {
namespace {

enum class Combine { kFind, kWiden, kNarrow, kExclude };

constexpr size_t kMaxNumberToken = 32;

// A token that is a number as the commands write them: an optional minus,
// then decimal digits and nothing else.
bool IsNumberToken(std::string_view token) {
  // A lone minus leaves nothing behind and so is no number; "-5" passes here and is dropped later
  // for its sign.
  if (!token.empty() && token.front() == '-') token.remove_prefix(1);
  return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
}

// The arguments one after another, or what the dialog asks for.
std::optional<std::string> NumbersText(shell::AppState& app,
                                       const engine::DatabaseState& db) {
  int count = commands::ArgumentCount(app);
  if (count == 0) {
    if (!shell::InputBox(app, db.window, shell::kTextRecordNumbersTitle,
                         shell::kTextRecordNumbersPrompt, std::nullopt,
                         static_cast<int>(shell::kMaxInputText), 0)) {
      return std::nullopt;
    }
    return app.work_buffer;
  }
  std::string text;
  for (int i = 1; i <= count; ++i) {
    // Each argument is a token of its own.
    if (i > 1) text += ' ';
    text += *commands::Argument(app, i);
  }
  return text;
}

void CombineNumbers(shell::AppState& app, Combine op) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  std::optional<std::string> text = NumbersText(app, *db);
  if (!text) return;
  std::vector<uint32_t> numbers = ReadRecordNumbers(app, *db, *text);
  // Logged before the record is committed, so a search that CommitRecord refuses is in the log all
  // the same.
  shell::LogEvent(app, shell::kLogSearchCommands, shell::kLineSearchFor,
                  {*text});
  if (!CommitRecord(app, *db)) return;
  engine::HitListState& hits = db->hit_list;
  SortByRecordNumber(hits);
  switch (op) {
    case Combine::kFind:
      // Find starts a new list and then adds to it just as Widen does.
      NewHitList(hits);
      [[fallthrough]];
    case Combine::kWiden:
      // Room is asked for as if none of the numbers were in the list yet. When it is refused
      // nothing is added, but the position and the display are still brought up to date.
      if (!GrowHitList(app, &hits.list, hits.list.size() + numbers.size())) {
        break;
      }
      for (uint32_t record : numbers) InsertRecordInOrder(&hits.list, record);
      break;
    case Combine::kNarrow:
      // ContainsInOrder needs ascending numbers, and these come as typed. With 2, 5, 9 in the list
      // and 9, 2 typed, Narrow leaves 2, 9 and Exclude leaves 5. With no usable number Narrow
      // empties the list and Exclude changes nothing.
      std::sort(numbers.begin(), numbers.end());
      std::erase_if(hits.list, [&numbers](uint32_t record) {
        return !ContainsInOrder(numbers, record);
      });
      break;
    case Combine::kExclude:
      std::sort(numbers.begin(), numbers.end());
      std::erase_if(hits.list, [&numbers](uint32_t record) {
        return ContainsInOrder(numbers, record);
      });
      break;
  }
  BringPositionInside(app, hits);
  ShowHitListRecord(app, *db);
}

}  // namespace

std::vector<uint32_t> ReadRecordNumbers(shell::AppState& app,
                                        engine::DatabaseState& db,
                                        std::string_view text) {
  std::vector<uint32_t> numbers;
  size_t pos = 0;
  std::string token;
  while (shell::ReadToken(text, &pos, app.country.list_separator(),
                          kMaxNumberToken, &token)) {
    // The first token that is not a number ends the reading, but the numbers before it count:
    // tokens 12, x, 15 give 12 alone.
    if (!IsNumberToken(token)) break;
    // No record has a number this long; it would only wrap round.
    if (token.size() > 10) continue;
    bool had_digits = false;
    int32_t number = shell::ParseSigned(token, &had_digits);
    if (number < 0) continue;
    // A negative offset is taken as no such record. Duplicates and the typed order are kept, so
    // callers sort for themselves.
    if (engine::RecordOffset(db.offsets, number) < 0) continue;
    numbers.push_back(static_cast<uint32_t>(number));
  }
  return numbers;
}

void FindRecnoCommand(shell::AppState& app) {
  CombineNumbers(app, Combine::kFind);
}
void WidenRecnoCommand(shell::AppState& app) {
  CombineNumbers(app, Combine::kWiden);
}
void NarrowRecnoCommand(shell::AppState& app) {
  CombineNumbers(app, Combine::kNarrow);
}
void ExcludeRecnoCommand(shell::AppState& app) {
  CombineNumbers(app, Combine::kExclude);
}

}  // namespace lexora::search
