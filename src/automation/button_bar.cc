/*
 * Converts between a slot's number and its place on the bar, using the header's geometry.
 */
#include "automation/button_bar.h"

namespace lexora::automation {

shell::Rect BarButtonRect(int slot) {
  return {kBarButtonLeft + kBarButtonStep * slot, kBarButtonTop, kBarButtonSide,
          kBarButtonSide};
}

std::optional<int> BarSlotAt(int x) {
  // Needed before the division, which rounds toward zero: x = 3 would give -1 / 24 = 0, the first
  // slot.
  if (x < kBarButtonLeft) return std::nullopt;
  // The 2-pixel gap after a button counts as that button's: x = 27 gives slot 0, x = 28 slot 1.
  int slot = (x - kBarButtonLeft) / kBarButtonStep;
  if (slot >= kBarSlots) return std::nullopt;
  return slot;
}

}  // namespace lexora::automation
