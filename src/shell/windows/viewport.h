#ifndef LEXORA_SHELL_WINDOWS_VIEWPORT_H_
#define LEXORA_SHELL_WINDOWS_VIEWPORT_H_

#include <cstdint>
#include <optional>

#include "shell/windows/geometry.h"

namespace lexora::shell {

enum class ScrollBar { kHorizontal, kVertical };

// What a scroll bar, a key or the record editor asks of the viewport.
// "Back" is left or up, "forward" right or down.
enum class ScrollRequest {
  kLineBack,
  kLineForward,
  kPageBack,
  kPageForward,
  kThumbTrack,
  kThumbPosition,
  kTop,
  kBottom,
};

struct ScrollRange {
  int min = 0;
  int max = 0;

  bool operator==(const ScrollRange&) const = default;
};

// The horizontal range of a record while ViewFlags shows that bar (0x10);
// the vertical range (0x20) starts small and the record view widens it to
// the height of the field area.
inline constexpr ScrollRange kHorizontalRecordRange = {0, 8000};
inline constexpr ScrollRange kVerticalRecordRange = {0, 10};

// The scrolling part of a database window: two scroll positions, and the
// field area shown moved to minus them. A bar without a range does not
// scroll.
class Viewport {
 public:
  // The viewport's own size, from the database window's layout.
  void SetSize(Size size) { size_ = size; }
  Size size() const { return size_; }
  // The thickness of a scroll bar, which the desktop's style decides; a bar
  // that is shown takes it from the viewport's client area.
  void set_scroll_bar_extent(int extent) { bar_extent_ = extent; }
  int scroll_bar_extent() const { return bar_extent_; }
  // What the record is shown in: the size less the bars shown (a vertical
  // bar narrows it, a horizontal one lowers it).
  Size client_size() const;
  // One line of the system font: its height plus external leading.
  void set_line_height(int height) { line_height_ = height; }
  int line_height() const { return line_height_; }

  // A record is shown: both positions return to 0 and the ranges are those
  // the ViewFlags bars give.
  void ShowRecord(uint32_t view_flags);
  // The record view has laid out a field area `height` pixels high: the
  // vertical range becomes 0 to it, the thumb at the same proportion.
  void SetVerticalExtent(int height);
  // A screen layout has placed its items up to `width` pixels across: the
  // horizontal range becomes 0 to it, the position kept within it.
  void SetHorizontalExtent(int width);

  // Carries out `request` on `bar`; `thumb` is the thumb's position for
  // the two thumb requests. The result stays within the range.
  void Scroll(ScrollBar bar, ScrollRequest request, int thumb = 0);

  // The record editor's requests to its container.
  void ScrollToTop();
  void ScrollToBottom();

  // After the caret moved: when its line (`caret_y` to `caret_y` +
  // `caret_height`, in field-area pixels) or its x lies outside the visible
  // part, that direction scrolls to bring it to the middle.
  void KeepCaretVisible(int caret_x, int caret_y, int caret_height);

  int position(ScrollBar bar) const {
    return bar == ScrollBar::kHorizontal ? x_ : y_;
  }
  const std::optional<ScrollRange>& range(ScrollBar bar) const {
    return bar == ScrollBar::kHorizontal ? horizontal_ : vertical_;
  }
  // Where the field area sits inside the viewport.
  int field_area_x() const { return -x_; }
  int field_area_y() const { return -y_; }

 private:
  int& Position(ScrollBar bar) {
    return bar == ScrollBar::kHorizontal ? x_ : y_;
  }
  void SetPosition(ScrollBar bar, int value);

  Size size_;
  int bar_extent_ = 0;
  int line_height_ = 16;
  int x_ = 0;
  int y_ = 0;
  std::optional<ScrollRange> horizontal_;
  std::optional<ScrollRange> vertical_;
};

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_VIEWPORT_H_
