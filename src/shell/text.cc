/*
 * Classifies, folds, compares and parses text one Windows-1252 byte at a time, without the C
 * library's locale. The functions keep no state, so they can be called in any order. CompareNoCase
 * builds on the single-byte ToLower, and TrimWhiteSpace and ParseNumber share IsWhiteSpace, so a
 * change to either of those reaches them too.
 */
#include "shell/text.h"

namespace lexora::shell {
namespace {

// Letters of Windows-1252 above 127 that have a case partner: upper-case
// forms 0xC0..0xDE (without 0xD7) and 0x8A, 0x8C, 0x8E, 0x9F pair with
// 0xE0..0xFE (without 0xF7) and 0x9A, 0x9C, 0x9E, 0xFF.
bool IsHighUpper(uint8_t b) {
  return (b >= 0xC0 && b <= 0xDE && b != 0xD7) || b == 0x8A || b == 0x8C ||
         b == 0x8E || b == 0x9F;
}
// Wider than the set of paired letters: 0xDF, 0x83, 0xAA, 0xB5 and 0xBA count as letters, but
// ToUpper returns them unchanged.
bool IsHighLower(uint8_t b) {
  return (b >= 0xDF && b != 0xF7) || b == 0x9A || b == 0x9C || b == 0x9E ||
         b == 0x83 || b == 0xAA || b == 0xB5 || b == 0xBA;
}

}  // namespace

bool IsAlpha(char c) {
  auto b = static_cast<uint8_t>(c);
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || IsHighUpper(b) ||
         IsHighLower(b);
}

bool IsAlphaNumeric(char c) { return (c >= '0' && c <= '9') || IsAlpha(c); }

bool IsWhiteSpace(char c) {
  auto b = static_cast<uint8_t>(c);
  return b == ' ' || b == '\t' || b == 0xA0 || b == '\r' || b == '\n' ||
         b == 0x0E;
}

char ToLower(char c) {
  auto b = static_cast<uint8_t>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // 0xD7 is the multiplication sign; adding 32 would turn it into the division sign 0xF7.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  switch (b) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
  }
}

char ToUpper(char c) {
  auto b = static_cast<uint8_t>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  // Stops at 0xFE because 0xFF - 32 is 0xDF, another letter; the switch maps 0xFF to 0x9F.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  switch (b) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
  }
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower(c);
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpper(c);
  return out;
}

int CompareNoCase(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    auto x = static_cast<uint8_t>(ToLower(a[i]));
    auto y = static_cast<uint8_t>(ToLower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // When the common part is equal the shorter text sorts first: "ab" before "abc".
  return a.size() < b.size() ? -1 : 1;
}

std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  // Still a view into the caller's characters, so it is valid only as long as they are.
  return text;
}

uint32_t ParseNumber(std::string_view text, bool* had_digits) {
  size_t i = 0;
  while (i < text.size() && IsWhiteSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  uint32_t value = 0;
  bool digits = false;
  if (i + 1 < text.size() && text[i] == '0' &&
      (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    size_t j = i + 2;
    for (; j < text.size(); ++j) {
      char c = text[j];
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else break;
      value = value * 16 + static_cast<uint32_t>(d);
      digits = true;
    }
    if (!digits) digits = true;  // "0x" alone is the digit 0
  } else {
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      // Overflow wraps without a sign of it: "4294967297" gives 1 with had_digits true.
      value = value * 10 + static_cast<uint32_t>(text[i] - '0');
      digits = true;
    }
  }
  if (had_digits != nullptr) *had_digits = digits;
  // Unsigned negation is defined for every value: "-1" gives 0xFFFFFFFF, which ParseSigned turns
  // back into -1.
  return negative ? 0u - value : value;
}

int32_t ParseSigned(std::string_view text, bool* had_digits) {
  return static_cast<int32_t>(ParseNumber(text, had_digits));
}

const char* OrdinalSuffix(long n) {
  // Negating after the cast avoids signed overflow for the smallest long; -21 gives 21, hence
  // "st".
  unsigned long magnitude = n < 0 ? 0ul - static_cast<unsigned long>(n)
                                  : static_cast<unsigned long>(n);
  unsigned long last_two = magnitude % 100;
  // Tested before the last digit: 111 leaves 11 and takes "th", while 121 leaves 21 and takes
  // "st".
  if (last_two >= 11 && last_two <= 13) return "th";
  switch (magnitude % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace lexora::shell
