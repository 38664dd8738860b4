#ifndef LEXORA_SEARCH_OVERVIEW_DIALOG_H_
#define LEXORA_SEARCH_OVERVIEW_DIALOG_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model.h"
#include "search/overview_line.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The Overview Hit List dialog (1300): eleven lines around the scroll
// position, one per record of the hit list, the current record's line
// highlighted; the fields the lines show chosen in a list. Scrolling moves
// the view, a click moves the current record, and marks change at once in
// the database's marked set.
class OverviewDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 1300;
  static constexpr int kLineArea = 1300;
  static constexpr int kVerticalBar = 1320;
  static constexpr int kHorizontalBar = 1321;
  static constexpr int kFieldList = 1330;
  static constexpr int kStatusLabel = 1340;
  static constexpr int kMarkButton = 1350;

  static constexpr int kLines = 11;
  static constexpr int kMiddleLine = 5;
  static constexpr long kPage = 10;
  static constexpr int kMaxShift = 32767;  // pixels
  static constexpr int kShiftLine = 16;
  static constexpr int kShiftPage = 128;
  // The fixed choices before the field names.
  static constexpr size_t kFirstChoice = 0;
  static constexpr size_t kNameChoice = 1;
  static constexpr size_t kTypeChoice = 2;
  static constexpr size_t kFieldChoices = 3;

  enum class Key { kUp, kDown, kPageUp, kPageDown, kHome, kEnd };

  // The hit list of `db` must not be empty. `first_field` is selected in
  // the field list: one of the choices, case ignored, else "(First)".
  OverviewDialog(shell::AppState& app, engine::DatabaseState& db,
                 std::string_view first_field);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Overview Hit List"; }

  // "(First)", "(Name)", "(Type)", then the database's field names.
  const std::vector<std::string>& choices() const { return choices_; }
  bool selected(size_t choice) const {
    return choice < selected_.size() && selected_[choice];
  }
  void SetSelected(size_t choice, bool selected);

  struct Line {
    bool blank = true;  // a position outside the list
    bool current = false;
    std::string text;  // the mark column, then the record's texts
  };
  // Line `row` (0 to kLines - 1), for position scroll - 5 + row.
  Line LineAt(int row);
  // The line of the record at `position` of the list, mark column first.
  std::string LineText(long position);

  long count() const;
  long position() const { return position_; }
  // The vertical scroll bar: 0 to count - 1.
  long scroll() const { return scroll_; }
  void ScrollTo(long scroll);
  void PressKey(Key key);
  // The horizontal scroll bar, in pixels the lines are shifted left by.
  int shift() const { return shift_; }
  void ShiftTo(int pixels);

  // A click on a line: another record's line makes it current, the
  // current one's toggles its mark; a blank line does nothing.
  void ClickLine(int row);
  // "&Mark": toggles the current record's mark.
  void ToggleMark();
  static constexpr int kPrintButton = 1360;
  // "&Print": a line for each record of the whole list on the current
  // printer. False when nothing was printed.
  bool Print();
  // "%ld%s of %ld" for the current record, and " Marked" when it is.
  std::string status() const;

 private:
  const OverviewChoice& Choice();
  uint32_t RecordAt(long position) const;

  shell::AppState& app_;
  engine::DatabaseState& db_;
  std::vector<std::string> choices_;
  std::vector<uint16_t> choice_ids_;  // by choice, 0 for the fixed ones
  std::vector<bool> selected_;
  long position_ = 0;
  long scroll_ = 0;
  int shift_ = 0;
  OverviewChoice choice_;
  bool choice_stale_ = true;
  // The texts read so far for the present choice, by position.
  std::map<long, std::string> texts_;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_OVERVIEW_DIALOG_H_
