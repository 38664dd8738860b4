#ifndef LEXORA_EDITOR_FIELD_EDITOR_H_
#define LEXORA_EDITOR_FIELD_EDITOR_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/char_widths.h"
#include "editor/editor_host.h"
#include "editor/line_structure.h"
#include "editor/text_bytes.h"
#include "platform/font_metrics.h"
#include "platform/model.h"

namespace lexora::editor {

// Style bits of a field editor, chosen from the field's definition.
inline constexpr uint16_t kStyleWordWrap = 0x01;
inline constexpr uint16_t kStyleReadOnly = 0x02;
inline constexpr uint16_t kStyleSingleLine = 0x04;
inline constexpr uint16_t kStyleVocabulary = 0x08;
inline constexpr uint16_t kStyleUpperCase = 0x10;
inline constexpr uint16_t kStyleLowerCase = 0x20;
inline constexpr uint16_t kStyleInitialCaps = 0x40;
inline constexpr uint16_t kStylePickList = 0x80;

// The most a field editor holds; a limit of 0 means this too.
inline constexpr size_t kDefaultLengthLimit = 64000;

// Text is drawn from this many pixels right of the editor's left edge; a
// wrapped line leaves kTextRight pixels free at its right.
inline constexpr int kTextLeft = 4;
inline constexpr int kTextRight = 2;

// The keys an editor handles itself; characters come through Type.
enum class Key {
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kBackspace,
  kDelete,
};

struct KeyMods {
  bool shift = false;
  bool ctrl = false;
};

// The longest caption a field button shows.
inline constexpr size_t kMaxButtonCaption = 79;

// A button embedded in a field's text. As a check box or radio button it
// holds a value, which Harvest gathers; the value lives only while the
// record is shown, and showing it again starts every button without one.
struct EmbeddedButton {
  std::string caption;
  std::string command;
  std::optional<std::string> value;
};

// One field's editor: its text, selection and caret, and what typing,
// the keys and the mouse do to them. Offsets are byte offsets into the
// held text, soft line ends included; every text taken out has them
// removed. A wrapped field keeps its soft line ends where its width and
// font break the lines. The view watches it through the observer and the
// model never draws; what it asks of the record view goes to the
// EditorHost handed to each input call.
class FieldEditor {
 public:
  explicit FieldEditor(uint16_t style = 0) : style_(style) {}

  // Makes the editor what a new one of style 0 is, watched by no view, but
  // keeps the memory its text took: a record made field after field can
  // take the editors of the one before.
  void Reset();

  void set_observer(platform::ModelObserver* observer) { observer_ = observer; }
  platform::ModelObserver* observer() const { return observer_; }

  uint16_t style() const { return style_; }
  void set_style(uint16_t style);
  bool read_only() const { return (style_ & kStyleReadOnly) != 0; }
  void SetReadOnly(bool read_only);
  bool single_line() const { return (style_ & kStyleSingleLine) != 0; }

  // Replaces the whole text, cut to the length limit, with the caret at 0
  // and the style's case forcing applied. Leaves the modified flag alone:
  // this is how a record's text arrives.
  void SetText(std::string_view text);
  // A stored field's text, held whole even when the limit is lower (the
  // limit governs typing, and cutting here would lose stored data when the
  // record is next saved); case forcing applied, caret at 0.
  void LoadText(std::string_view text);
  // The text without soft line ends.
  std::string Text() const;
  // The text as held, soft line ends included, for drawing and wrapping.
  const std::string& buffer() const { return text_; }
  size_t length() const { return text_.size(); }
  // The length of Text(), without making it.
  size_t StoredLength() const;
  // Display lines: 1 for a single-line field, else one more than the line
  // ends held (a CR, with or without its LF, or a soft line end).
  size_t LineCount() const;

  // The width in pixels the view gives a wrapping editor; its text wraps to
  // it. 0 until the record view lays the field out.
  void SetWrapWidth(int width);
  int wrap_width() const { return wrap_width_; }
  bool word_wrap() const { return (style_ & kStyleWordWrap) != 0; }
  // The fonts' measures and the font the field draws in; wrapping, the
  // caret and the mouse go by them. Fixed measures until set.
  void SetMeasure(platform::FontMetrics* metrics, platform::FontSpec font);
  const CharWidths& widths() const { return widths_; }

