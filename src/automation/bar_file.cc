#include "automation/bar_file.h"

#include "shell/text.h"

namespace lexora::automation {
namespace {

// A line of a bar file cannot hold a line break: these stand for them.
constexpr char kCarriedReturn = '\x0E';
constexpr char kCarriedLineFeed = '\x0F';
constexpr char kSeparator = '\x7F';

std::string Uncarried(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == kCarriedReturn) {
      c = '\r';
    } else if (c == kCarriedLineFeed) {
      c = '\n';
    }
  }
  return out;
}

void AppendCarried(std::string_view text, std::string* out) {
  for (char c : text) {
    if (c == '\r') {
      c = kCarriedReturn;
    } else if (c == '\n') {
      c = kCarriedLineFeed;
    }
    *out += c;
  }
}

std::optional<BarButton> ParseSlotLine(std::string_view line) {
  size_t first = line.find(kSeparator);
  if (first == std::string_view::npos) return std::nullopt;
  // Only the first two separators cut the line; a later one stays in the description. For "5",
  // 0x7F, "ab", 0x7F, "c" they are at 1 and 4, so the command is the 4 - 1 - 1 = 2 characters from
  // 2 on.
  size_t second = line.find(kSeparator, first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  BarButton button;
  button.picture = shell::ParseSigned(line.substr(0, first));
  button.command = Uncarried(line.substr(first + 1, second - first - 1));
  button.description = Uncarried(line.substr(second + 1));
  return button;
}

}  // namespace

BarFileContents ParseBarFile(const std::vector<std::string>& lines) {
  BarFileContents contents;
  int slot = 0;
  for (const std::string& line : lines) {
    if (slot >= kBarSlots) break;
    if (!line.empty() && (line[0] == '!' || line[0] == '=')) {
      std::optional<std::string>& mouse =
          line[0] == '!' ? contents.right_mouse : contents.middle_mouse;
      // The first line of a kind wins even with nothing after its mark, because the optional then
      // holds an empty string.
      if (!mouse) mouse = Uncarried(std::string_view(line).substr(1));
      continue;
    }
    // The slot number moves on for a line that does not parse too, so the buttons after it keep
    // their places.
    contents.slots[slot++] = ParseSlotLine(line);
  }
  return contents;
}

std::string FormatBarFile(const BarSlots& slots) {
  std::string text;
  for (const std::optional<BarButton>& button : slots) {
    if (button) {
      text += std::to_string(button->picture);
      text += kSeparator;
      AppendCarried(button->command, &text);
      text += kSeparator;
      AppendCarried(button->description, &text);
    }
    // Outside the test on purpose: without a line for an empty slot, later buttons would move down
    // a slot when read back.
    text += "\r\n";
  }
  return text;
}

}  // namespace lexora::automation
