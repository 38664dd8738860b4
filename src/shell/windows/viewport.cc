/*
 * Keeps the two scroll positions of a record inside the ranges of the bars present. Showing a
 * record resets positions and ranges, the extent setters then fit the ranges to what was laid out,
 * and scroll requests and caret moves shift the positions. Apart from that reset, positions change
 * through SetPosition, which clamps, so callers pass raw sums without checking bounds.
 */
#include "shell/windows/viewport.h"

#include <algorithm>

namespace lexora::shell {

void Viewport::ShowRecord(uint32_t view_flags) {
  x_ = 0;
  y_ = 0;
  horizontal_.reset();
  vertical_.reset();
  if (view_flags & 0x10) horizontal_ = kHorizontalRecordRange;
  if (view_flags & 0x20) vertical_ = kVerticalRecordRange;
}

void Viewport::SetVerticalExtent(int height) {
  if (!vertical_) return;
  int new_max = std::max(height, vertical_->min);
  // The old span and offset are taken before max is overwritten. With a range of 0 to 1000 and y_
  // at 250, a height of 2000 moves the position to 250 * 2000 / 1000 = 500.
  int old_span = vertical_->max - vertical_->min;
  int offset = y_ - vertical_->min;
  vertical_->max = new_max;
  int new_span = new_max - vertical_->min;
  // The thumb keeps its place along the bar.
  int moved =
      old_span > 0
          ? static_cast<int>(static_cast<int64_t>(offset) * new_span / old_span)
          : 0;
  SetPosition(ScrollBar::kVertical, vertical_->min + moved);
}

void Viewport::SetHorizontalExtent(int width) {
  if (!horizontal_) return;
  horizontal_->max = std::max(width, horizontal_->min);
  SetPosition(ScrollBar::kHorizontal, x_);
}

void Viewport::SetPosition(ScrollBar bar, int value) {
  const std::optional<ScrollRange>& r = range(bar);
  int& position = Position(bar);
  if (!r) {
    position = 0;
    return;
  }
  // std::clamp needs its bounds in order, which the inner max ensures.
  position = std::clamp(value, r->min, std::max(r->min, r->max));
}

Size Viewport::client_size() const {
  return {std::max(0, size_.width - (vertical_ ? bar_extent_ : 0)),
          std::max(0, size_.height - (horizontal_ ? bar_extent_ : 0))};
}

void Viewport::Scroll(ScrollBar bar, ScrollRequest request, int thumb) {
  const std::optional<ScrollRange>& r = range(bar);
  if (!r) return;
  bool horizontal = bar == ScrollBar::kHorizontal;
  const Size client = client_size();
  int half = (horizontal ? client.width : client.height) / 2;
  // A horizontal line step is as long as a page step, half the client width.
  int line = horizontal ? half : line_height_;
  int current = position(bar);
  switch (request) {
    case ScrollRequest::kLineBack:
      SetPosition(bar, current - line);
      break;
    case ScrollRequest::kLineForward:
      SetPosition(bar, current + line);
      break;
    case ScrollRequest::kPageBack:
      SetPosition(bar, current - half);
      break;
    case ScrollRequest::kPageForward:
      SetPosition(bar, current + half);
      break;
    case ScrollRequest::kThumbTrack:
    case ScrollRequest::kThumbPosition:
      SetPosition(bar, thumb);
      break;
    case ScrollRequest::kTop:
      SetPosition(bar, r->min);
      break;
    case ScrollRequest::kBottom:
      // The end is half a client height short of max: with max 1000 and a height of 400 it is 800.
      // The horizontal bar ignores this request.
      if (!horizontal) SetPosition(bar, std::max(r->max - half, r->min));
      break;
  }
}

void Viewport::ScrollToTop() {
  Scroll(ScrollBar::kHorizontal, ScrollRequest::kTop);
  Scroll(ScrollBar::kVertical, ScrollRequest::kTop);
}

void Viewport::ScrollToBottom() {
  Scroll(ScrollBar::kVertical, ScrollRequest::kBottom);
}

void Viewport::KeepCaretVisible(int caret_x, int caret_y, int caret_height) {
  const Size client = client_size();
  if (caret_y < y_ || caret_y + caret_height > y_ + client.height) {
    // A caret at 500, 20 high, in a client 300 high gives 510 - 150 = 360; near the ends the clamp
    // wins over centring.
    SetPosition(ScrollBar::kVertical,
                caret_y + caret_height / 2 - client.height / 2);
  }
  if (caret_x < x_ || caret_x >= x_ + client.width) {
    SetPosition(ScrollBar::kHorizontal, caret_x - client.width / 2);
  }
}

}  // namespace lexora::shell
