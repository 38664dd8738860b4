#ifndef LEXORA_SHELL_FILE_TEXT_H_
#define LEXORA_SHELL_FILE_TEXT_H_

#include <string>
#include <string_view>

#include "platform/files.h"

namespace lexora::shell {

// What reading a whole file found: unlike platform::ReadWholeFile, a file
// that is not there is told apart from one that cannot be read, since only
// the first may be created afresh.
enum class ReadResult { kRead, kMissing, kFailed };

// Reads the whole of `path` into `out`, without trusting the size the file
// reports: it reads until a read comes back short.
ReadResult ReadFileText(platform::Files& files, const std::string& path,
                        std::string* out);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_FILE_TEXT_H_
