/*
 * Works out the left, centre and right texts of the status bar from the application's state and
 * keeps them in a model that tells its observer of changes. The model's setters here all end in
 * SetTexts, which replaces the three texts together, so setting the left text alone clears the
 * other two. RefreshStatus puts the computed texts back.
 */
#include "shell/windows/status_bar.h"

#include <algorithm>
#include <utility>

#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/format.h"
#include "shell/menu_state.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"
#include "shell/text.h"
#include "shell/windows/frame_model.h"

namespace lexora::shell {
namespace {

constexpr int kFirstMenuHelp = 1000;
constexpr int kLastMenuHelp = 1705;

void Cut(std::string& text) {
  if (text.size() > kMaxStatusText) text.resize(kMaxStatusText);
}

std::string TableText(unsigned number) {
  return std::string(LoadString(number).value_or(""));
}

// The number of saved lists on the stack, for either stack mode.
int StackedCount(const engine::HitListState& hits) {
  // The stack is a ring, so the top may have wrapped below the bottom: top 1 and bottom 3 give -2,
  // and adding the slot count puts it right.
  int count = hits.stack_top - hits.stack_bottom;
  if (count < 0) count += engine::kHitListStackSlots;
  return count;
}

bool CurrentRecordMarked(const engine::HitListState& hits) {
  // Also covers an empty list. The search below needs the marked records in ascending order.
  if (hits.position >= hits.list.size()) return false;
  return std::binary_search(hits.marked.begin(), hits.marked.end(),
                            hits.list[hits.position]);
}

}  // namespace

void StatusBarModel::Initialise(std::string_view program_title) {
  StatusTexts texts;
  texts.centre = std::string(program_title) + " " + TableText(kTextVersion);
  SetTexts(std::move(texts));
}

void StatusBarModel::SetTexts(StatusTexts texts) {
  texts_ = std::move(texts);
  // Cut before the observer is told, so that it finds the texts already within the limit.
  Cut(texts_.left);
  Cut(texts_.centre);
  Cut(texts_.right);
  Changed();
}

void StatusBarModel::SetLeftText(std::string_view text) {
  StatusTexts texts;
  texts.left = std::string(text);
  SetTexts(std::move(texts));
}

void StatusBarModel::SetLeftNumbers(int a, int b, int c, int d) {
  SetLeftText(FormatText("%d %d %d %d", {a, b, c, d}));
}

void StatusBarModel::ShowMenuHelp(int command_number) {
  // A number outside the range, such as 1999, blanks the whole bar.
  if (command_number < kFirstMenuHelp || command_number > kLastMenuHelp) {
    SetTexts({});
    return;
  }
  SetLeftText(TableText(static_cast<unsigned>(command_number)));
}

void StatusBarModel::Changed() {
  if (observer_ != nullptr) observer_->ModelChanged();
}

StatusTexts ComputeStatusTexts(AppState& app) {
  StatusTexts texts;
  bool busy = app.interpreter.busy_count > 0;
  if (busy) texts.left = "Busy...";

  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr) {
    texts.centre = TableText(kTextNoDatabase);
    return texts;
  }
  const engine::HitListState& hits = db->hit_list;
  // In automatic stack mode the stack is not the user's to count.
  if ((app.settings.view_flags & 0x2) == 0) {
    int stacked = StackedCount(hits);
    // The tab parts the count from the text appended below, which is why the later steps add to
    // the centre.
    if (stacked > 0) texts.centre = FormatText("%u Stacked\t", {stacked});
  }
  if (hits.empty()) {
    texts.centre += TableText(kTextNoHitList);
    return texts;
  }
  if (db->current_record.fields.empty()) {
    texts.centre += TableText(kTextRecordUnavailable);
    return texts;
  }

  // The position counts from 0 and is shown from 1.
  long position = static_cast<long>(hits.position) + 1;
  texts.centre += FormatText("%ld%s of %ld", {position, OrdinalSuffix(position),
                                              static_cast<long>(hits.count())});
  // While busy, "Busy..." keeps the left text.
  if (!busy) {
    const records::CurrentRecord& record = db->current_record;
    texts.left = std::string(1, app.settings.record_char) + record.record_type;
    if (!record.record_name.empty()) texts.left += "\t!" + record.record_name;
  }

  uint32_t state = MenuState(app);
  if (CurrentRecordMarked(hits)) texts.right += " Marked";
  if (hits.sorted()) texts.right += " Sorted";
  // A lock hides ReadOnly, so at most one of the two words appears. Each word brings its own
  // leading space, as in " Marked Result".
  if ((state & kStateRecordNotLocked) == 0) {
    texts.right += " Locked";
  } else if ((state & kStateCanChange) == 0) {
    texts.right += " ReadOnly";
  }
  texts.right +=
      (db->state_flags & engine::kStateSourceView) ? " Source" : " Result";
  return texts;
}

void RefreshStatus(AppState& app) {
  app.frame.status_bar.SetTexts(ComputeStatusTexts(app));
}

}  // namespace lexora::shell