  // 0 means the default limit. A text already longer is cut.
  void SetLengthLimit(size_t limit);
  size_t length_limit() const { return limit_; }

  // Anchor and caret, each clamped to the text's length.
  void SetSelection(size_t anchor, size_t caret);
  void SelectAll() { SetSelection(0, text_.size()); }
  size_t anchor() const { return anchor_; }
  size_t caret() const { return caret_; }
  size_t selection_start() const { return anchor_ < caret_ ? anchor_ : caret_; }
  size_t selection_end() const { return anchor_ < caret_ ? caret_ : anchor_; }
  bool has_selection() const { return anchor_ != caret_; }
  std::string SelectedText() const;
  // At most `max` bytes of it.
  std::string SelectedText(size_t max) const;
  // Moves the start of the selection back and its end forward over the
  // bytes `word_chars` marks, so that it takes in whole runs of them; an
  // empty selection becomes the run around the caret.
  void ExtendSelectionToWords(const std::array<bool, 256>& word_chars);
  // Selects the run of non-white bytes around the caret.
  void SelectWordAroundCaret();
  // Selects the next run of non-white bytes, or of word characters, after
  // the selection; false, with the selection kept, when there is none.
  bool SelectNextNonWhiteRun();
  bool SelectNextWordRun(const std::array<bool, 256>& word_chars);

  // Replaces the selection by `text` as typing or pasting would: refused
  // when read-only, cut to the room the limit leaves, line ends turned into
  // spaces in a single-line field, case forcing applied. The caret ends
  // after the inserted text. False when nothing could change.
  bool ReplaceSelection(std::string_view text);

  // Gives the whole text, soft line ends included, another line structure
  // and marks it modified; the caret goes to 0. The text is held whole
  // even when it grows past the limit, as a loaded text is.
  void ConvertLineStructure(LineConversion conversion);

  // Display lines: where each starts, which holds an offset, where one
  // starts (-1: the caret's line), its text without its line end.
  std::vector<size_t> DisplayLineStarts() const;
  size_t LineOfOffset(long offset) const;
  size_t CaretLine() const { return LineOfOffset(-1); }
  size_t LineStart(long line) const;
  std::string LineText(size_t line) const;
  // The pixel width of the caret line's text up to `offset`.
  int WidthToOffset(size_t offset) const;
  int line_height() const { return widths_.line_height(); }
  int tab_width_pixels() const { return widths_.tab_stop(); }
  int max_char_width() const { return widths_.max_char_width(); }
  // The editor keeps no undo of its own: Undo reads the record again.
  bool CanUndo() const { return false; }
  // Deletes the caret's display line; false when read-only.
  bool DeleteCaretLine();
  // Whether the caret lies between a button's start and end bytes.
  bool CaretInButton() const;

  // Typing a character as a field takes it: Enter (13) makes a line end,
  // or moves on from a single-line field; read-only fields move between
  // and press their buttons with TAB, Enter and space. The keyboard gives
  // characters of space or above, TAB and Enter; command text may type any
  // byte, and one without a meaning of its own goes in as it stands.
  void Type(char c, bool shift, EditorHost& host);
  // A key with its modifiers; Shift extends the selection of a move.
  void KeyDown(Key key, KeyMods mods, EditorHost& host);
  // Deletes `count` characters forward (negative: backward) as Delete or
  // Backspace does, or the selection when there is one.
  void Clear(int count, EditorHost& host);

  // The clipboard; a clipboard in use shows message 355 and changes
  // nothing. Paste refuses text that would pass the length limit.
  void Copy(EditorHost& host);
  void Cut(EditorHost& host);
  void Paste(EditorHost& host);

  // The mouse, in pixels from the editor's top left corner.
  void MouseDown(int x, int y, bool shift, EditorHost& host);
  void MouseMove(int x, int y, EditorHost& host);
  void MouseUp();
  void DoubleClick(int x, int y, EditorHost& host);
  // The right (true) or middle button.
  void OtherButtonDown(int x, int y, bool right, EditorHost& host);
  bool dragging() const { return dragging_; }
  // The offset a click at (x, y) puts the caret on.
  size_t OffsetAt(int x, int y) const;

