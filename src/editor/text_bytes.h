#ifndef LEXORA_EDITOR_TEXT_BYTES_H_
#define LEXORA_EDITOR_TEXT_BYTES_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace lexora::editor {

// Bytes with a meaning of their own inside the editor's text.
inline constexpr char kSoftLineEnd = 0x0E;  // from wrapping, never taken out
inline constexpr char kButtonStart = 0x11;
inline constexpr char kButtonEnd = 0x10;
inline constexpr char kButtonSeparator = 0x7F;  // between caption and command
inline constexpr char kHardSpace = static_cast<char>(0xA0);

// The white space of word movement and word selection: space, TAB, the
// hard space, CR, LF and the soft line end.
bool IsEditorWhite(char c);

// The text without soft line ends: what every text taken out holds.
std::string WithoutSoftLineEnds(std::string_view text);

// The caret's next place to the right of `pos`: a CR LF is passed as one.
size_t StepRight(std::string_view text, size_t pos);
// The caret's next place to the left of `pos`: a CR LF is passed as one.
size_t StepLeft(std::string_view text, size_t pos);
// `pos` moved off the inside of a CR LF, to before the CR.
size_t OffLineEndInside(std::string_view text, size_t pos);

// The start of the previous word: back over white space, then over the
// rest. The start of the next word: on over the rest, then over white.
size_t PreviousWordStart(std::string_view text, size_t pos);
size_t NextWordStart(std::string_view text, size_t pos);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_TEXT_BYTES_H_
