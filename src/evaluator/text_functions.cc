/*
 * Implements the text functions on single bytes, so lengths, positions and character codes all
 * count bytes. Positions in expressions start at 1 and are shifted to the string's 0-based ones
 * here. Counts arrive as signed 64-bit integers and are checked or clamped before they become
 * size_t, because a negative one would turn into a huge length.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "evaluator/function_handlers.h"
#include "evaluator/value_text.h"
#include "shell/text.h"

namespace lexora::evaluator {
namespace {

// The length of s as a count argument compares with.
int64_t Length(const std::string& s) { return static_cast<int64_t>(s.size()); }

}  // namespace

std::string AscFunction(Call& call) {
  const std::string& s = call.Text(0);
  // The cast keeps codes above 127 positive where char is signed.
  return FormatInteger(s.empty() ? 0 : static_cast<uint8_t>(s[0]));
}

std::string ChrFunction(Call& call) {
  // Code 0 would end the text where it stands; codes beyond a byte name no
  // character of the set.
  int64_t code = call.Integer(0);
  if (code < 1 || code > 255) return {};
  return std::string(1, static_cast<char>(code));
}

std::string ConcatFunction(Call& call) {
  // Reuses the first argument's storage; the join is then held to the value limit.
  std::string joined = std::move(call.args[0]);
  AppendWithinLimit(&joined, call.Text(1));
  return joined;
}

std::string InstrFunction(Call& call) {
  const std::string& s = call.Text(0);
  const std::string& part = call.Text(1);
  // The searcher keeps long texts with many near matches from taking the
  // product of both lengths.
  auto it =
      std::search(s.begin(), s.end(),
                  std::boyer_moore_horspool_searcher(part.begin(), part.end()));
  // An empty part is found at the start, even in an empty text where that is also the end, so it
  // gives 1 and not 0.
  if (it == s.end() && !part.empty()) return FormatInteger(0);
  return FormatInteger(it - s.begin() + 1);
}

std::string LcaseFunction(Call& call) { return shell::ToLower(call.Text(0)); }

std::string UcaseFunction(Call& call) { return shell::ToUpper(call.Text(0)); }

std::string LeftFunction(Call& call) {
  int64_t n = call.Integer(1);
  if (n <= 0) return {};
  return call.Text(0).substr(
      0, static_cast<size_t>(std::min(n, Length(call.Text(0)))));
}

// With "abcde" and 2 the copy starts at index 3 and gives "de". The test against the length comes
// first, so the subtraction below can't wrap.
std::string RightFunction(Call& call) {
  const std::string& s = call.Text(0);
  int64_t n = call.Integer(1);
  if (n >= Length(s)) return s;
  if (n <= 0) return {};
  return s.substr(s.size() - static_cast<size_t>(n));
}

// With "abcdef", 3 and 2 it copies two characters from index 2, "cd". A count that runs past the
// end gives what is left.
std::string MidFunction(Call& call) {
  const std::string& s = call.Text(0);
  int64_t start = call.Integer(1);
  int64_t count = call.Integer(2);
  if (start <= 0) return s;
  // substr throws when it starts beyond the end, so such a start has to be caught here.
  if (start > Length(s) || count <= 0) return {};
  return s.substr(static_cast<size_t>(start - 1),
                  static_cast<size_t>(std::min(count, Length(s))));
}

std::string LenFunction(Call& call) {
  return FormatInteger(Length(call.Text(0)));
}

std::string LtrimFunction(Call& call) {
  const std::string& s = call.Text(0);
  size_t start = 0;
  while (start < s.size() && shell::IsWhiteSpace(s[start])) ++start;
  return s.substr(start);
}

std::string RtrimFunction(Call& call) {
  std::string s = call.Text(0);
  while (!s.empty() && shell::IsWhiteSpace(s.back())) s.pop_back();
  return s;
}

std::string StrimFunction(Call& call) {
  std::string s = call.Text(0);
  std::erase_if(s, shell::IsWhiteSpace);
  return s;
}

std::string StringFunction(Call& call) {
  int64_t n = call.Integer(0);
  const std::string& s = call.Text(1);
  // An empty text has no first character to repeat.
  if (n <= 0 || s.empty()) return {};
  // No value holds more; asking for more is asking for the longest.
  return std::string(static_cast<size_t>(std::min<int64_t>(n, kMaxValueText)),
                     s[0]);
}

std::string XtrimFunction(Call& call) {
  // One flag for each byte value, so the cost grows with the sum of the two lengths, not their
  // product. "banana" without "an" leaves "b". The index is cast because a negative char would
  // fall outside the array.
  std::array<bool, 256> drop{};
  for (char c : call.Text(1)) drop[static_cast<uint8_t>(c)] = true;
  std::string s = call.Text(0);
  std::erase_if(s, [&drop](char c) { return drop[static_cast<uint8_t>(c)]; });
  return s;
}

}  // namespace lexora::evaluator
