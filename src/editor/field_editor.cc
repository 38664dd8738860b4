/*
 * Holds a field's text and selection and keeps its display lines in step with the width, font and
 * style. Wrapping puts soft line ends into text_ itself, so anchor_ and caret_ count them and are
 * handed to the wrapping code to be moved along, while Text, SelectedText and the length limit
 * leave them out. User input is prepared by Insertable, measured by RoomFor and put in by Edit;
 * loading and line conversion set text_ directly and wrap it whole. Changes to the text end by
 * notifying the observer, after any wrapping is done.
 */
#include "editor/field_editor.h"

#include <algorithm>

#include "editor/case_forcing.h"
#include "editor/display_lines.h"
#include "editor/word_wrap.h"
#include "platform/headless/fixed_font_metrics.h"

namespace lexora::editor {

namespace {

constexpr size_t kMaxFormatTemplate = 31;
constexpr uint16_t kCaseStyles =
    kStyleUpperCase | kStyleLowerCase | kStyleInitialCaps;
constexpr size_t kMaxWordBreaks = 2;
// Room for a push button's frame around its caption.
constexpr int kButtonPadding = 12;

}  // namespace

void FieldEditor::Reset() {
  observer_ = nullptr;
  style_ = 0;
  text_.clear();
  limit_ = kDefaultLengthLimit;
  anchor_ = caret_ = 0;
  modified_ = false;
  wrap_width_ = 0;
  has_focus_ = dragging_ = false;
  goal_x_ = -1;
  tab_width_ = 8;
  metrics_ = nullptr;
  font_ = platform::FontSpec{};
  // Most editors never leave the fixed widths: comparing is cheaper than
  // copying them.
  if (!(widths_ == CharWidths::Fixed())) widths_ = CharWidths::Fixed();
  font_name_.clear();
  font_points_ = 0;
  format_template_.clear();
  word_breaks_ = " -";
  buttons_.clear();
  focused_button_ = -1;
}

void FieldEditor::set_style(uint16_t style) {
  // Read before style_ changes, since wrapping() is worked out from it. Text already held is not
  // forced to the new style's case.
  bool was_wrapping = wrapping();
  style_ = style;
  if (was_wrapping != wrapping()) WrapChanged(was_wrapping);
  NotifyChanged();
}

void FieldEditor::SetReadOnly(bool read_only) {
  set_style(read_only ? style_ | kStyleReadOnly : style_ & ~kStyleReadOnly);
}

// Tells ForceCase whether inserted text begins a word: after "ab" it does not, after "ab " it
// does. The test for 0 comes first because there is no byte before it to read.
bool FieldEditor::WordStartAt(size_t at) const {
  return at == 0 || IsEditorWhite(text_[at - 1]);
}

void FieldEditor::SetText(std::string_view text) {
  // The cut comes before WrapAll, so the soft line ends that wrapping adds take nothing from the
  // limit.
  text_ =
      ForceCase(text.substr(0, std::min(text.size(), limit_)), style_, true);
  anchor_ = caret_ = 0;
  WrapAll();
  NotifyChanged();
}

void FieldEditor::LoadText(std::string_view text) {
  // Taken in place, so that an editor that held a text before keeps its
  // memory for the next one.
  text_.assign(text);
  if ((style_ & kCaseStyles) != 0) text_ = ForceCase(text_, style_, true);
  anchor_ = caret_ = 0;
  WrapAll();
  NotifyChanged();
}

std::string FieldEditor::Text() const { return WithoutSoftLineEnds(text_); }

size_t FieldEditor::StoredLength() const {
  // Most texts have no soft line end, and finding that is much quicker
  // than counting them.
  if (text_.find(kSoftLineEnd) == std::string::npos) return text_.size();
  return text_.size() - static_cast<size_t>(std::count(
                            text_.begin(), text_.end(), kSoftLineEnd));
}

size_t FieldEditor::LineCount() const {
  if (single_line()) return 1;
  size_t lines = 1;
  for (char c : text_) {
    // A CR LF pair counts once, through its CR: "a\r\nb" makes 2 lines.
    if (c == '\r' || c == kSoftLineEnd) ++lines;
  }
  return lines;
}

bool FieldEditor::wrapping() const { return word_wrap() && wrap_width_ > 0; }

void FieldEditor::WrapAll() {
  if (wrapping()) Rewrap(0, text_.size());
}

// Callers take was_wrapping before they change the style or width. A field that wraps now is
// wrapped anew, one that has just stopped loses its soft line ends, and one that did neither keeps
// its text untouched.
void FieldEditor::WrapChanged(bool was_wrapping) {
  if (wrapping()) {
    WrapAll();
  } else if (was_wrapping) {
    size_t* offsets[] = {&anchor_, &caret_};
    RemoveSoftLineEnds(&text_, offsets);
  }
}

void FieldEditor::Rewrap(size_t from, size_t changed_end) {
  if (!wrapping()) return;
  // A line that got shorter may let the first word of its own line move
  // up, so the work starts one line before the change.
  size_t start = LineStartOf(text_, from, false);
  // With lines starting at 0, 10 and 25, a change at 30 first gives 25; one step left lands in the
  // line before, whose start is 10. Wrapping then runs from 10.
  if (start > 0) start = LineStartOf(text_, StepLeft(text_, start), false);
  WrapRule rule{.widths = &widths_,
                .room = wrap_width_ - kTextLeft - kTextRight,
                .breaks = word_breaks_};
  size_t* offsets[] = {&anchor_, &caret_};
  WrapFrom(&text_, start, changed_end, rule, offsets);
}

void FieldEditor::SetWrapWidth(int width) {
  if (width == wrap_width_) return;
  bool was_wrapping = wrapping();
  wrap_width_ = width;
  WrapChanged(was_wrapping);
  NotifyChanged();
}

void FieldEditor::SetMeasure(platform::FontMetrics* metrics,
                             platform::FontSpec font) {
  // The pointer is kept but not owned, and each later Remeasure reads it, so the metrics must live
  // until others are set or Reset drops them.
  metrics_ = metrics;
  font_ = std::move(font);
  Remeasure();
}

void FieldEditor::Remeasure() {
  platform::FixedFontMetrics fixed;
  platform::FontMetrics& metrics = metrics_ != nullptr ? *metrics_ : fixed;
  CharWidths widths(metrics, font_, tab_width_);
  // Buttons shown as push buttons are as wide as their widest caption.
  int caption_width = 0;
  for (const EmbeddedButton& button : buttons_) {
    caption_width =
        std::max(caption_width, metrics.TextWidth(font_, button.caption));
  }
  // All buttons share one width: a widest caption of 40 pixels asks for 40 + 12 = 52. Without any
  // caption the call is skipped.
  if (caption_width > 0) widths.WidenButtons(caption_width + kButtonPadding);
  // Equal widths break the lines where they already break, so the whole text need not be wrapped
  // again.
  if (widths == widths_) return;
  widths_ = widths;
  WrapAll();
  NotifyChanged();
}

void FieldEditor::set_tab_width(uint16_t width) {
  // The widths follow the font, the tab width and the buttons, and every
  // change of them measures again: the same width measures the same.
  if (width == tab_width_) return;
  tab_width_ = width;
  Remeasure();
}

void FieldEditor::SetLengthLimit(size_t limit) {
  limit_ = limit == 0 ? kDefaultLengthLimit : limit;
  if (StoredLength() > limit_) {
    // Text() drops the soft line ends first, so the limit counts stored bytes only. WrapAll then
    // puts new ones where the shortened text needs them.
    text_ = Text().substr(0, limit_);
    anchor_ = std::min(anchor_, text_.size());
    caret_ = std::min(caret_, text_.size());
    WrapAll();
    NotifyChanged();
  }
}

void FieldEditor::SetSelection(size_t anchor, size_t caret) {
  // The anchor may lie after the caret and stays so; selection_start() and selection_end() put the
  // two in order for readers.
  anchor_ = OffLineEndInside(text_, std::min(anchor, text_.size()));
  caret_ = OffLineEndInside(text_, std::min(caret, text_.size()));
  goal_x_ = -1;
  NotifyChanged();
}

std::string FieldEditor::SelectedText() const {
  return WithoutSoftLineEnds(std::string_view(text_).substr(
      selection_start(), selection_end() - selection_start()));
}

std::string FieldEditor::SelectedText(size_t max) const {
  std::string text = SelectedText();
  // Cut after the soft line ends are gone, so they do not count towards max.
  if (text.size() > max) text.resize(max);
  return text;
}

void FieldEditor::ExtendSelectionToWords(
    const std::array<bool, 256>& word_chars) {
  auto is_word = [&](size_t i) {
    // A char may be signed: without the cast a byte such as 0xE9 would give a negative index.
    return word_chars[static_cast<uint8_t>(text_[i])];
  };
  size_t start = selection_start();
  size_t end = selection_end();
  while (start > 0 && is_word(start - 1)) --start;
  while (end < text_.size() && is_word(end)) ++end;
  // The caret ends up behind the selection, whichever way it ran before.
  SetSelection(start, end);
}

// In "ab cd" with the caret at 3, the space at 2 stops the way back and the text's end stops the
// way forward, which selects 3 to 5. With white bytes on both sides the selection is empty.
void FieldEditor::SelectWordAroundCaret() {
  size_t start = caret_;
  size_t end = caret_;
  while (start > 0 && !IsEditorWhite(text_[start - 1])) --start;
  while (end < text_.size() && !IsEditorWhite(text_[end])) ++end;
  SetSelection(start, end);
}

// The search starts at the selection's end, so repeated calls walk through the text. In "ab cd"
// with 0 to 2 selected, the first call selects 3 to 5 and the next returns false. A start inside a
// run selects only the rest of it.
bool FieldEditor::SelectNextNonWhiteRun() {
  size_t start = selection_end();
  while (start < text_.size() && IsEditorWhite(text_[start])) ++start;
  size_t end = start;
  while (end < text_.size() && !IsEditorWhite(text_[end])) ++end;
  if (end == start) return false;
  SetSelection(start, end);
  return true;
}

bool FieldEditor::SelectNextWordRun(const std::array<bool, 256>& word_chars) {
  auto is_word = [&](size_t i) {
    return word_chars[static_cast<uint8_t>(text_[i])];
  };
  size_t start = selection_end();
  while (start < text_.size() && !is_word(start)) ++start;
  size_t end = start;
  while (end < text_.size() && is_word(end)) ++end;
  if (end == start) return false;
  SetSelection(start, end);
  return true;
}

// Checks neither the read-only style nor the limit; callers do that first. Both offsets count soft
// line ends, and start must not pass end.
void FieldEditor::Edit(size_t start, size_t end, std::string_view insert) {
  text_.replace(start, end - start, insert);
  // Set before Rewrap, which moves both offsets along with the soft line ends it changes.
  anchor_ = caret_ = start + insert.size();
  goal_x_ = -1;
  modified_ = true;
  Rewrap(start, start + insert.size());
  NotifyChanged();
}

namespace {

// A single-line field takes each line end as one space.
std::string LineEndsAsSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A CR LF pair becomes one space, so "a\r\nb" gives "a b", while two CRs give two spaces.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string FieldEditor::Insertable(std::string_view text, size_t at) const {
  std::string insert = WithoutSoftLineEnds(text);
  if (single_line()) insert = LineEndsAsSpaces(insert);
  return ForceCase(insert, style_, WordStartAt(at));
}

size_t FieldEditor::RoomFor(size_t start, size_t end) const {
  // StoredLength already leaves out soft line ends, so those inside the range would be taken off
  // twice and are added back. With 12 bytes held, 2 of them soft, and a range of 5 with 1 soft, 10
  // - 5 + 1 = 6 stored bytes are kept; a limit of 8 leaves room for 2. The subtraction may wrap
  // below zero, and the addition brings it back.
  size_t kept = StoredLength() - (end - start) +
                static_cast<size_t>(std::count(
                    text_.begin() + start, text_.begin() + end, kSoftLineEnd));
  // A loaded text may already be over the limit; that gives 0 instead of a wrapped, huge room.
  return limit_ > kept ? limit_ - kept : 0;
}

bool FieldEditor::ReplaceSelection(std::string_view text) {
  if (read_only()) return false;
  size_t start = selection_start();
  size_t end = selection_end();
  std::string insert = Insertable(text, start);
  insert.resize(std::min(insert.size(), RoomFor(start, end)));
  // With a selection, an empty insert still goes on and deletes it.
  if (insert.empty() && start == end) return false;
  Edit(start, end, insert);
  return true;
}

void FieldEditor::ConvertLineStructure(LineConversion conversion) {
  // The editor:: is needed: inside the class the plain name finds this method, not the free
  // function.
  text_ = editor::ConvertLineStructure(text_, conversion);
  anchor_ = caret_ = 0;
  modified_ = true;
  WrapAll();
  NotifyChanged();
}

std::vector<size_t> FieldEditor::DisplayLineStarts() const {
  return LineStarts(text_, single_line());
}

size_t FieldEditor::LineOfOffset(long offset) const {
  size_t at = offset < 0 ? caret_ : static_cast<size_t>(offset);
  return LineOf(text_, at, single_line());
}

size_t FieldEditor::LineStart(long line) const {
  size_t wanted = line < 0 ? CaretLine() : static_cast<size_t>(line);
  std::vector<size_t> starts = DisplayLineStarts();
  // A line past the last gives the end of the text.
  return wanted < starts.size() ? starts[wanted] : text_.size();
}

std::string FieldEditor::LineText(size_t line) const {
  std::vector<size_t> starts = DisplayLineStarts();
  if (line >= starts.size()) return std::string();
  size_t end = LineEndOf(text_, starts[line], single_line());
  return text_.substr(starts[line], end - starts[line]);
}

int FieldEditor::WidthToOffset(size_t offset) const {
  size_t start = LineStartOf(text_, caret_, single_line());
  // The offset counts from the start of the text, not of the line. One before the caret's line is
  // raised to the line's start, so the range never runs backwards.
  return WidthBetween(widths_, text_, start, std::max(start, offset));
}

bool FieldEditor::DeleteCaretLine() {
  if (read_only()) return false;
  size_t start = LineStartOf(text_, caret_, single_line());
  size_t end = LineEndOf(text_, start, single_line());
  // The line end goes with its line: in "ab\rcd\ref" with the caret in "cd", bytes 3 to 6 go and
  // "ab\ref" stays. The last line has no line end of its own and takes the one before it: "ab\rcd"
  // becomes "ab".
  if (end < text_.size()) {
    end = StepRight(text_, end);
  } else if (start > 0) {
    start = StepLeft(text_, start);
  }
  if (start == end) return false;
  Edit(start, end, "");
  return true;
}

// A caret right before a start byte counts as at that button, since rfind also looks at caret_
// itself. The result is the number of start bytes before it, which matches the order in which
// SetButtons fills buttons_.
int FieldEditor::ButtonAtCaret() const {
  size_t open = text_.rfind(kButtonStart, caret_);
  if (open == std::string::npos) return -1;
  size_t close = text_.find(kButtonEnd, open + 1);
  if (close == std::string::npos || close < caret_) return -1;
  return static_cast<int>(
      std::count(text_.begin(), text_.begin() + open, kButtonStart));
}

bool FieldEditor::CaretInButton() const {
  // Looks only at bytes before the caret, so unlike ButtonAtCaret a caret right before the start
  // byte is outside. At caret 0 the search is skipped, as caret_ - 1 would wrap round and search
  // the whole text.
  size_t open =
      caret_ > 0 ? text_.rfind(kButtonStart, caret_ - 1) : std::string::npos;
  if (open == std::string::npos) return false;
  size_t close = text_.find(kButtonEnd, open + 1);
  return close != std::string::npos && close >= caret_;
}

void FieldEditor::SetFont(std::string face_name, int points) {
  font_name_ = std::move(face_name);
  font_points_ = points;
  NotifyChanged();
}

void FieldEditor::SetFormatTemplate(std::string_view format_template) {
  format_template_ = std::string(format_template.substr(
      0, std::min(format_template.size(), kMaxFormatTemplate)));
}

void FieldEditor::SetWordBreakCharacters(std::string_view chars) {
  std::string breaks(chars.substr(0, std::min(chars.size(), kMaxWordBreaks)));
  if (breaks == word_breaks_) return;
  word_breaks_ = std::move(breaks);
  WrapAll();
}

void FieldEditor::SetButtons(std::string_view full_text) {
  buttons_.clear();
  focused_button_ = -1;
  size_t pos = 0;
  while ((pos = full_text.find(kButtonStart, pos)) != std::string_view::npos) {
    // A button without its closing byte is not made.
    size_t end = full_text.find(kButtonEnd, pos + 1);
    if (end == std::string_view::npos) break;
    std::string_view inside = full_text.substr(pos + 1, end - pos - 1);
    EmbeddedButton button;
    // Only the first separator splits; later ones stay in the command. Without one, everything
    // between the markers is the command and the caption stays empty.
    size_t separator = inside.find(kButtonSeparator);
    std::string_view command = inside;
    if (separator != std::string_view::npos) {
      button.caption =
          std::string(inside.substr(0, std::min(separator, kMaxButtonCaption)));
      command = inside.substr(separator + 1);
    }
    button.command = WithoutSoftLineEnds(command);
    buttons_.push_back(std::move(button));
    pos = end;
  }
  Remeasure();
  // Remeasure notifies only when the widths change, and new buttons may leave them as they were.
  NotifyChanged();
}

void FieldEditor::SetButtonValue(size_t index, std::optional<std::string> value,
                                 std::string caption) {
  if (index >= buttons_.size()) return;
  EmbeddedButton& button = buttons_[index];
  button.caption = value ? std::move(caption) : std::string();
  button.value = std::move(value);
  Remeasure();
  NotifyChanged();
}

void FieldEditor::FocusButton(int index) {
  if (index < 0 || static_cast<size_t>(index) >= buttons_.size()) index = -1;
  focused_button_ = index;
  // The caret and a button never hold the focus together: SetFocus clears focused_button_ in turn.
  // An index of -1 leaves has_focus_ as it is.
  if (index >= 0) has_focus_ = false;
  NotifyChanged();
}

}  // namespace lexora::editor
