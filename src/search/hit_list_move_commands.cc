/*
 * Moves the position in the active database's hit list, by one step, to an end, or to a number the
 * user gives. The commands share one order: check the request, commit the current record, push the
 * list if stacking is automatic, change the position, show the record. A failed commit stops the
 * move with the position unchanged, and the push comes before the change so that it sees the
 * position being left.
 */
#include <optional>
#include <string>

#include "engine/database_state.h"
#include "search/hit_list_commands.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_options.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"
#include "shell/input_box.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

constexpr int kGotoInputChars = 7;

enum class Direction { kForward, kBackward };

// Both directions share this code. The messages at the ends appear when wrapping is off; with
// wrapping on, Next at position 4 of 5 records goes to 0, and Prev at 0 goes to 4.
void Move(shell::AppState& app, Direction direction) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) return;
  engine::HitListState& hits = db->hit_list;
  // With fewer than two records there is nowhere to go. This also keeps count() - 1 from wrapping
  // around on an empty list.
  if (hits.count() < 2) return;
  uint32_t last = static_cast<uint32_t>(hits.count() - 1);
  bool forward = direction == Direction::kForward;
  bool wrap = (app.settings.view_flags & kViewWrapAtEitherEnd) != 0;
  if (!wrap && hits.position >= last && forward) {
    shell::ShowMessage(app, db->window, shell::kBtnOk, shell::kMsgHitListAtEnd);
    return;
  }
  if (!wrap && hits.position == 0 && !forward) {
    shell::ShowMessage(app, db->window, shell::kBtnOk,
                       shell::kMsgHitListAtStart);
    return;
  }
  bool to_end = EndRequested(app);
  if (!CommitRecord(app, *db)) return;
  PushIfAutomatic(app, hits);
  if (to_end) {
    hits.position = forward ? last : 0;
  } else if (forward) {
    hits.position = hits.position >= last ? 0 : hits.position + 1;
  } else {
    hits.position = hits.position == 0 ? last : hits.position - 1;
  }
  ShowHitListRecord(app, *db);
}

// The number the argument or the View Goto box gives; none when it was
// cancelled or holds no number.
std::optional<int64_t> AskNumber(shell::AppState& app,
                                 const engine::DatabaseState& db,
                                 uint32_t prefill) {
  // A command argument takes the place of the box. Otherwise the box leaves its text in
  // app.work_buffer, which is copied at once.
  std::optional<std::string> text = FirstArgument(app);
  if (!text) {
    if (!shell::InputBox(app, db.window, shell::kTextViewGotoTitle,
                         shell::kTextViewGotoPrompt, std::to_string(prefill),
                         kGotoInputChars, 0)) {
      return std::nullopt;
    }
    text = app.work_buffer;
  }
  bool had_digits = false;
  int32_t number = shell::ParseSigned(*text, &had_digits);
  // Text without digits would otherwise pass for a number; the flag tells it apart from a typed 0.
  if (!had_digits) return std::nullopt;
  return number;
}

}  // namespace

void NextCommand(shell::AppState& app) { Move(app, Direction::kForward); }

void PrevCommand(shell::AppState& app) { Move(app, Direction::kBackward); }

void ViewGotoCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || db->hit_list.empty()) return;
  engine::HitListState& hits = db->hit_list;
  // The user counts from 1 and the position from 0: at position 2 the box offers 3, and the answer
  // 5 moves to position 4. An answer outside the list ends the command before anything is
  // committed or pushed.
  std::optional<int64_t> n = AskNumber(app, *db, hits.position + 1);
  if (!n || *n < 1 || *n > static_cast<int64_t>(hits.count())) return;
  if (!CommitRecord(app, *db)) return;
  PushIfAutomatic(app, hits);
  hits.position = static_cast<uint32_t>(*n - 1);
  ShowHitListRecord(app, *db);
}

void ViewGotoRecnoCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || db->hit_list.empty()) return;
  engine::HitListState& hits = db->hit_list;
  std::optional<int64_t> record =
      AskNumber(app, *db, CurrentRecordNumber(hits).value_or(0));
  // A negative number must go before the cast to unsigned below. A number the list lacks is let
  // through, and RepositionOn then puts the position at 0.
  if (!record || *record < 0) return;
  if (!CommitRecord(app, *db)) return;
  PushIfAutomatic(app, hits);
  RepositionOn(hits, static_cast<uint32_t>(*record));
  ShowHitListRecord(app, *db);
}

}  // namespace lexora::search
