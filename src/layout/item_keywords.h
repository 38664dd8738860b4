#ifndef LEXORA_LAYOUT_ITEM_KEYWORDS_H_
#define LEXORA_LAYOUT_ITEM_KEYWORDS_H_

#include <optional>
#include <string_view>

namespace lexora::layout {

// The keywords of a layout file's item lines, in the order of their table,
// which is also the order they are written in.
enum class ItemKeyword {
  kAutoSize,
  kBold,
  kBorder,
  kCenter,
  kCentre,
  kColor,
  kFont,
  kItalic,
  kLeft,
  kPoints,
  kRight,
  kStrikeOut,
  kUnderline,
};

// Case-blind binary search over the sorted table; none for a word that is
// not in it.
std::optional<ItemKeyword> FindItemKeyword(std::string_view word);
std::string_view ItemKeywordName(ItemKeyword keyword);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_ITEM_KEYWORDS_H_
