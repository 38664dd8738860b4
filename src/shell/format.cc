/*
 * Expands format strings in the style of wsprintf over a list of typed arguments. FormatText scans
 * the format, gathers each placeholder into a Directive and takes the next argument for it;
 * Integer turns numbers into digits, and Pad brings the result up to the width. Since each
 * argument carries its kind, a missing or mismatched one gets a fallback value.
 */
#include "shell/format.h"

#include <algorithm>
#include <cstdio>

namespace lexora::shell {
namespace {

// The parsed parts of one placeholder. A precision of -1 means no dot was given, which %s must
// tell apart from 0: "%s" prints the whole text, "%.s" none of it.
struct Directive {
  bool left = false;
  bool zero = false;
  int width = 0;
  int precision = -1;
  bool half = false;
  char conversion = 0;
};

// Widens the body to the width and never cuts it. Left alignment wins over zeros, and zeros serve
// numbers only: -5 under "%05d" has a fill of 3 and gives "-0005", while text under "%05s" gets
// blanks.
void Pad(std::string* out, std::string_view body, const Directive& directive,
         bool numeric) {
  int fill = directive.width - static_cast<int>(body.size());
  if (fill <= 0) {
    out->append(body);
    return;
  }
  if (directive.left) {
    out->append(body);
    out->append(fill, ' ');
  } else if (directive.zero && numeric) {
    // Zeros go after the sign.
    size_t sign = (!body.empty() && body[0] == '-') ? 1 : 0;
    out->append(body.substr(0, sign));
    out->append(fill, '0');
    out->append(body.substr(sign));
  } else {
    out->append(fill, ' ');
    out->append(body);
  }
}

std::string Integer(int64_t value, const Directive& directive) {
  // The value is cut to its low 32 bits, or 16 with h, before any sign is read from it: 40000
  // under %hd becomes -25536, under %hu it stays 40000.
  uint32_t bits = directive.half ? static_cast<uint16_t>(value)
                                 : static_cast<uint32_t>(value);
  char buffer[32];
  switch (directive.conversion) {
    case 'd':
    case 'i': {
      int32_t signed_value = directive.half ? static_cast<int16_t>(bits)
                                            : static_cast<int32_t>(bits);
      std::snprintf(buffer, sizeof buffer, "%ld",
                    static_cast<long>(signed_value));
      break;
    }
    case 'u':
      std::snprintf(buffer, sizeof buffer, "%lu",
                    static_cast<unsigned long>(bits));
      break;
    case 'x':
      std::snprintf(buffer, sizeof buffer, "%lx",
                    static_cast<unsigned long>(bits));
      break;
    default:  // 'X'
      std::snprintf(buffer, sizeof buffer, "%lX",
                    static_cast<unsigned long>(bits));
      break;
  }
  std::string body(buffer);
  // A precision asks for at least that many digits.
  if (directive.precision > 0) {
    size_t sign = body[0] == '-' ? 1 : 0;
    int digits = static_cast<int>(body.size() - sign);
    if (digits < directive.precision)
      body.insert(sign, directive.precision - digits, '0');
  }
  return body;
}

}  // namespace

std::string FormatText(std::string_view format,
                       std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t next_arg = 0;
  // Integer, %c and %s placeholders use up an argument even when its kind is wrong, which keeps
  // later ones in step. "%%" and unknown conversions take none.
  auto take = [&]() -> const FormatArg* {
    return next_arg < args.size() ? &args[next_arg++] : nullptr;
  };

  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      out.push_back(c);
      continue;
    }
    size_t start = i;
    Directive directive;
    size_t j = i + 1;
    // '#' is accepted but has no effect. Leading zeros are used up here as flags, so a width
    // starts at a digit from 1 to 9.
    while (j < format.size() &&
           (format[j] == '-' || format[j] == '0' || format[j] == '#')) {
      if (format[j] == '-') directive.left = true;
      if (format[j] == '0') directive.zero = true;
      ++j;
    }
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
      // Capping after each digit keeps the int from overflowing on a long run: 99999 goes 9, 99,
      // 999, 1000, 1000.
      directive.width =
          std::min(directive.width * 10 + (format[j] - '0'), 1000);
      ++j;
    }
    if (j < format.size() && format[j] == '.') {
      directive.precision = 0;
      ++j;
      while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
        directive.precision =
            std::min(directive.precision * 10 + (format[j] - '0'), 1000);
        ++j;
      }
    }
    if (j < format.size() && (format[j] == 'l' || format[j] == 'h')) {
      directive.half = format[j] == 'h';
      ++j;
    }
    if (j >= format.size()) {
      out.append(format.substr(start));
      break;
    }
    directive.conversion = format[j];
    switch (directive.conversion) {
      case '%':
        out.push_back('%');
        break;
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X': {
        const FormatArg* arg = take();
        int64_t value =
            arg && arg->kind() == FormatArg::Kind::kInt ? arg->integer() : 0;
        Pad(&out, Integer(value, directive), directive, true);
        break;
      }
      case 'c': {
        const FormatArg* arg = take();
        char ch = arg && arg->kind() == FormatArg::Kind::kInt
                      ? static_cast<char>(arg->integer())
                      : '\0';
        // A zero character prints nothing, not even the padding of its width.
        if (ch == '\0') break;
        Pad(&out, std::string_view(&ch, 1), directive, false);
        break;
      }
      case 's': {
        const FormatArg* arg = take();
        std::string_view text = arg && arg->kind() == FormatArg::Kind::kText
                                    ? arg->text()
                                    : std::string_view();
        // The cut comes before the padding: "abc" under "%5.2s" gives three blanks and "ab".
        if (directive.precision >= 0 &&
            text.size() > static_cast<size_t>(directive.precision))
          text = text.substr(0, directive.precision);
        Pad(&out, text, directive, false);
        break;
      }
      default:
        out.append(format.substr(start, j - start + 1));
        break;
    }
    i = j;
  }
  return out;
}

}  // namespace lexora::shell
