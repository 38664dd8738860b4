/*
 * Maps the keywords of format files to enum values and back through two constant tables, one for
 * page lines and one for record and element lines. Reading a word is a binary search that ignores
 * case, so both tables must stay sorted by name in that order; writing a name scans the table for
 * the value.
 */
#include "print/format_keywords.h"

#include <algorithm>
#include <iterator>

#include "shell/text.h"

namespace lexora::print {

namespace {

template <typename Keyword>
struct KeywordRow {
  std::string_view name;
  Keyword keyword;
};

constexpr KeywordRow<PageKeyword> kPageKeywords[] = {
    {"Bold", PageKeyword::kBold},
    {"BottomMargin", PageKeyword::kBottomMargin},
    {"Color", PageKeyword::kColor},
    {"Columns", PageKeyword::kColumns},
    {"Font", PageKeyword::kFont},
    {"Footer", PageKeyword::kFooter},
    {"Header", PageKeyword::kHeader},
    {"Italic", PageKeyword::kItalic},
    {"LeftFooter", PageKeyword::kLeftFooter},
    {"LeftHeader", PageKeyword::kLeftHeader},
    {"LeftMargin", PageKeyword::kLeftMargin},
    {"Points", PageKeyword::kPoints},
    {"RightFooter", PageKeyword::kRightFooter},
    {"RightHeader", PageKeyword::kRightHeader},
    {"Rows", PageKeyword::kRows},
    {"StrikeOut", PageKeyword::kStrikeOut},
    {"TopMargin", PageKeyword::kTopMargin},
    {"Underline", PageKeyword::kUnderline},
};
// Ties the table to the count that PrintFormatText loops over. It checks the number of rows, not
// their order.
static_assert(std::size(kPageKeywords) == kPageKeywordCount);

// Center and Centre are separate values that the parser treats alike.
constexpr KeywordRow<ElementKeyword> kElementKeywords[] = {
    {"Bold", ElementKeyword::kBold},
    {"Border", ElementKeyword::kBorder},
    {"Center", ElementKeyword::kCenter},
    {"Centre", ElementKeyword::kCentre},
    {"Color", ElementKeyword::kColor},
    {"Font", ElementKeyword::kFont},
    {"Italic", ElementKeyword::kItalic},
    {"Left", ElementKeyword::kLeft},
    {"NewPage", ElementKeyword::kNewPage},
    {"Points", ElementKeyword::kPoints},
    {"Right", ElementKeyword::kRight},
    {"StrikeOut", ElementKeyword::kStrikeOut},
    {"Underline", ElementKeyword::kUnderline},
};

template <typename Keyword, size_t N>
std::optional<Keyword> Find(const KeywordRow<Keyword> (&table)[N],
                            std::string_view word) {
  // lower_bound gives the first row not before the word, which needn't match: "Cols" lands on
  // Columns in the page table. Hence the second comparison, and the check for the end when the
  // word sorts after the last row.
  auto row =
      std::lower_bound(std::begin(table), std::end(table), word,
                       [](const KeywordRow<Keyword>& r, std::string_view w) {
                         return shell::CompareNoCase(r.name, w) < 0;
                       });
  if (row == std::end(table) || !shell::EqualsNoCase(row->name, word)) {
    return std::nullopt;
  }
  return row->keyword;
}

template <typename Keyword, size_t N>
std::string_view Name(const KeywordRow<Keyword> (&table)[N], Keyword keyword) {
  // Rows are sorted by name, not by enum value, so the value can't serve as an index. The view
  // returned refers to a string literal and stays valid; a value without a row gives an empty one.
  for (const KeywordRow<Keyword>& row : table) {
    if (row.keyword == keyword) return row.name;
  }
  return {};
}

}  // namespace

std::optional<PageKeyword> FindPageKeyword(std::string_view word) {
  return Find(kPageKeywords, word);
}

std::optional<ElementKeyword> FindElementKeyword(std::string_view word) {
  return Find(kElementKeywords, word);
}

std::string_view PageKeywordName(PageKeyword keyword) {
  return Name(kPageKeywords, keyword);
}

std::string_view ElementKeywordName(ElementKeyword keyword) {
  return Name(kElementKeywords, keyword);
}

}  // namespace lexora::print
