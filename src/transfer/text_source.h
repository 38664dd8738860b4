#ifndef LEXORA_TRANSFER_TEXT_SOURCE_H_
#define LEXORA_TRANSFER_TEXT_SOURCE_H_

#include <cstdint>
#include <memory>
#include <string>

#include "platform/files.h"
#include "shell/text_lines.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// The largest file the reader takes; it holds the whole text in memory.
inline constexpr int64_t kMaxTextSourceSize = int64_t{1} << 30;

// Reads a text file line by line: plain text, or the text part of the two
// word-processor formats it recognises; a file packed by the old compression
// utility is expanded first. Lines end at CR, LF, CR LF, LF CR, a zero byte or
// 0x0B; a line longer than the line limit is cut and goes on as the next
// line.
//
// Plain text found to be UTF-8 (well-formed with a character beyond ASCII, or
// starting with the byte-order mark) is converted to Windows-1252 as it is
// read, a character without a byte there becoming '?', and the mark is
// dropped. Any other text, and any text a caller asks for as stored, is
// passed byte for byte.
class TextSource final : public shell::TextLines {
 public:
  enum class Kind { kPlain, kWrite, kWord };
  enum class Encoding {
    kSingleByte,  // passed byte for byte
    kUtf8,        // converted to Windows-1252
    // UTF-8, but this run's character set is not Windows-1252 and has no
    // table to convert to: passed byte for byte after the mark.
    kUtf8Unconverted,
  };

  // What a caller wants of the characters: a file whose bytes carry
  // something else (a scrambled export) must not be converted before the
  // caller has undone it.
  enum class Characters { kDetectUtf8, kAsStored };

  // Opens `path`; on failure shows the message (300, 303, 324 or 356) and
  // returns null. Logs the opening under Input Files with the size of the
  // file's contents.
  static std::unique_ptr<TextSource> Open(
      shell::AppState& app, const std::string& path,
      Characters characters = Characters::kDetectUtf8);
  ~TextSource() override;  // logs the closing

  TextSource(const TextSource&) = delete;
  TextSource& operator=(const TextSource&) = delete;

  // The next line without its break; false at the end of the text.
  bool ReadLine(std::string* line) override;
  // The number of the line last read, from 1.
  long line_number() const override { return line_number_; }
  // The size of the file's contents in bytes: expanded when it was packed,
  // before any conversion of its characters.
  int64_t size() const override { return size_; }
  Kind kind() const { return kind_; }
  Encoding encoding() const { return encoding_; }
  const std::string& path() const { return path_; }

  // The longest line returned; MaxLine unless a caller has less room. At
  // least 1.
  size_t line_limit() const { return line_limit_; }
  void set_line_limit(size_t limit) { line_limit_ = limit > 0 ? limit : 1; }

 private:
  TextSource(shell::AppState& app, std::string path);

  // Finds the text part of contents_; false after showing the message.
  bool SelectText();
  // Decides how the characters of plain text are read.
  void DetectEncoding();
  // Moves position_ past the line break at it, if any.
  void SkipLineBreak();

  shell::AppState& app_;
  std::string path_;
  std::string contents_;  // the whole file, expanded
  size_t begin_ = 0;      // the text part of contents_
  size_t end_ = 0;
  size_t position_ = 0;
  size_t line_limit_ = 1;
  long line_number_ = 0;
  int64_t size_ = 0;
  Kind kind_ = Kind::kPlain;
  Encoding encoding_ = Encoding::kSingleByte;
  bool opened_ = false;  // the opening was logged, so the closing is
};

// Makes the floors below read text files through TextSource
// (AppState::open_text_lines).
void InstallTextSource(shell::AppState& app);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_TEXT_SOURCE_H_
