/*
 * Translates between layout keywords and their enum values through one table. Finding a word is a
 * case-blind binary search, and naming a value is a plain scan of the same rows.
 */
#include "layout/item_keywords.h"

#include <algorithm>
#include <iterator>

#include "shell/text.h"

namespace lexora::layout {

namespace {

struct KeywordRow {
  std::string_view name;
  ItemKeyword keyword;
};

// Must stay sorted by CompareNoCase or the binary search misses words.
constexpr KeywordRow kItemKeywords[] = {
    {"AutoSize", ItemKeyword::kAutoSize},
    {"Bold", ItemKeyword::kBold},
    {"Border", ItemKeyword::kBorder},
    {"Center", ItemKeyword::kCenter},
    {"Centre", ItemKeyword::kCentre},
    {"Color", ItemKeyword::kColor},
    {"Font", ItemKeyword::kFont},
    {"Italic", ItemKeyword::kItalic},
    {"Left", ItemKeyword::kLeft},
    {"Points", ItemKeyword::kPoints},
    {"Right", ItemKeyword::kRight},
    {"StrikeOut", ItemKeyword::kStrikeOut},
    {"Underline", ItemKeyword::kUnderline},
};

}  // namespace

std::optional<ItemKeyword> FindItemKeyword(std::string_view word) {
  auto row =
      std::lower_bound(std::begin(kItemKeywords), std::end(kItemKeywords), word,
                       [](const KeywordRow& r, std::string_view w) {
                         return shell::CompareNoCase(r.name, w) < 0;
                       });
  // The search yields the first row not below the word, which may be another keyword: "Colour"
  // lands on "Font" and so gives none.
  if (row == std::end(kItemKeywords) || !shell::EqualsNoCase(row->name, word)) {
    return std::nullopt;
  }
  return row->keyword;
}

std::string_view ItemKeywordName(ItemKeyword keyword) {
  for (const KeywordRow& row : kItemKeywords) {
    if (row.keyword == keyword) return row.name;
  }
  // A value without a row gives an empty name.
  return {};
}

}  // namespace lexora::layout
