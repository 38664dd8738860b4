#include "search/sound_code.h"

namespace lexora::search {
namespace {

// The digit of a letter a to z; -1 for h and w, which add none.
constexpr int kLetterDigits[26] = {
    0, 1, 2, 3, 0, 1, 2, -1, 0, 2,  2, 4, 5,  // a to m
    5, 0, 1, 2, 6, 2, 3, 0,  1, -1, 2, 0, 2,  // n to z
};

}  // namespace

uint16_t SoundCode(std::string_view value) {
  uint16_t code = 0;
  int digits = 0;
  char before = '\0';
  for (size_t i = 0; i < value.size() && i < 5; ++i) {
    char c = value[i];
    if (c >= 'a' && c <= 'z' && c != before && kLetterDigits[c - 'a'] >= 0) {
      code = static_cast<uint16_t>(code * 10 + kLetterDigits[c - 'a']);
      ++digits;
    }
    before = c;
  }
  for (; digits < 5; ++digits) code = static_cast<uint16_t>(code * 10);
  return code;
}

}  // namespace lexora::search
