#ifndef LEXORA_EDITOR_FIND_TEXT_H_
#define LEXORA_EDITOR_FIND_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexora::editor {

// Bits of the Find and Replace options (the EditFindFlags setting).
inline constexpr uint16_t kFindMatchCase = 0x0001;
inline constexpr uint16_t kFindFromRecordStart = 0x0002;
inline constexpr uint16_t kFindFieldOnly = 0x0004;
inline constexpr uint16_t kFindWholeWord = 0x0010;
inline constexpr uint16_t kFindWildcard = 0x0040;
// Set by a Replace, cleared by a Find: what a repeat does again.
inline constexpr uint16_t kFindLastWasReplace = 0x0080;
inline constexpr uint16_t kFindThroughHitList = 0x0100;
inline constexpr uint16_t kFindFromFieldStart = 0x0200;

// Where a Find or Replace starts, and how far it goes, as its flags say:
// the start of the record wins over the start of the field, the current
// field over the hit list.
enum class FindStart { kCaret, kFieldStart, kRecordStart };
enum class FindRange { kRecord, kField, kHitList };
FindStart StartOf(uint16_t flags);
FindRange RangeOf(uint16_t flags);

// A Find or Replace as it was asked for: the texts as given, before their
// escapes are read, so that a dialog can show them again.
struct FindRequest {
  std::string text;
  std::string replacement;
  uint16_t flags = 0;
  bool replace = false;
};

// The bytes [start, end) of a field's text that a pattern matched.
struct TextMatch {
  size_t start = 0;
  size_t end = 0;
  bool operator==(const TextMatch&) const = default;
};

// The first match of `pattern` in `text` that starts at or after `from`.
// A space or hard space in the pattern matches a space, a hard space or one
// line end (CR LF, a CR or an LF alone, or soft line ends); with
// kFindWildcard "?" matches any one character (CR LF counting as one);
// other characters match themselves, case ignored unless kFindMatchCase.
// Soft line ends exist only because of wrapping, so they never keep two
// characters from matching. With kFindWholeWord a match with a letter or
// digit right before or after it is refused. An empty pattern matches
// nothing.
std::optional<TextMatch> FindText(std::string_view text,
                                  std::string_view pattern, size_t from,
                                  uint16_t flags);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_FIND_TEXT_H_
