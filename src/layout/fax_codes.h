#ifndef LEXORA_LAYOUT_FAX_CODES_H_
#define LEXORA_LAYOUT_FAX_CODES_H_

#include <span>

namespace lexora::layout {

// One code word of the group 3 and 4 fax codes: its bits as written, high
// bit first ("0111"), and what it means.
struct FaxCode {
  const char* bits;
  int value;
};

// The run lengths of white and of black: terminating codes 0 to 63, make-up
// codes 64 to 1728, and the make-up codes 1792 to 2560 both colours share.
std::span<const FaxCode> WhiteRunCodes();
std::span<const FaxCode> BlackRunCodes();

// The modes of a two-dimensional row.
enum FaxMode {
  kFaxPass = 100,
  kFaxHorizontal,
  kFaxVertical0,
  kFaxVerticalRight1,
  kFaxVerticalRight2,
  kFaxVerticalRight3,
  kFaxVerticalLeft1,
  kFaxVerticalLeft2,
  kFaxVerticalLeft3,
  kFaxExtension,
};
std::span<const FaxCode> ModeCodes();

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_FAX_CODES_H_
