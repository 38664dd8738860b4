// A stand-in for the text reader until its own code is on main: reads a
// real file, refuses directories (300) and files with a zero byte in their
// first 512 bytes (303), and splits lines as the reader does. Weak, so that
// the reader's own code takes its place once it is linked in.

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "shell/app_state.h"
#include "shell/messages.h"
#include "transfer/text_source.h"

namespace lexora::transfer {

__attribute__((weak))
TextSource::TextSource(shell::AppState& app, std::string path)
    : app_(app), path_(std::move(path)) {}

__attribute__((weak)) TextSource::~TextSource() {}

__attribute__((weak)) std::unique_ptr<TextSource> TextSource::Open(
    shell::AppState& app, const std::string& path) {
  struct stat info;
  std::ifstream in(path, std::ios::binary);
  if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode) || !in) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, 300, {path});
    return nullptr;
  }
  std::string text((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  if (text.substr(0, 512).find('\0') != std::string::npos) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, 303, {path});
    return nullptr;
  }
  std::unique_ptr<TextSource> source(new TextSource(app, path));
  source->size_ = static_cast<int64_t>(text.size());
  source->text_ = std::move(text);
  return source;
}

__attribute__((weak)) bool TextSource::ReadLine(std::string* line) {
  line->clear();
  if (position_ >= text_.size()) return false;
  while (position_ < text_.size()) {
    char c = text_[position_++];
    if (c == '\r' || c == '\n') {
      char pair = c == '\r' ? '\n' : '\r';
      if (position_ < text_.size() && text_[position_] == pair) ++position_;
      break;
    }
    if (c == '\0' || c == '\x0B') break;
    line->push_back(c);
  }
  ++line_number_;
  return true;
}

}  // namespace lexora::transfer
