#ifndef LEXORA_SHELL_FORMAT_H_
#define LEXORA_SHELL_FORMAT_H_

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace lexora::shell {

// One value for a placeholder of a format string. Integers keep their
// signedness so that %d, %u and %lx each see the bits they would see.
class FormatArg {
 public:
  enum class Kind { kInt, kText };

  FormatArg(int v) : kind_(Kind::kInt), int_(v) {}                 // NOLINT
  FormatArg(long v) : kind_(Kind::kInt), int_(v) {}                // NOLINT
  FormatArg(long long v) : kind_(Kind::kInt), int_(v) {}           // NOLINT
  FormatArg(unsigned v) : kind_(Kind::kInt), int_(v) {}            // NOLINT
  FormatArg(unsigned long v)                                       // NOLINT
      : kind_(Kind::kInt), int_(static_cast<int64_t>(v)) {}
  FormatArg(unsigned long long v)                                  // NOLINT
      : kind_(Kind::kInt), int_(static_cast<int64_t>(v)) {}
  FormatArg(char v)                                                // NOLINT
      : kind_(Kind::kInt), int_(static_cast<unsigned char>(v)) {}
  FormatArg(std::string_view v) : kind_(Kind::kText), text_(v) {}  // NOLINT
  FormatArg(const char* v) : kind_(Kind::kText), text_(v) {}       // NOLINT
  FormatArg(const std::string& v) : kind_(Kind::kText), text_(v) {}  // NOLINT

  Kind kind() const { return kind_; }
  int64_t integer() const { return int_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  int64_t int_ = 0;
  std::string_view text_;
};

using FormatArgs = std::initializer_list<FormatArg>;

// Formats as the old platform's wsprintf did: %[-][0][width][.precision]
// [h|l]{d,i,u,x,X,c,s} and %%. Integers are 32 bits wide, 16 with h (%hu of
// 70000 prints 4464), so %u of -1 prints 4294967295. A missing
// argument prints as 0 or empty; a text argument given to an integer
// placeholder prints as 0, an integer given to %s as empty. An unknown
// conversion is copied as written.
std::string FormatText(std::string_view format, std::span<const FormatArg> args);
inline std::string FormatText(std::string_view format, FormatArgs args) {
  return FormatText(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_FORMAT_H_
