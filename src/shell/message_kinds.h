#ifndef LEXORA_SHELL_MESSAGE_KINDS_H_
#define LEXORA_SHELL_MESSAGE_KINDS_H_

#include <cstdint>
#include <span>

namespace lexora::shell {

// Which messages of the string table report a failure: something the
// person asked for did not happen, or happened only in part. The others are
// questions (a box with more than one button) and notices (a result, such
// as "No duplicates were found.", or a warning after which the operation
// goes on, such as 337 "This database was not closed properly").
bool IsErrorMessage(unsigned message_id);

// The error messages, ascending.
std::span<const uint16_t> ErrorMessages();

// Whether message `message_id` answered `answer` is a failure of the run:
// an error message whatever the answer, and one of the two questions that
// report a failure and ask only whether to try again (329 the disk is
// full, 413 the index is busy) when the answer gives up instead.
bool CountsAsError(unsigned message_id, uint16_t answer);

// The error messages as ranges, in lines indented by two spaces, for the
// help of lexora-cli (a string literal, so that the help can be one); a
// test keeps it equal to the table.
#define LEXORA_ERROR_MESSAGE_RANGES                                        \
  "  300-312, 314, 316-328, 331-332, 334, 336, 338, 340, 343, 345-348,\n"  \
  "  351, 353-357, 422, 424, 439-440, 442, 446, 456, 460, 465, 530-532,\n" \
  "  535, 701-719\n"

// Whether a message tells of a file that could not be opened, created, read
// or written: such a message ends with the system's reason when a system
// call failed.
bool ReportsFileFailure(unsigned message_id);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_MESSAGE_KINDS_H_
