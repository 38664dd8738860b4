#include "transfer/import_regex.h"

#include <cstdint>
#include <utility>

#include "commands/escapes.h"

namespace lexora::transfer {
namespace {

size_t Index(char c) { return static_cast<uint8_t>(c); }

// One character at pattern[*pos], which may be a backslash escape: \a \b
// \f \n \r \s (space) \t \v, a backslash and decimal digits (the value kept
// to 8 bits), or a backslash and any other character for that character.
char ReadChar(std::string_view pattern, size_t* pos) {
  char c = pattern[(*pos)++];
  if (c != '\\' || *pos >= pattern.size()) return c;
  return commands::ReadEscape(pattern, pos);
}

// The set that starts after "[" at *pos; false when its "]" is missing.
bool ReadSet(std::string_view pattern, size_t* pos, std::bitset<256>* set) {
  bool negated = *pos < pattern.size() && pattern[*pos] == '^';
  if (negated) ++*pos;
  bool closed = false;
  while (*pos < pattern.size()) {
    if (pattern[*pos] == ']') {
      ++*pos;
      closed = true;
      break;
    }
    char low = ReadChar(pattern, pos);
    char high = low;
    // "-" makes a range unless it is the last thing in the set.
    if (*pos + 1 < pattern.size() && pattern[*pos] == '-' &&
        pattern[*pos + 1] != ']') {
      ++*pos;
      high = ReadChar(pattern, pos);
    }
    size_t a = Index(low);
    size_t b = Index(high);
    if (a > b) std::swap(a, b);
    for (size_t c = a; c <= b; ++c) set->set(c);
  }
  if (negated) set->flip();
  return closed;
}

}  // namespace

std::optional<ImportRegex> ImportRegex::Compile(std::string_view pattern) {
  ImportRegex regex;
  regex.pattern_ = std::string(pattern);
  // What the last piece was, for the rules about "*" and "+".
  enum class Last { kNothing, kAnchor, kElement, kRepeat };
  Last last = Last::kNothing;
  size_t pos = 0;
  if (!pattern.empty() && pattern[0] == '^') {
    regex.at_start_ = true;
    last = Last::kAnchor;
    pos = 1;
  }
  while (pos < pattern.size()) {
    char c = pattern[pos];
    if (c == '*' || c == '+') {
      if (last != Last::kElement) return std::nullopt;
      if (c == '*') {
        regex.elements_.back().repeat = true;
      } else {
        Element more = regex.elements_.back();
        more.repeat = true;
        regex.elements_.push_back(more);
      }
      last = Last::kRepeat;
      ++pos;
      continue;
    }
    if (c == '^') return std::nullopt;
    if (c == '$') {
      if (pos + 1 != pattern.size()) return std::nullopt;
      regex.at_end_ = true;
      last = Last::kAnchor;
      ++pos;
      continue;
    }
    Element element;
    if (c == '.') {
      element.chars.set();
      ++pos;
    } else if (c == '[') {
      ++pos;
      if (!ReadSet(pattern, &pos, &element.chars)) return std::nullopt;
    } else {
      element.chars.set(Index(ReadChar(pattern, &pos)));
    }
    regex.elements_.push_back(element);
    last = Last::kElement;
  }
  return regex;
}

// A simulation of every way the chain can run at once, one text position at
// a time, in the order a backtracking matcher would try them: earlier starts
// first, and within a start, more repetitions before fewer. A state reached
// twice at one position is kept only where it was reached first, for its
// future is the same, so each position costs at most one step per element.
std::optional<RegexMatch> ImportRegex::Search(std::string_view line,
                                              size_t from) const {
  const size_t n = line.size();
  if (from > n) return std::nullopt;
  if (at_start_ && from != 0) return std::nullopt;
  if (from == n) {
    if (!elements_.empty()) return std::nullopt;
    return RegexMatch{from, from};
  }

  struct Thread {
    size_t state;  // the element it waits at; elements_.size() is the end
    size_t start;
  };
  const size_t accept = elements_.size();
  std::vector<Thread> current;
  std::vector<Thread> next;
  // The position at which a state was last added, so that it is added once.
  std::vector<size_t> added(accept + 1, SIZE_MAX);
  auto add = [&](std::vector<Thread>* list, size_t state, size_t start,
                 size_t position) {
    while (added[state] != position) {
      added[state] = position;
      list->push_back(Thread{state, start});
      if (state == accept || !elements_[state].repeat) return;
      // A starred element may also take nothing: after the thread that
      // takes another character comes the one that goes on without it.
      ++state;
    }
  };

  std::optional<RegexMatch> found;
  for (size_t p = from; p <= n; ++p) {
    if (!found && (!at_start_ || p == 0)) add(&current, 0, p, p);
    if (current.empty()) {
      if (found || at_start_) break;
      continue;
    }
    next.clear();
    for (const Thread& thread : current) {
      if (thread.state == accept) {
        if (at_end_ && p != n) continue;
        // Every thread after this one would be tried only if it failed.
        found = RegexMatch{thread.start, p};
        break;
      }
      if (p < n && elements_[thread.state].chars.test(Index(line[p]))) {
        size_t state =
            elements_[thread.state].repeat ? thread.state : thread.state + 1;
        add(&next, state, thread.start, p + 1);
      }
    }
    current.swap(next);
    if (found && current.empty()) break;
  }
  return found;
}

}  // namespace lexora::transfer