  bool modified() const { return modified_; }
  void set_modified(bool modified) { modified_ = modified; }
  // Whether the caret is shown; the record view moves the focus.
  bool has_focus() const { return has_focus_; }
  void SetFocus(bool focus) {
    has_focus_ = focus;
    focused_button_ = -1;
    NotifyChanged();
  }

  // Tab stops every `tab_width` average character widths.
  void set_tab_width(uint16_t width);
  uint16_t tab_width() const { return tab_width_; }
  // An empty face means the system font.
  void SetFont(std::string face_name, int points);
  const std::string& font_name() const { return font_name_; }
  int font_points() const { return font_points_; }
  // At most 31 characters; empty for none.
  void SetFormatTemplate(std::string_view format_template);
  const std::string& format_template() const { return format_template_; }
  // The characters after which wrapping may break a line (at most two).
  void SetWordBreakCharacters(std::string_view chars);
  const std::string& word_break_characters() const { return word_breaks_; }

  // The buttons of a text shown with only their markers: the full text,
  // each button written 0x11, caption, 0x7F, command, 0x10.
  void SetButtons(std::string_view full_text);
  const std::vector<EmbeddedButton>& buttons() const { return buttons_; }
  // Gives button `index` a value and a caption; without a value the caption
  // is emptied. Nothing for an index that is not a button.
  void SetButtonValue(size_t index, std::optional<std::string> value,
                      std::string caption);

  // The button that holds the input focus, or -1 when none does. The view
  // tells the model when a button takes the focus (FocusFieldButton); the
  // caret's own focus, the field losing the focus and a new set of buttons
  // take it away again.
  int focused_button() const { return focused_button_; }
  void FocusButton(int index);

 private:
  void NotifyChanged() {
    if (observer_ != nullptr) observer_->ModelChanged();
  }
  bool WordStartAt(size_t at) const;
  // The one way the text changes: [start, end) becomes `insert`, the caret
  // after it, the field modified and wrapped again where it changed.
  void Edit(size_t start, size_t end, std::string_view insert);
  // `text` as it goes in at `at`: soft line ends dropped, line ends as
  // spaces in a single-line field, case forced.
  std::string Insertable(std::string_view text, size_t at) const;
  // How many stored bytes fit in place of [start, end).
  size_t RoomFor(size_t start, size_t end) const;
  bool wrapping() const;
  // Takes the widths again from the font, the tab width and the buttons.
  void Remeasure();
  void WrapAll();
  // After the style or the width turned wrapping on or off: a field that
  // stops wrapping keeps none of its soft line ends.
  void WrapChanged(bool was_wrapping);
  void Rewrap(size_t from, size_t changed_end);
  // The caret to `caret`, the anchor with it unless `extend`.
  void MoveCaret(size_t caret, bool extend, EditorHost& host);
  // Tells the host what an edit did to the line count.
  void AfterEdit(size_t lines_before, EditorHost& host);
  void TypeReadOnly(char c, bool shift, EditorHost& host);
  int ButtonAtCaret() const;
  void DeleteRange(size_t start, size_t end, EditorHost& host);

  platform::ModelObserver* observer_ = nullptr;
  uint16_t style_;
  std::string text_;
  size_t limit_ = kDefaultLengthLimit;
  size_t anchor_ = 0;
  size_t caret_ = 0;
  bool modified_ = false;
  int wrap_width_ = 0;
  bool has_focus_ = false;
  bool dragging_ = false;
  // The x that Up and Down keep while they repeat; -1 after any other move.
  int goal_x_ = -1;
  uint16_t tab_width_ = 8;
  platform::FontMetrics* metrics_ = nullptr;
  platform::FontSpec font_;
  CharWidths widths_;
  std::string font_name_;
  int font_points_ = 0;
  std::string format_template_;
  std::string word_breaks_ = " -";
  std::vector<EmbeddedButton> buttons_;
  int focused_button_ = -1;
};

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_FIELD_EDITOR_H_
