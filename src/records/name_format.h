#ifndef LEXORA_RECORDS_NAME_FORMAT_H_
#define LEXORA_RECORDS_NAME_FORMAT_H_

#include <array>
#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

enum class InitialsOrder { kNone, kBefore, kAfter };

// How one name is written: the surname with its initials before or after
// it, or alone, and the texts between the parts.
struct NameTemplate {
  bool capitals = false;
  InitialsOrder order = InitialsOrder::kNone;
  std::string between_initials;
  std::string separator;  // between the surname and the initials
  std::string after_name;

  bool operator==(const NameTemplate&) const = default;
};

// The templates of a name format: of an earlier name, of the last but one
// and of the last name of a field.
struct NameFormat {
  std::array<NameTemplate, 3> templates;
};
inline constexpr int kEarlierName = 0;
inline constexpr int kLastButOneName = 1;
inline constexpr int kLastName = 2;

// Reads a line of the names list, "label=example" or the example alone, in
// which the samples SMITH, JONES and BROWN show how names are written.
// False after message 530, 531 or 532.
bool ParseNameFormat(shell::AppState& app, std::string_view line,
                     NameFormat* format);

// Rewrites the names of `stored` through `format`, leaving out the words of
// `ignore` (a word list block, or null). A text in which no name is found
// is returned as it stands.
std::string ApplyNameFormat(const NameFormat& format, std::string_view stored,
                            const std::string* ignore);

// The display text of a Name field: rewritten in the name format that the
// NameFormat setting chooses from the names list, or unchanged when there
// is none or it cannot be read.
std::string FormatNames(shell::AppState& app, std::string_view stored);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_NAME_FORMAT_H_
