// A stand-in for the text reader until its own code is on main: reads a
// real file, refuses directories (300) and files with a zero byte in their
// first 512 bytes (303), and splits lines as the reader does. Weak, so that
// the reader's own code takes its place once it is linked in; it keeps its
// state beside the reader so that it depends on nothing private but the
// constructor.

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>

#include "shell/app_state.h"
#include "shell/messages.h"
#include "transfer/text_source.h"

namespace lexora::transfer {

namespace {

struct FakeText {
  std::string text;
  size_t position = 0;
};

std::map<const TextSource*, FakeText>& Texts() {
  static std::map<const TextSource*, FakeText> texts;
  return texts;
}

}  // namespace

__attribute__((weak))
TextSource::TextSource(shell::AppState& app, std::string path)
    : app_(app), path_(std::move(path)) {
  Texts()[this];
}

__attribute__((weak)) TextSource::~TextSource() { Texts().erase(this); }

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
  Texts()[source.get()].text = std::move(text);
  return source;
}

__attribute__((weak)) bool TextSource::ReadLine(std::string* line) {
  FakeText& fake = Texts()[this];
  const std::string& text = fake.text;
  size_t& position = fake.position;
  line->clear();
  if (position >= text.size()) return false;
  while (position < text.size()) {
    char c = text[position++];
    if (c == '\r' || c == '\n') {
      char pair = c == '\r' ? '\n' : '\r';
      if (position < text.size() && text[position] == pair) ++position;
      break;
    }
    if (c == '\0' || c == '\x0B') break;
    line->push_back(c);
  }
  return true;
}

}  // namespace lexora::transfer
