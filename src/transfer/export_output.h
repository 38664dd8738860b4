#ifndef LEXORA_TRANSFER_EXPORT_OUTPUT_H_
#define LEXORA_TRANSFER_EXPORT_OUTPUT_H_

#include <string>
#include <string_view>

#include "platform/output_file.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// How an output file that exists already is written.
enum class ExportOpen { kReplace, kAppend };

// Where an export's text goes: a file or, with no file named, the
// clipboard. The file is a platform::OutputFile: a replaced file is
// written under a temporary name beside it and takes its place only at
// Close, so a run that cannot write leaves the old file as it was;
// appending, a device, a FIFO and standard output ("-") are written where
// they are as the run goes.
class ExportOutput {
 public:
  ExportOutput() = default;
  ExportOutput(const ExportOutput&) = delete;
  ExportOutput& operator=(const ExportOutput&) = delete;

  // An empty path is the clipboard. Message 300 when the file cannot be
  // written. With `utf8`, a file gets the text converted from the
  // Windows character set to UTF-8.
  bool Open(shell::AppState& app, const std::string& path, ExportOpen mode,
            bool utf8);
  // A full disk asks whether to retry; any other failure shows message
  // 302 with the output's name.
  bool Write(shell::AppState& app, std::string_view text);
  // Puts the file in place, or the text on the clipboard (355 when it is
  // in use by another program). What was written stays.
  bool Close(shell::AppState& app);

  bool to_clipboard() const { return path_.empty(); }

 private:
  bool WriteAtEnd(shell::AppState& app, std::string_view bytes);

  std::string path_;
  platform::OutputFile file_;
  bool utf8_ = false;
  bool open_ = false;
  std::string clipboard_text_;
};

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_OUTPUT_H_
