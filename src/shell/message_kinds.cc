#include "shell/message_kinds.h"

#include <algorithm>

#include "shell/buttons.h"
#include "shell/message_numbers.h"

namespace lexora::shell {
namespace {

// Chosen by what each text says: cannot open, read, write, create or run;
// not a legal name or file; not defined; corrupt; too big; the maximum
// reached; out of memory; refused; and the errors of command text and
// expressions (701 to 719). Ascending: searched by binary search.
constexpr uint16_t kErrorMessages[] = {
    300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312,
    314, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327,
    328, 331, 332, 334, 336, 338, 340, 343, 345, 346, 347, 348, 351,
    353, 354, 355, 356, 357, 422, 424, 439, 440, 442, 446, 456, 460,
    465, 530, 531, 532, 535, 701, 702, 703, 704, 705, 706, 707, 708,
    709, 710, 711, 712, 713, 714, 715, 716, 717, 718, 719,
};

// The questions after a failure, with the answer that tries again.
struct RetryQuestion {
  unsigned message_id;
  uint16_t retry;
};
constexpr RetryQuestion kRetryQuestions[] = {
    {kMsgDiskFull, kBtnRetry},
    {kMsgIndexBusy, kBtnYes},
};

// 300 "Cannot open", 302 "Problem with", 306 and 307 "Cannot read record"
// and "Cannot write record", 309 "cannot be loaded because it is either
// missing or corrupt", 328 "Cannot create", 356 "Cannot read from", 357
// "Cannot write to".
constexpr uint16_t kFileFailureMessages[] = {300, 302, 306, 307,
                                             309, 328, 356, 357};

bool InTable(std::span<const uint16_t> table, unsigned message_id) {
  return std::binary_search(table.begin(), table.end(), message_id);
}

}  // namespace

bool IsErrorMessage(unsigned message_id) {
  return InTable(kErrorMessages, message_id);
}

std::span<const uint16_t> ErrorMessages() { return kErrorMessages; }

bool CountsAsError(unsigned message_id, uint16_t answer) {
  if (IsErrorMessage(message_id)) return true;
  for (const RetryQuestion& question : kRetryQuestions) {
    if (question.message_id == message_id) return answer != question.retry;
  }
  return false;
}

bool ReportsFileFailure(unsigned message_id) {
  return InTable(kFileFailureMessages, message_id);
}

}  // namespace lexora::shell
