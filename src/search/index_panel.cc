/*
 * Turns a term index, where one value may have entries under several fields, into a scrollable
 * window of distinct values. Each move finds a key and passes it through GroupAt, which picks the
 * one entry that stands for its value; SetCurrent stores that entry and Redraw rebuilds the lines
 * by walking outwards with PreviousGroup and NextGroup. The walks use the index's own cursor, so a
 * KeptCursor puts it back after each. The constructor only makes blank lines: the panel has to be
 * positioned before it shows a value.
 */
#include "search/index_panel.h"

#include <utility>

#include "engine/database_state.h"
#include "engine/term_index.h"
#include "records/value_format.h"
#include "records/value_key.h"
#include "records/value_settings.h"
#include "search/query_key.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

using engine::TermCompare;
using engine::TermKey;

// Keeps the cursor of one index as it was around the panel's walks, which
// nest, where the index's single saved cursor would not.
class KeptCursor {
 public:
  // Holds the index by reference, so the index must outlive this object. The kind is used as a
  // subscript unchecked, which is why every walk calls HasIndex first.
  KeptCursor(engine::TermIndex& index, int kind)
      : index_(index), kind_(kind), cursor_(index.cursors[kind]) {}
  // Runs after the return value is built, so a walk may end in `return GroupAt(...)`: the inner
  // object restores the walk's position, then this one restores the caller's.
  ~KeptCursor() { index_.cursors[kind_] = cursor_; }

 private:
  engine::TermIndex& index_;
  int kind_;
  engine::TermCursor cursor_;
};

bool HasIndex(const engine::TermIndex& index, int kind) {
  return kind >= 0 && kind < index.index_count &&
         static_cast<size_t>(kind) < index.directories.size();
}

}  // namespace

std::string IndexValueText(shell::AppState& app, int kind,
                           std::string_view value) {
  return records::FormatValue(records::ValueSettingsOf(app),
                              records::MakeValueKey(value, 0), kind);
}

IndexPanel::IndexPanel(shell::AppState& app, engine::DatabaseState& db,
                       int kind, uint16_t field_id)
    : app_(app), db_(db), kind_(kind), field_id_(field_id) {
  lines_.resize(kLines);
}

void IndexPanel::SetIndex(int kind, uint16_t field_id) {
  kind_ = kind;
  field_id_ = field_id;
  FirstOfField();
}

std::string IndexPanel::CurrentText() const {
  return current_ ? IndexValueText(app_, kind_, current_->value)
                  : std::string();
}

std::optional<TermKey> IndexPanel::GroupAt(const TermKey& from,
                                           bool whole_key) {
  engine::TermIndex& index = db_.term_index;
  if (!HasIndex(index, kind_)) return std::nullopt;
  KeptCursor kept(index, kind_);
  TermKey key = from;
  uint32_t datum = 0;
  // The key goes in as the value sought and comes back as the entry found. When there is no match,
  // that is the next greater entry, so "not found" still gives a group to show.
  int result = engine::FindTerm(
      app_, index, kind_, &key, &datum,
      whole_key ? TermCompare::kWholeKey : TermCompare::kValueOnly);
  if (result != engine::kTermOk && result != engine::kTermNotFound) {
    return std::nullopt;
  }
  // The group starts at the first entry of the value, whatever field the
  // key found was of.
  TermKey first{key.value, 0};
  if (engine::FindTerm(app_, index, kind_, &first, &datum,
                       TermCompare::kValueOnly) != engine::kTermOk) {
    return key;
  }
  TermKey shown = first;
  TermKey entry = first;
  // Stops at the first entry of the chosen field or when the value changes. With field 7 chosen
  // and a value held by fields 2, 5 and 7, `shown` starts at 2, passes 5 and ends at 7; if only 2
  // and 5 hold it, it stays at 2, which Redraw marks as another field's.
  while (field_id_ != 0 && shown.field_id != field_id_ &&
         engine::NextTerm(app_, index, kind_, &entry, &datum) ==
             engine::kTermOk &&
         engine::CompareValues(entry, first) == 0) {
    if (entry.field_id == field_id_) shown = entry;
  }
  return shown;
}

