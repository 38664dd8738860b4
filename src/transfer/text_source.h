#ifndef LEXORA_TRANSFER_TEXT_SOURCE_H_
#define LEXORA_TRANSFER_TEXT_SOURCE_H_

#include <cstdint>
#include <memory>
#include <string>

#include "platform/files.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// Reads a text file line by line: plain text, or the text part of the two
// word-processor formats it recognises. Lines end at CR, LF, CR LF, LF CR, a
// zero byte or 0x0B; a line longer than the line limit is cut and goes on as
// the next line.
class TextSource {
 public:
  // Opens `path`; on failure shows the message (300, 303 or 356) and
  // returns null. Logs the opening under Input Files.
  static std::unique_ptr<TextSource> Open(shell::AppState& app,
                                          const std::string& path);
  ~TextSource();  // logs the closing

  // The next line without its break; false at the end of the text.
  bool ReadLine(std::string* line);
  // The number of the line last read, from 1.
  long line_number() const { return line_number_; }
  // The size of the file in bytes.
  int64_t size() const { return size_; }

 private:
  TextSource(shell::AppState& app, std::string path);

  shell::AppState& app_;
  std::string path_;
  std::string text_;   // the text part of the file
  size_t position_ = 0;
  size_t line_limit_ = 0;
  long line_number_ = 0;
  int64_t size_ = 0;
};

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_TEXT_SOURCE_H_
