#ifndef LEXORA_SEARCH_INDEX_PANEL_H_
#define LEXORA_SEARCH_INDEX_PANEL_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/term_key.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// An index value as the person reads it: dates, times and numbers as the
// country settings write them, record types and names with their prefix.
std::string IndexValueText(shell::AppState& app, int kind,
                           std::string_view value);

// The index panel of the Index Browser and the Search form: eleven lines of
// the distinct values of one index around its current entry, five before
// it and five after. With a field chosen, a value that several fields hold
// is shown by the chosen field's entry, and a value only other fields hold
// is drawn grey. The index cursor is left as the panel found it.
class IndexPanel {
 public:
  static constexpr int kLines = 11;
  static constexpr int kEarlierLines = 5;
  static constexpr int kPage = 10;
  static constexpr int kScrollMax = 32767;

  IndexPanel(shell::AppState& app, engine::DatabaseState& db, int kind,
             uint16_t field_id);

  // Called after every change of the lines.
  void set_changed(std::function<void()> changed) {
    changed_ = std::move(changed);
  }

  int kind() const { return kind_; }
  uint16_t field_id() const { return field_id_; }
  // Another index or field; the panel goes to the first entry of the new
  // field when there is one, else to the index's first entry.
  void SetIndex(int kind, uint16_t field_id);

  struct Line {
    bool blank = true;
    bool current = false;
    bool other_field = false;  // grey: no entry of the chosen field
    std::string text;
    uint16_t field_id = 0;  // of the entry shown
  };
  const std::vector<Line>& lines() const { return lines_; }
  // Where the scroll box stands: the current entry's 15-bit code.
  int scroll_position() const { return scroll_position_; }
  // The current entry, none in an empty index.
  const std::optional<engine::TermKey>& current() const { return current_; }
  // Its value as read; empty without one.
  std::string CurrentText() const;

  // Positions the index at what `text` converts to (the whole key with a
  // field chosen, the value alone without); false, with nothing changed,
  // when the text gives no key of the index. A text index remembers the
  // value for the next Index Browser.
  bool PositionAt(std::string_view text);
  // The same for a key of the index; past the last entry, the last.
  void PositionAtKey(const engine::TermKey& key);
  void First();
  // The first entry of the chosen field; the first entry without one.
  void FirstOfField();
  void Last();
  void LineUp() { Step(-1); }
  void LineDown() { Step(1); }
  void PageUp() { Step(-kPage); }
  void PageDown() { Step(kPage); }
  // The scroll box dragged to `position` of kScrollMax.
  void Thumb(int position);

  // What a click on line `row` puts in the edit box: the line's text, or
  // nothing (an empty box) for a line that belongs to another field than
  // the chosen one. None for a blank line.
  std::optional<std::string> ClickLine(int row) const;

 private:
  // The group of entries of `value` (or, when there is none, of the first
  // greater value): the entry that stands for it. None past the end.
  std::optional<engine::TermKey> GroupAt(const engine::TermKey& from,
                                         bool whole_key);
  std::optional<engine::TermKey> NextGroup(const engine::TermKey& group);
  std::optional<engine::TermKey> PreviousGroup(const engine::TermKey& group);
  // Moves the current entry by `values` distinct values, stopping at the
  // ends.
  void Step(int values);
  void SetCurrent(std::optional<engine::TermKey> entry);
  void Redraw();

  shell::AppState& app_;
  engine::DatabaseState& db_;
  int kind_;
  uint16_t field_id_;
  std::optional<engine::TermKey> current_;
  std::vector<Line> lines_;
  int scroll_position_ = 0;
  std::function<void()> changed_;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_INDEX_PANEL_H_
