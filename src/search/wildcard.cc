/*
 * Parses a wildcard value in one pass with a single index that moves only forward. After an
 * optional prefix, the next character picks the branch: a star, a quote, or the start of a stem.
 * Each branch returns its form or nothing, and a stem is required everywhere except for the lone
 * star.
 */
#include "search/wildcard.h"

namespace lexora::search {

std::optional<Wildcard> ParseWildcard(std::string_view value, char record_char,
                                      const std::array<bool, 256>& word_chars) {
  auto is_word = [&](size_t i) {
    return i < value.size() && word_chars[static_cast<uint8_t>(value[i])];
  };
  // The run of word characters at *i, moving *i past it.
  auto run = [&](size_t* i) {
    size_t start = *i;
    while (is_word(*i)) ++*i;
    return std::string(value.substr(start, *i - start));
  };

  Wildcard w;
  size_t i = 0;
  // The prefix is taken off first, so "!tax*" gives prefix '!', stem "tax" and kBeginsWith.
  if (!value.empty() && (value[0] == record_char || value[0] == '!')) {
    w.prefix = value[0];
    i = 1;
  }
  if (i < value.size() && value[i] == '*') {
    ++i;
    if (i == value.size()) {
      w.form = WildcardForm::kAny;
      return w;
    }
    w.stem = run(&i);
    if (w.stem.empty()) return std::nullopt;
    if (i == value.size()) {
      w.form = WildcardForm::kEndsWith;
      return w;
    }
    if (value[i] != '*') return std::nullopt;
    w.form = WildcardForm::kContains;
    return w;
  }
  if (i < value.size() && value[i] == '"') {
    ++i;
    w.stem = run(&i);
    if (w.stem.empty() || i >= value.size() || value[i] != '"') {
      return std::nullopt;
    }
    w.form = WildcardForm::kSoundsLike;
    return w;
  }
  w.stem = run(&i);
  if (w.stem.empty() || i >= value.size() || value[i] != '*') {
    return std::nullopt;
  }
  ++i;
  w.suffix = run(&i);
  // What follows the star decides: "in*" has no suffix, while "in*able" has the suffix "able".
  w.form =
      w.suffix.empty() ? WildcardForm::kBeginsWith : WildcardForm::kBeginsEnds;
  return w;
}

}  // namespace lexora::search
