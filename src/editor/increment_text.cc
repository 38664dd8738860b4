/*
 * Steps a text on by trying it as a number, then as a day, a month and a month abbreviation; the
 * first reading that fits gives the result. A number out of range fits none of them and yields
 * nothing.
 */
#include "editor/increment_text.h"

#include <array>
#include <span>

#include "shell/text.h"

namespace lexora::editor {
namespace {

constexpr std::array<const char*, 7> kDays = {
    "Sunday",   "Monday", "Tuesday", "Wednesday",
    "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
    "Jly", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The largest number a text of digits is read as: what "%ld" writes on
// every platform this runs on.
constexpr long long kMaxNumber = 2147483647;

// `name` in the case `like` is written in.
std::string InCaseOf(std::string_view like, std::string_view name) {
  bool any_lower = false;
  bool any_upper = false;
  for (char c : like) {
    if (!shell::IsAlpha(c)) continue;
    any_lower = any_lower || shell::ToUpper(c) != c;
    any_upper = any_upper || shell::ToLower(c) != c;
  }
  // "MAY" becomes "JUNE" and "may" becomes "june"; mixed case takes the table's spelling.
  if (any_upper && !any_lower && like.size() > 1) return shell::ToUpper(name);
  if (!any_upper) return shell::ToLower(name);
  return std::string(name);
}

std::optional<std::string> StepName(std::span<const char* const> names,
                                    std::string_view text, long amount) {
  long n = static_cast<long>(names.size());
  for (long i = 0; i < n; ++i) {
    if (!shell::EqualsNoCase(text, names[i])) continue;
    // The remainder of a negative number is negative or zero in C++, hence the added n: Sunday (0)
    // moved by -1 gives -1, then 6, Saturday.
    long next = ((i + amount) % n + n) % n;
    return InCaseOf(text, names[next]);
  }
  return std::nullopt;
}

std::optional<std::string> StepDigits(std::string_view text, long amount) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checking after each digit keeps value from overflowing, however long the text is.
    if (value > kMaxNumber) return std::nullopt;
  }
  long long result = value + amount;
  // A result may be negative, though a minus isn't read back: "5" moved by -8 gives "-3", which a
  // further step refuses.
  if (result > kMaxNumber || result < -kMaxNumber) return std::nullopt;
  return std::to_string(result);
}

}  // namespace

std::optional<std::string> IncrementText(std::string_view text, long amount) {
  if (auto digits = StepDigits(text, amount)) return digits;
  if (auto day = StepName(kDays, text, amount)) return day;
  // "May" is in both month tables; trying full names first makes it step to "June", not "Jun".
  if (auto month = StepName(kMonths, text, amount)) return month;
  return StepName(kMonthAbbreviations, text, amount);
}

}  // namespace lexora::editor
