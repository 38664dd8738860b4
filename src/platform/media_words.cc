/*
 * Splits media control strings into words and compares words without regard to ASCII case, in an
 * order that sorted tables can be searched by.
 */
#include "platform/media_words.h"

namespace lexora::platform {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

unsigned char Fold(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

}  // namespace

bool SplitMediaWords(std::string_view command,
                     std::vector<std::string>* words) {
  words->clear();
  size_t i = 0;
  while (true) {
    while (i < command.size() && IsSpace(command[i])) ++i;
    if (i == command.size()) return true;
    // A quote counts only at the start of a word: a"b stays one word, while "a"b gives two, a and
    // b.
    if (command[i] == '"') {
      size_t close = command.find('"', i + 1);
      if (close == std::string_view::npos) {
        words->clear();
        return false;
      }
      words->emplace_back(command.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    size_t start = i;
    while (i < command.size() && !IsSpace(command[i])) ++i;
    words->emplace_back(command.substr(start, i - start));
  }
}

// Where one word begins the other, the shorter comes first: "set" is below "SETS". Equality and
// order must agree for binary searches to work.
int CompareMediaWords(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    if (Fold(a[i]) != Fold(b[i])) return Fold(a[i]) < Fold(b[i]) ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameMediaWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareMediaWords(a, b) == 0;
}

}  // namespace lexora::platform
