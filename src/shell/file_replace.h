#ifndef LEXORA_SHELL_FILE_REPLACE_H_
#define LEXORA_SHELL_FILE_REPLACE_H_

#include <string>
#include <string_view>

#include "platform/files.h"

namespace lexora::shell {

// What reading a whole file found.
enum class ReadResult { kRead, kMissing, kFailed };

// Reads the whole of `path` into `out`, without trusting the size the file
// reports: it reads until a read comes back short.
ReadResult ReadFileText(platform::Files& files, const std::string& path,
                        std::string* out);

// Replaces `path` with `contents` so that the file holds either its old or
// its new contents, never a part: the text goes to a temporary file beside
// it, is committed, and is renamed over the old file. False on any failure,
// with the old file untouched and the temporary file removed.
bool ReplaceFileText(platform::Files& files, const std::string& path,
                     std::string_view contents);

// The directory part of `path` up to and including its last '/', or empty.
std::string DirectoryOf(std::string_view path);
// `directory` and `name` joined by one '/'; `name` alone when the directory
// is empty.
std::string JoinPath(std::string_view directory, std::string_view name);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_FILE_REPLACE_H_
