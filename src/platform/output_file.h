#ifndef LEXORA_PLATFORM_OUTPUT_FILE_H_
#define LEXORA_PLATFORM_OUTPUT_FILE_H_

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace lexora::platform {

// The name of the program's standard output.
inline constexpr std::string_view kStandardOutputName = "-";

enum class OutputMode {
  kReplace,  // the new contents take the place of the old
  kAppend,   // the new contents follow the old
};

// A file the system writes whole, or appends to. Where its name leads
// decides how:
// - "-" is the program's standard output;
// - the symbolic links at the end of the name are followed, so that a link
//   stays a link and the file it leads to gets the contents (a link to
//   nothing makes the file it names);
// - a regular file, or a new one, is replaced: the contents go to a
//   temporary file beside it, which Finish commits to the disk and renames
//   over it with the old file's permission bits. Until then the old file
//   stays as it was, and a crash leaves either the old file or the new.
//   A write-protected file is not replaced behind its protection;
// - a device, a FIFO, a socket, or a name that stands for an open file, is
//   written where it is: never renamed over, never emptied;
// - appending writes where the file is too, after its old contents.
// A directory is never written.
class OutputFile {
 public:
  OutputFile() = default;
  // An output that was not finished is dropped, as by Discard.
  ~OutputFile() { Discard(); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False when the file cannot be written there.
  bool Open(Files& files, const std::string& path, OutputMode mode);
  // Writes `data` after what was written before. False when not all of it
  // reached the file; what did is cut off again where the file allows it,
  // so that the same data can be written again, and error() says why.
  bool Append(std::span<const uint8_t> data);
  bool Append(std::string_view text);
  // Commits what was written to the disk and puts a replacement in place.
  // False when either fails; a replacement then leaves the old file as it
  // was.
  bool Finish();
  // Gives up: a replacement's temporary file is removed and the old file
  // stays; what was written in place stays written.
  void Discard();

  // The open file, for writers that place their bytes themselves: offsets
  // count from the start of the new contents when replacing. Only while
  // open.
  File& file() { return *file_; }
  bool is_open() const { return file_ != nullptr; }
  // Why the last Append failed.
  FileError error() const { return error_; }

 private:
  // Writing goes on at the end of the file just opened; false (the file
  // closed again) when its size cannot be read.
  bool StartAtEnd();

  Files* files_ = nullptr;
  std::unique_ptr<File> file_;
  std::string target_;     // what a replacement is renamed to
  std::string temporary_;  // empty unless replacing
  uint64_t offset_ = 0;
  bool stream_ = false;  // written in sequence; cannot be cut back
  FileError error_ = FileError::kNone;
};

// Whether an output to `path` meets contents that it would replace or
// append to: a regular file there, links followed. Never for standard
// output, a device, a FIFO or a socket, which hold nothing to replace.
bool OutputHasContents(Files& files, const std::string& path);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_OUTPUT_FILE_H_
