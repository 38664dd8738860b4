#ifndef LEXORA_PRINT_FORMAT_KEYWORDS_H_
#define LEXORA_PRINT_FORMAT_KEYWORDS_H_

#include <optional>
#include <string_view>

namespace lexora::print {

// The keywords of a format's page section, in the order of their table,
// which is also the order of the page section's lines.
enum class PageKeyword {
  kBold,
  kBottomMargin,
  kColor,
  kColumns,
  kFont,
  kFooter,
  kHeader,
  kItalic,
  kLeftMargin,
  kLeftFooter,
  kLeftHeader,
  kPoints,
  kRightFooter,
  kRightHeader,
  kRows,
  kStrikeOut,
  kTopMargin,
  kUnderline,
};
inline constexpr int kPageKeywordCount = 18;

// The keywords of element and record lines, in table order.
enum class ElementKeyword {
  kBold,
  kBorder,
  kCenter,
  kCentre,
  kColor,
  kFont,
  kItalic,
  kLeft,
  kNewPage,
  kPoints,
  kRight,
  kStrikeOut,
  kUnderline,
};

// Case-blind binary searches over the sorted tables; none for a word that
// is not in the table.
std::optional<PageKeyword> FindPageKeyword(std::string_view word);
std::optional<ElementKeyword> FindElementKeyword(std::string_view word);

std::string_view PageKeywordName(PageKeyword keyword);
std::string_view ElementKeywordName(ElementKeyword keyword);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_FORMAT_KEYWORDS_H_
