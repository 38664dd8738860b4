#include "transfer/text_source.h"

#include <algorithm>
#include <string_view>

#include "platform/byte_order.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "transfer/expansion.h"

namespace lexora::transfer {
namespace {

// The kind of a file is decided by its first block.
constexpr size_t kFirstBlock = 512;
constexpr size_t kReadChunk = 1 << 20;

// A document of the simple word processor: its text starts after a header of
// 128 bytes and runs to the position held at offset 14.
constexpr std::string_view kWriteSignatures[] = {
    std::string_view("\x31\xBE\x00\x00\x00\xAB\x00\x00", 8),
    std::string_view("\x32\xBE\x00\x00\x00\xAB\x00\x00", 8),
};
constexpr size_t kWriteTextStart = 128;
constexpr size_t kWriteTextEndOffset = 14;

// A document of the full word processor: identified by its first word, its
// text between the positions at offsets 24 and 28. A fast-saved document
// keeps its text in pieces, an encrypted one unreadable: neither is taken.
constexpr uint16_t kWordIdent = 0xA5DB;
constexpr size_t kWordMinimumBlock = 327;
constexpr size_t kWordFlagsOffset = 10;
constexpr uint16_t kWordFastSaved = 0x0004;
constexpr uint16_t kWordEncrypted = 0x0100;
constexpr size_t kWordTextStartOffset = 24;
constexpr size_t kWordTextEndOffset = 28;

const uint8_t* BytesAt(std::string_view bytes, size_t offset) {
  return reinterpret_cast<const uint8_t*>(bytes.data() + offset);
}

uint16_t Read16(std::string_view bytes, size_t offset) {
  return platform::Get16Le(BytesAt(bytes, offset));
}

uint32_t Read32(std::string_view bytes, size_t offset) {
  return platform::Get32Le(BytesAt(bytes, offset));
}

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n' || c == '\0' || c == '\x0B';
}

bool ShowFailure(shell::AppState& app, unsigned message,
                 const std::string& path) {
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, message, {path});
  return false;
}

}  // namespace

TextSource::TextSource(shell::AppState& app, std::string path)
    : app_(app),
      path_(std::move(path)),
      line_limit_(std::max<size_t>(1, app.settings.max_line)) {}

TextSource::~TextSource() {
  if (opened_) {
    shell::LogEvent(app_, shell::kLogInputFiles, shell::kLineFileClosed,
                    {path_});
  }
}

std::unique_ptr<TextSource> TextSource::Open(shell::AppState& app,
                                             const std::string& path) {
  platform::Files& files = *app.platform.files;
  // Opening a directory may succeed on this platform; it is still no file.
  if (files.Stat(path).is_directory) {
    ShowFailure(app, shell::kMsgCannotOpen, path);
    return nullptr;
  }
  std::unique_ptr<platform::File> file =
      files.Open(path, platform::OpenMode::kRead);
  if (file == nullptr) {
    ShowFailure(app, shell::kMsgCannotOpen, path);
    return nullptr;
  }
  int64_t stored_size = file->Size();
  if (stored_size < 0) {
    ShowFailure(app, shell::kMsgCannotRead, path);
    return nullptr;
  }
  if (stored_size > kMaxTextSourceSize) {
    ShowFailure(app, shell::kMsgTooBig, path);
    return nullptr;
  }

  std::unique_ptr<TextSource> source(new TextSource(app, path));
  std::string& contents = source->contents_;
  // The size is a hint: a file that shrinks meanwhile gives what it holds.
  contents.resize(static_cast<size_t>(stored_size));
  size_t filled = 0;
  while (filled < contents.size()) {
    size_t want = std::min(kReadChunk, contents.size() - filled);
    int64_t n = file->ReadAt(
        filled,
        std::span<uint8_t>(reinterpret_cast<uint8_t*>(contents.data()) + filled,
                           want));
    if (n < 0) {
      ShowFailure(app, shell::kMsgCannotRead, path);
      return nullptr;
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  contents.resize(filled);
  file.reset();
  if (!ExpandFileContents(&contents)) {
    ShowFailure(app, shell::kMsgCannotRead, path);
    return nullptr;
  }

  source->size_ = static_cast<int64_t>(contents.size());
  shell::LogEvent(app, shell::kLogInputFiles, shell::kLineFileOpened,
                  {path, static_cast<long>(source->size_)});
  source->opened_ = true;
  if (contents.empty()) shell::LogExtended(app, shell::kExtEmptyFile);
  if (!source->SelectText()) return nullptr;
  return source;
}

bool TextSource::SelectText() {
  std::string_view all(contents_);
  std::string_view block = all.substr(0, kFirstBlock);
  if (block.find('\0') == std::string_view::npos) {
    kind_ = Kind::kPlain;
    begin_ = 0;
    end_ = all.size();
    position_ = begin_;
    return true;
  }

  if (block.size() == kFirstBlock &&
      std::any_of(std::begin(kWriteSignatures), std::end(kWriteSignatures),
                  [&](std::string_view s) { return block.starts_with(s); })) {
    uint32_t text_end = Read32(block, kWriteTextEndOffset);
    if (text_end < kWriteTextStart || text_end > all.size()) {
      return ShowFailure(app_, shell::kMsgCannotRead, path_);
    }
    kind_ = Kind::kWrite;
    begin_ = kWriteTextStart;
    end_ = text_end;
    position_ = begin_;
    return true;
  }

  if (block.size() >= kWordMinimumBlock && Read16(block, 0) == kWordIdent &&
      (Read16(block, kWordFlagsOffset) & (kWordFastSaved | kWordEncrypted)) ==
          0) {
    uint32_t text_begin = Read32(block, kWordTextStartOffset);
    uint32_t text_end = Read32(block, kWordTextEndOffset);
    if (text_begin > text_end || text_end > all.size()) {
      return ShowFailure(app_, shell::kMsgCannotRead, path_);
    }
    kind_ = Kind::kWord;
    begin_ = text_begin;
    end_ = text_end;
    position_ = begin_;
    return true;
  }

  return ShowFailure(app_, shell::kMsgUnknownFormat, path_);
}

bool TextSource::ReadLine(std::string* line) {
  if (position_ >= end_) return false;
  size_t start = position_;
  size_t stop = std::min(end_, start + line_limit_);
  size_t i = start;
  while (i < stop && !IsLineBreak(contents_[i])) ++i;
  line->assign(contents_, start, i - start);
  // A line exactly as long as the limit still ends at its own break.
  if (i < end_ && IsLineBreak(contents_[i])) {
    char first = contents_[i++];
    if (i < end_) {
      char second = contents_[i];
      if ((first == '\r' && second == '\n') ||
          (first == '\n' && second == '\r')) {
        ++i;
      }
    }
  }
  position_ = i;
  ++line_number_;
  return true;
}

}  // namespace lexora::transfer
