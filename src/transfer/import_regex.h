#ifndef LEXORA_TRANSFER_IMPORT_REGEX_H_
#define LEXORA_TRANSFER_IMPORT_REGEX_H_

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::transfer {

// Where a pattern matched: the first character and one past the last one
// matched. begin == end for a match that took no characters ("^", "$", or
// a pattern of starred elements that found none).
struct RegexMatch {
  size_t begin = 0;
  size_t end = 0;

  bool operator==(const RegexMatch&) const = default;
};

// The regular expressions of import format files, compiled into a chain of
// elements: a character (with the escapes of quoted command arguments),
// "." for any character, [set] and [^set], each optionally followed by "*"
// (as many as possible, given back one at a time) or "+" (one, then as "*");
// "^" as the first and "$" as the last character anchor the chain to the
// start and end of the line. Matching is case-sensitive.
class ImportRegex {
 public:
  // The empty pattern, which matches at the search position.
  ImportRegex() = default;

  // None when `pattern` breaks the rules: it begins with "*" or "+", has
  // "*" or "+" after "^", "$", "*" or "+", has "$" before its end or "^"
  // after its start, or leaves a set open.
  static std::optional<ImportRegex> Compile(std::string_view pattern);

  // The first position from `from` on in `line` at which the whole chain
  // matches, with the greedy extent of that match. "^" matches only at the
  // start of `line`. An empty text (nothing left from `from` on) matches only
  // the patterns "^", "$" and "^$". Takes time proportional to the length
  // of the text times the number of elements, whatever the pattern.
  std::optional<RegexMatch> Search(std::string_view line,
                                   size_t from = 0) const;

  const std::string& pattern() const { return pattern_; }

 private:
  struct Element {
    std::bitset<256> chars;  // the characters this element takes
    bool repeat = false;     // zero or more of them
  };

  std::string pattern_;
  std::vector<Element> elements_;
  bool at_start_ = false;
  bool at_end_ = false;
};

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_IMPORT_REGEX_H_
