#ifndef LEXORA_AUTOMATION_BAR_FILE_H_
#define LEXORA_AUTOMATION_BAR_FILE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/button_bar.h"

namespace lexora::automation {

// What a bar file holds: up to 26 slot lines, and the mouse lines that
// stand in for the RightMouse ("!") and MiddleMouse ("=") settings.
struct BarFileContents {
  BarSlots slots;
  // The first of each kind of mouse line, when the file has one.
  std::optional<std::string> right_mouse;
  std::optional<std::string> middle_mouse;
};

// Reads the lines of a bar file. Slot line k (counting the lines that are
// not mouse lines) is "picture", 0x7F, command, 0x7F, description; one
// without two 0x7F leaves its slot empty, and lines after the 26th slot
// line are not read. 0x0E and 0x0F stand for a carriage return and a line
// feed.
BarFileContents ParseBarFile(const std::vector<std::string>& lines);

// The bar file of `slots`: 26 lines, each ended by CR LF, an empty slot's
// empty; carriage returns and line feeds written as 0x0E and 0x0F. Mouse
// lines are not written.
std::string FormatBarFile(const BarSlots& slots);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_BAR_FILE_H_
