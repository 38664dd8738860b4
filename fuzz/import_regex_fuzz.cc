// Compiles a hostile import pattern and searches a hostile line with it;
// the input is the pattern, a zero byte and the line, the choice byte
// giving where the search starts. A pattern without escapes and sets is
// also compiled and matched by a plain backtracking matcher here, which
// must agree on whether it is legal and on every match.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_app.h"
#include "transfer/import_regex.h"

namespace {

using lexora::transfer::ImportRegex;
using lexora::transfer::RegexMatch;

// Patterns of characters, ".", "*", "+", "^" and "$" as the rules of the
// import patterns read them.
class Backtracker {
 public:
  static std::optional<Backtracker> Compile(std::string_view pattern) {
    Backtracker b;
    size_t pos = 0;
    bool after_element = false;
    if (!pattern.empty() && pattern[0] == '^') {
      b.at_start_ = true;
      pos = 1;
    }
    for (; pos < pattern.size(); ++pos) {
      char c = pattern[pos];
      if (c == '*' || c == '+') {
        if (!after_element) return std::nullopt;
        if (c == '+') b.elements_.push_back(b.elements_.back());
        b.elements_.back().repeat = true;
        after_element = false;
      } else if (c == '^') {
        return std::nullopt;
      } else if (c == '$') {
        if (pos + 1 != pattern.size()) return std::nullopt;
        b.at_end_ = true;
        after_element = false;
      } else {
        b.elements_.push_back(Element{c == '.', c, false});
        after_element = true;
      }
    }
    return b;
  }

  std::optional<RegexMatch> Search(std::string_view line, size_t from) const {
    if (from > line.size() || (at_start_ && from != 0)) return std::nullopt;
    if (from == line.size()) {
      if (!elements_.empty()) return std::nullopt;
      return RegexMatch{from, from};
    }
    line_ = line;
    failed_.assign((elements_.size() + 1) * (line.size() + 1), false);
    for (size_t start = from; start <= line.size(); ++start) {
      size_t end = 0;
      if (Match(0, start, &end)) return RegexMatch{start, end};
      if (at_start_) break;
    }
    return std::nullopt;
  }

 private:
  struct Element {
    bool any;
    char c;
    bool repeat;
  };

  bool Takes(const Element& e, size_t p) const {
    return p < line_.size() && (e.any || line_[p] == e.c);
  }

  // Whether the chain from element `e` matches at `p`, the longest way
  // tried first. A failure depends on (e, p) alone, so it is remembered.
  bool Match(size_t e, size_t p, size_t* end) const {
    if (e == elements_.size()) {
      if (at_end_ && p != line_.size()) return false;
      *end = p;
      return true;
    }
    size_t key = e * (line_.size() + 1) + p;
    if (failed_[key]) return false;
    const Element& element = elements_[e];
    if (element.repeat) {
      size_t most = p;
      while (Takes(element, most)) ++most;
      for (size_t q = most + 1; q-- > p;) {
        if (Match(e + 1, q, end)) return true;
      }
    } else if (Takes(element, p) && Match(e + 1, p + 1, end)) {
      return true;
    }
    failed_[key] = true;
    return false;
  }

  std::vector<Element> elements_;
  bool at_start_ = false;
  bool at_end_ = false;
  mutable std::string_view line_;
  mutable std::vector<bool> failed_;
};

void Report(const char* what, std::string_view pattern, std::string_view line) {
  std::fprintf(stderr, "%s: pattern \"%.*s\", line of %zu bytes\n", what,
               static_cast<int>(pattern.size()), pattern.data(), line.size());
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  size_t zero = input.find('\0');
  std::string_view pattern = input.substr(0, zero);
  std::string_view line = zero == std::string_view::npos
                              ? std::string_view()
                              : input.substr(zero + 1);
  size_t from = line.empty() ? 0 : choice % (line.size() + 1);
  if ((choice & 0x80) != 0) from = 0;

  std::optional<ImportRegex> regex = ImportRegex::Compile(pattern);
  std::optional<RegexMatch> match;
  if (regex) {
    match = regex->Search(line, from);
    if (match && (match->begin < from || match->begin > match->end ||
                  match->end > line.size())) {
      Report("a match outside the line", pattern, line);
    }
  }
  if (pattern.find_first_of("\\[") != std::string_view::npos) return 0;
  std::optional<Backtracker> reference = Backtracker::Compile(pattern);
  if (reference.has_value() != regex.has_value()) {
    Report("legality differs from the backtracker's", pattern, line);
  }
  if (reference && reference->Search(line, from) != match) {
    Report("the match differs from the backtracker's", pattern, line);
  }
  return 0;
}