std::optional<TermKey> IndexPanel::NextGroup(const TermKey& group) {
  engine::TermIndex& index = db_.term_index;
  if (!HasIndex(index, kind_)) return std::nullopt;
  KeptCursor kept(index, kind_);
  // Restarts at the value's first entry, because the entry standing for the group may be in the
  // middle of it, and then walks past every entry with an equal value. Running off the end leaves
  // a result that is neither found nor not found, and so gives none.
  TermKey entry{group.value, 0};
  uint32_t datum = 0;
  int result = engine::FindTerm(app_, index, kind_, &entry, &datum,
                                TermCompare::kValueOnly);
  while (result == engine::kTermOk &&
         engine::CompareValues(entry, group) == 0) {
    result = engine::NextTerm(app_, index, kind_, &entry, &datum);
  }
  if (result != engine::kTermOk && result != engine::kTermNotFound) {
    return std::nullopt;
  }
  return GroupAt(entry, false);
}

std::optional<TermKey> IndexPanel::PreviousGroup(const TermKey& group) {
  engine::TermIndex& index = db_.term_index;
  if (!HasIndex(index, kind_)) return std::nullopt;
  KeptCursor kept(index, kind_);
  TermKey entry{group.value, 0};
  uint32_t datum = 0;
  int result = engine::FindTerm(app_, index, kind_, &entry, &datum,
                                TermCompare::kValueOnly);
  // The value lies past the last entry, so there is nothing to step back from: the last entry is
  // itself the previous group, provided its value is really smaller.
  if (result == engine::kTermEnd) {
    result = engine::LastTerm(app_, index, kind_, &entry, &datum);
    if (result == engine::kTermOk && engine::CompareValues(entry, group) < 0) {
      return GroupAt(entry, false);
    }
    return std::nullopt;
  }
  if (result != engine::kTermOk && result != engine::kTermNotFound) {
    return std::nullopt;
  }
  // Steps back from the cursor FindTerm has just set. This lands on the last entry of the smaller
  // value, so GroupAt is needed to get from there to the entry that stands for it.
  if (engine::PreviousTerm(app_, index, kind_, &entry, &datum) !=
      engine::kTermOk) {
    return std::nullopt;
  }
  return GroupAt(entry, false);
}

bool IndexPanel::PositionAt(std::string_view text) {
  TermKey key;
  if (!ValueToKey(app_, text, kind_, field_id_, &key)) return false;
  if (kind_ == engine::kKindWord) {
    app_.search_memory.last_text_lookup = key.value;
  }
  // Reached only once the text has given a key, so half-typed text that does not convert leaves
  // the lines as they are.
  PositionAtKey(key);
  return true;
}

void IndexPanel::PositionAtKey(const TermKey& key) {
  std::optional<TermKey> found = GroupAt(key, field_id_ != 0);
  if (found) {
    SetCurrent(found);
  } else {
    Last();
  }
}

void IndexPanel::First() {
  engine::TermIndex& index = db_.term_index;
  std::optional<TermKey> entry;
  if (HasIndex(index, kind_)) {
    KeptCursor kept(index, kind_);
    TermKey key;
    uint32_t datum = 0;
    if (engine::FirstTerm(app_, index, kind_, &key, &datum) ==
        engine::kTermOk) {
      entry = GroupAt(key, false);
    }
  }
  SetCurrent(entry);
}

void IndexPanel::FirstOfField() {
  engine::TermIndex& index = db_.term_index;
  if (field_id_ == 0 || !HasIndex(index, kind_)) {
    First();
    return;
  }
  std::optional<TermKey> entry;
  {
    KeptCursor kept(index, kind_);
    TermKey key;
    uint32_t datum = 0;
    if (engine::FirstTerm(app_, index, kind_, &key, &datum) ==
            engine::kTermOk &&
        engine::NextTermOfField(app_, index, kind_, field_id_, &key, &datum) ==
            engine::kTermOk) {
      entry = GroupAt(key, false);
    }
  }
  // A field without entries falls back to the index's first value, whose line then counts as
  // another field's.
  if (entry) {
    SetCurrent(entry);
  } else {
    First();
  }
}

