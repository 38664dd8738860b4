/*
 * Turns the text of a graphic field into a PictureReference and works out the size to show the
 * picture at. ParsePictureReference moves one position through the text, token by token: file
 * name, optional size, then option words with their numbers. Where a token does not fit, the
 * position goes back so that the token is read again in another role. DisplaySize later relies on
 * the zeros left in width and height when no size was given.
 */
#include "layout/picture_reference.h"

#include <algorithm>
#include <iterator>

#include "editor/glossary.h"
#include "layout/read_picture.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/token.h"
#include "shell/word_lists.h"

namespace lexora::layout {

namespace {

enum class Option { kInvert, kPage, kRotate, kX, kY, kZoom };

struct OptionWord {
  const char* name;
  Option option;
};

// Sorted by name for the binary search.
constexpr OptionWord kOptions[] = {
    {"Invert", Option::kInvert}, {"Page", Option::kPage},
    {"Rotate", Option::kRotate}, {"X", Option::kX},
    {"Y", Option::kY},           {"Zoom", Option::kZoom},
};

// Halves the range from first up to but not including last. The table must stay in the order
// CompareNoCase gives, or a word in it can be missed.
const OptionWord* FindOption(std::string_view word) {
  const OptionWord* first = std::begin(kOptions);
  const OptionWord* last = std::end(kOptions);
  while (first < last) {
    const OptionWord* middle = first + (last - first) / 2;
    int order = shell::CompareNoCase(middle->name, word);
    if (order == 0) return middle;
    if (order < 0) {
      first = middle + 1;
    } else {
      last = middle;
    }
  }
  return nullptr;
}

// One leading minus, then at least one digit: "-5" passes, while "", "-" and "+5" do not.
bool IsWholeNumber(std::string_view token) {
  size_t start = !token.empty() && token[0] == '-' ? 1 : 0;
  return token.size() > start &&
         std::all_of(token.begin() + start, token.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string ExpandGlossaryNames(const shell::AppState& app,
                                std::string_view text) {
  if (!app.word_lists.glossary) return std::string(text);
  return editor::ExpandGlossaryReferences(app.word_lists.glossary->block, text);
}

std::optional<PictureReference> ParsePictureReference(
    const shell::AppState& app, std::string_view text) {
  const char separator = app.country.list_separator();
  size_t at = 0;
  std::string token;
  if (!shell::ReadToken(text, &at, separator, kMaxPictureName, &token) ||
      token.empty()) {
    return std::nullopt;
  }
  PictureReference reference;
  reference.file = ExpandGlossaryNames(app, token);

  size_t before = at;
  std::string width, height;
  // Width and height count only as a pair. In "a.bmp,100,Zoom,50", with a comma as separator,
  // "Zoom" is no height, so the position returns to "100", which the option loop passes over
  // before it sets zoom to 50.
  if (shell::ReadToken(text, &at, separator, 32, &width) &&
      IsWholeNumber(width) &&
      shell::ReadToken(text, &at, separator, 32, &height) &&
      IsWholeNumber(height)) {
    // A negative side becomes 0, which DisplaySize takes as not given.
    reference.width = std::max(0, shell::ParseSigned(width));
    reference.height = std::max(0, shell::ParseSigned(height));
  } else {
    at = before;
  }

  std::string word, value;
  while (shell::ReadToken(text, &at, separator, 32, &word)) {
    const OptionWord* option = FindOption(word);
    // Only the word is skipped; a number after it is read next as a word, matches no option and is
    // skipped too.
    if (option == nullptr) continue;
    size_t value_at = at;
    if (!shell::ReadToken(text, &at, separator, 32, &value) ||
        !IsWholeNumber(value)) {
      // The token may itself be an option: "Page,Zoom,50" leaves page unset and still sets zoom.
      at = value_at;  // an option without its number sets nothing
      continue;
    }
    int n = shell::ParseSigned(value);
    // An option given twice keeps its last value.
    switch (option->option) {
      case Option::kInvert:
        reference.invert = n != 0;
        break;
      case Option::kPage:
        reference.page = n;
        break;
      case Option::kRotate:
        reference.rotate = n;
        break;
      case Option::kX:
        reference.x = n;
        break;
      case Option::kY:
        reference.y = n;
        break;
      case Option::kZoom:
        reference.zoom = n;
        break;
    }
  }
  return reference;
}

PictureSize DisplaySize(const PictureReference& reference,
                        const Picture& picture) {
  // One side alone is not enough: 200 by 0 falls through to the icon or natural size.
  if (reference.width > 0 && reference.height > 0) {
    return {reference.width, reference.height};
  }
  if (FormatOfFile(reference.file) == PictureFormat::kIcon) {
    return {kIconSide, kIconSide};
  }
  return {picture.width, picture.height};
}

}  // namespace lexora::layout
