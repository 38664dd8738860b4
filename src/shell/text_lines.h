#ifndef LEXORA_SHELL_TEXT_LINES_H_
#define LEXORA_SHELL_TEXT_LINES_H_

#include <cstdint>
#include <memory>
#include <string>

namespace lexora::shell {

struct AppState;

// A text file read line by line by the system's one text reader, which
// lives with import: packed files expanded, the text of word-processor
// documents, UTF-8 converted. The floors below it (word lists, definitions,
// command files) read through this face of it.
class TextLines {
 public:
  virtual ~TextLines() = default;

  // The next line without its break; false at the end of the text.
  virtual bool ReadLine(std::string* line) = 0;
  // The number of the line last read, from 1.
  virtual long line_number() const = 0;
  // The size of the file's contents in bytes: expanded when it was packed.
  virtual int64_t size() const = 0;
};

// Opens `path` through the reader installed in app.open_text_lines; null
// after the reader's message. Without a reader nothing can be read: null
// after message 300.
std::unique_ptr<TextLines> OpenTextLines(AppState& app,
                                         const std::string& path);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_TEXT_LINES_H_