void IndexPanel::Last() {
  engine::TermIndex& index = db_.term_index;
  std::optional<TermKey> entry;
  if (HasIndex(index, kind_)) {
    KeptCursor kept(index, kind_);
    TermKey key;
    uint32_t datum = 0;
    if (engine::LastTerm(app_, index, kind_, &key, &datum) == engine::kTermOk) {
      entry = GroupAt(key, false);
    }
  }
  SetCurrent(entry);
}

void IndexPanel::Step(int values) {
  if (!current_) return;
  TermKey at = *current_;
  // Counts distinct values, not entries. With four values left, a step of 10 moves four and stops
  // there; the lines are redrawn even if nothing moved.
  for (int i = 0; i < (values < 0 ? -values : values); ++i) {
    std::optional<TermKey> next =
        values < 0 ? PreviousGroup(at) : NextGroup(at);
    if (!next) break;
    at = *next;
  }
  SetCurrent(at);
}

void IndexPanel::Thumb(int position) {
  engine::TermIndex& index = db_.term_index;
  if (!HasIndex(index, kind_)) return;
  // Clamped to 0 to 32767 before the cast to uint16_t below, which would otherwise wrap a negative
  // or oversized position.
  if (position < 0) position = 0;
  if (position > kScrollMax) position = kScrollMax;
  std::optional<TermKey> entry;
  {
    KeptCursor kept(index, kind_);
    TermKey key;
    uint32_t datum = 0;
    engine::SeekCode(index, kind_, static_cast<uint16_t>(position));
    int result = engine::CurrentTerm(app_, index, kind_, &key, &datum);
    // The bucket's page may be empty: the next entry after it.
    if (result != engine::kTermOk) {
      result = engine::NextTerm(app_, index, kind_, &key, &datum);
    }
    if (result == engine::kTermOk) entry = GroupAt(key, false);
  }
  if (entry) {
    SetCurrent(entry);
  } else {
    Last();
  }
}

std::optional<std::string> IndexPanel::ClickLine(int row) const {
  if (row < 0 || row >= kLines) return std::nullopt;
  const Line& line = lines_[static_cast<size_t>(row)];
  // None leaves the edit box to the caller, whereas the empty string returned below for another
  // field's line is a real answer.
  if (line.blank) return std::nullopt;
  return line.other_field ? std::string() : line.text;
}

void IndexPanel::SetCurrent(std::optional<TermKey> entry) {
  current_ = std::move(entry);
  Redraw();
}

void IndexPanel::Redraw() {
  lines_.assign(kLines, Line{});
  scroll_position_ = 0;
  if (current_) {
    std::vector<TermKey> entries;
    TermKey at = *current_;
    // Near the start of the index there are fewer than five earlier values, and the current line
    // moves up to match. For the third value, two are found, `current_line` is 2, and up to eight
    // later values fill the eleven lines.
    for (int i = 0; i < kEarlierLines; ++i) {
      std::optional<TermKey> previous = PreviousGroup(at);
      if (!previous) break;
      at = *previous;
      entries.insert(entries.begin(), at);
    }
    size_t current_line = entries.size();
    entries.push_back(*current_);
    at = *current_;
    while (entries.size() < static_cast<size_t>(kLines)) {
      std::optional<TermKey> next = NextGroup(at);
      if (!next) break;
      at = *next;
      entries.push_back(at);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      Line& line = lines_[i];
      line.blank = false;
      line.current = i == current_line;
      line.field_id = entries[i].field_id;
      line.other_field = field_id_ != 0 && entries[i].field_id != field_id_;
      line.text = IndexValueText(app_, kind_, entries[i].value);
    }
    scroll_position_ =
        engine::TermCode(db_.term_index.codes, kind_, current_->value);
  }
  // Called for an empty index too, after the lines have been blanked and the scroll position set
  // to 0.
  if (changed_) changed_();
}

}  // namespace lexora::search
