/*
 * Models the overview dialog without drawing it: each change to selection, scroll, shift, current
 * line or marks ends in NotifyChanged, and the lines are then computed on request from that state.
 * The current position and the scroll position are separate and coincide only at the start or by
 * chance. Line texts come from stored records and are cached by list position until the selection
 * changes, while marks are looked up in the hit list each time.
 */
#include "search/overview_dialog.h"

#include <algorithm>

#include "engine/database_state.h"
#include "records/definitions.h"
#include "search/hit_list_marks.h"
#include "search/record_set.h"
#include "search/search_texts.h"
#include "shell/app_state.h"
#include "shell/format.h"
#include "shell/string_table.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

std::string TableText(unsigned id) {
  return std::string(shell::LoadString(id).value_or(""));
}

}  // namespace

// Builds three parallel vectors (choice text, field id, selected flag), so one index serves all of
// them. The fixed choices go in first, in the order of kFirstChoice, kNameChoice and kTypeChoice,
// which keeps database fields at kFieldChoices and above.
OverviewDialog::OverviewDialog(shell::AppState& app, engine::DatabaseState& db,
                               std::string_view first_field)
    : app_(app), db_(db) {
  for (unsigned id : {kTextFirstChoice, kTextNameChoice, kTextTypeChoice}) {
    choices_.push_back(TableText(id));
    choice_ids_.push_back(0);
  }
  for (const records::FieldDef& def :
       records::ActiveDefinitions(app, &db).fields) {
    choices_.push_back(def.name);
    choice_ids_.push_back(def.id);
  }
  selected_.assign(choices_.size(), false);
  // The first match wins, so a fixed choice goes before a field of the same name.
  auto found = std::find_if(choices_.begin(), choices_.end(),
                            [first_field](const std::string& c) {
                              return shell::EqualsNoCase(c, first_field);
                            });
  selected_[found == choices_.end()
                ? kFirstChoice
                : static_cast<size_t>(found - choices_.begin())] = true;
  // A stored position past the end becomes the last record; with an empty list this would give -1,
  // hence the precondition.
  position_ = std::min<long>(db.hit_list.position, count() - 1);
  scroll_ = position_;
}

// Both caches depend on the selection: the condensed choice is marked stale and the line texts are
// dropped. A call that changes nothing keeps them.
void OverviewDialog::SetSelected(size_t choice, bool selected) {
  if (choice >= selected_.size() || selected_[choice] == selected) return;
  selected_[choice] = selected;
  choice_stale_ = true;
  texts_.clear();
  NotifyChanged();
}

// Rebuilds the condensed choice on first use after a change, so drawing many lines goes through
// the flags once.
const OverviewChoice& OverviewDialog::Choice() {
  if (!choice_stale_) return choice_;
  choice_ = OverviewChoice{};
  choice_.first = selected_[kFirstChoice];
  choice_.name = selected_[kNameChoice];
  choice_.type = selected_[kTypeChoice];
  for (size_t i = kFieldChoices; i < choices_.size(); ++i) {
    if (selected_[i]) choice_.field_ids.push_back(choice_ids_[i]);
  }
  choice_stale_ = false;
  return choice_;
}

long OverviewDialog::count() const {
  return static_cast<long>(db_.hit_list.count());
}

uint32_t OverviewDialog::RecordAt(long position) const {
  return RecordOf(db_.hit_list.list[static_cast<size_t>(position)]);
}

OverviewDialog::Line OverviewDialog::LineAt(int row) {
  Line line;
  // Row 5 is the scroll position itself. With scroll_ 0, rows 0 to 4 give -5 to -1 and stay blank,
  // and row 5 shows the first record.
  long position = scroll_ - kMiddleLine + row;
  if (row < 0 || row >= kLines || position < 0 || position >= count()) {
    return line;
  }
  line.blank = false;
  line.current = position == position_;
  line.text = LineText(position);
  return line;
}

std::string OverviewDialog::LineText(long position) {
  uint32_t record = RecordAt(position);
  // The mark is kept out of the cached text, so toggling it needs no new read of the record.
  std::string text = IsRecordMarked(db_.hit_list, record) ? "*" : " ";
  auto cached = texts_.find(position);
  if (cached != texts_.end()) return text + cached->second;
  std::optional<OverviewRecord> read = ReadOverviewRecord(app_, db_, record);
  // A record that cannot be read still gets a line, and that text is cached like the others.
  std::string shown =
      read ? OverviewLineText(*read, Choice(), OverviewStyleOf(app_))
           : TableText(kTextNotPresent);
  // Only what is on screen is kept: a printout reads every record once.
  long distance = position > scroll_ ? position - scroll_ : scroll_ - position;
  // With scroll_ at 20, positions 9 to 31 are kept. Entries are not dropped by later scrolling.
  if (distance <= kLines) texts_.emplace(position, shown);
  return text + shown;
}

bool OverviewDialog::Print() {
  if (app_.print_lines == nullptr) return false;
  // The callback uses this dialog's present selection, and each line includes its mark column.
  return app_.print_lines(app_, count(),
                          [this](long position) { return LineText(position); });
}

void OverviewDialog::ScrollTo(long scroll) {
  // Needs at least one record, since clamp requires its upper bound not to be below the lower.
  // With 12 records, a page down from 5 asks for 15 and stops at 11.
  scroll = std::clamp(scroll, 0L, count() - 1);
  if (scroll == scroll_) return;
  scroll_ = scroll;
  NotifyChanged();
}

void OverviewDialog::PressKey(Key key) {
  switch (key) {
    case Key::kUp:
      ScrollTo(scroll_ - 1);
      break;
    case Key::kDown:
      ScrollTo(scroll_ + 1);
      break;
    case Key::kPageUp:
      ScrollTo(scroll_ - kPage);
      break;
    case Key::kPageDown:
      ScrollTo(scroll_ + kPage);
      break;
    case Key::kHome:
      ScrollTo(0);
      break;
    case Key::kEnd:
      ScrollTo(count() - 1);
      break;
  }
}

void OverviewDialog::ShiftTo(int pixels) {
  pixels = std::clamp(pixels, 0, kMaxShift);
  if (pixels == shift_) return;
  shift_ = pixels;
  NotifyChanged();
}

// Uses the same row arithmetic as LineAt, so a click meets the record drawn there. The view does
// not scroll to it.
void OverviewDialog::ClickLine(int row) {
  long position = scroll_ - kMiddleLine + row;
  if (row < 0 || row >= kLines || position < 0 || position >= count()) return;
  if (position == position_) {
    ToggleMark();
    return;
  }
  position_ = position;
  NotifyChanged();
}

void OverviewDialog::ToggleMark() {
  uint32_t record = RecordAt(position_);
  if (IsRecordMarked(db_.hit_list, record)) {
    UnmarkRecord(db_.hit_list, record);
  } else {
    MarkRecord(db_.hit_list, record);
  }
  NotifyChanged();
}

std::string OverviewDialog::status() const {
  // Positions count from 0, the status from 1.
  long shown = position_ + 1;
  std::string text = shell::FormatText(
      "%ld%s of %ld", {shown, shell::OrdinalSuffix(shown), count()});
  if (IsRecordMarked(db_.hit_list, RecordAt(position_))) text += " Marked";
  return text;
}

}  // namespace lexora::search
