#include "transfer/text_source.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/charset_1252.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "transfer/document_text.h"
#include "transfer/expansion.h"
#include "transfer/utf8_source.h"
#include "transfer/word_document.h"
#include "transfer/write_document.h"

namespace lexora::transfer {
namespace {

constexpr size_t kReadChunk = 1 << 20;

// The character set that UTF-8 sources are converted to.
constexpr uint16_t kConvertedCodePage = 1252;

constexpr bool IsLineBreak(char c) {
  return c == '\r' || c == '\n' || c == '\0' || c == '\x0B';
}

// The bytes that end a run of ASCII text within a line: the line breaks and
// every byte beyond ASCII.
constexpr std::array<bool, 256> kEndsAsciiRun = [] {
  std::array<bool, 256> ends{};
  for (int b = 0; b < 256; ++b) {
    ends[b] = b >= 0x80 || IsLineBreak(static_cast<char>(b));
  }
  return ends;
}();

// Whether any of the eight bytes of `word` may end an ASCII run: one beyond
// ASCII, or one below 0x0E, where the line breaks lie. With every byte
// below 0x80, one below 0x0E is one that borrows when 0x0E is taken from
// each byte.
bool MayEndAsciiRun(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  constexpr uint64_t kHighBits = kOnes * 0x80;
  if ((word & kHighBits) != 0) return true;
  return ((word - kOnes * 0x0E) & ~word & kHighBits) != 0;
}

bool ShowFailure(shell::AppState& app, unsigned message,
                 const std::string& path) {
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk, message, {path});
  return false;
}

}  // namespace

// A limit of 0 would let ReadLine succeed without moving past ordinary text, so a reading loop
// would never end.
TextSource::TextSource(shell::AppState& app, std::string path)
    : app_(app),
      path_(std::move(path)),
      line_limit_(std::max<size_t>(1, app.settings.max_line)) {}

TextSource::~TextSource() {
  // Pairs with the opened line in the log: a source dropped before that line was written logs no
  // closing either.
  if (opened_) {
    shell::LogEvent(app_, shell::kLogInputFiles, shell::kLineFileClosed,
                    {path_});
  }
}

std::unique_ptr<TextSource> TextSource::Open(shell::AppState& app,
                                             const std::string& path,
                                             Characters characters) {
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
  // A read may give fewer bytes than asked, so each one continues from what has arrived.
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
  // Without this cut, the zero bytes left by the first resize would count as line breaks or make
  // the file look like a document.
  contents.resize(filled);
  file.reset();
  switch (ExpandContents(&contents, static_cast<size_t>(kMaxTextSourceSize))) {
    case Expansion::kAsStored:
    case Expansion::kExpanded:
      break;
    case Expansion::kDamaged:
      ShowFailure(app, shell::kMsgCannotRead, path);
      return nullptr;
    case Expansion::kTooBig:
      ShowFailure(app, shell::kMsgTooBig, path);
      return nullptr;
  }

  source->size_ = static_cast<int64_t>(contents.size());
  shell::LogEvent(app, shell::kLogInputFiles, shell::kLineFileOpened,
                  {path, static_cast<long>(source->size_)});
  source->opened_ = true;
  if (contents.empty()) shell::LogExtended(app, shell::kExtEmptyFile);
  if (!source->SelectText()) return nullptr;
  // Must follow SelectText, which would set begin_ back and bring a skipped byte order mark into
  // the first line.
  if (source->kind_ == Kind::kPlain && characters == Characters::kDetectUtf8) {
    source->DetectEncoding();
  }
  return source;
}

bool TextSource::SelectText() {
  std::string_view all(contents_);
  DocumentText text{0, all.size()};
  // Only the first block decides: a zero byte further on leaves the file plain and simply ends a
  // line.
  if (all.substr(0, kFirstBlockSize).find('\0') == std::string_view::npos) {
    kind_ = Kind::kPlain;
  } else {
    DocumentCheck check = FindWriteText(all, &text);
    kind_ = Kind::kWrite;
    // Only a file of another kind is tried as Word; a damaged Write document is reported as
    // unreadable.
    if (check == DocumentCheck::kOtherKind) {
      check = FindWordText(all, &text);
      kind_ = Kind::kWord;
    }
    if (check == DocumentCheck::kOtherKind) {
      return ShowFailure(app_, shell::kMsgUnknownFormat, path_);
    }
    if (check == DocumentCheck::kDamaged) {
      return ShowFailure(app_, shell::kMsgCannotRead, path_);
    }
  }
  begin_ = text.begin;
  end_ = text.end;
  position_ = begin_;
  return true;
}

void TextSource::DetectEncoding() {
  std::string_view text(contents_);
  bool marked = text.starts_with(kUtf8ByteOrderMark);
  // Pure ASCII without a mark reads the same either way and keeps the default encoding.
  if (!marked && !IsUtf8WithNonAscii(text)) return;
  if (marked) position_ = begin_ += kUtf8ByteOrderMark.size();
  encoding_ = app_.ansi_code_page == kConvertedCodePage
                  ? Encoding::kUtf8
                  : Encoding::kUtf8Unconverted;
}

void TextSource::SkipLineBreak() {
  if (position_ >= end_ || !IsLineBreak(contents_[position_])) return;
  char first = contents_[position_++];
  if (position_ < end_) {
    char second = contents_[position_];
    // Only unlike pairs join: "a", LF, CR, LF, "b" reads as "a", an empty line and "b".
    if ((first == '\r' && second == '\n') ||
        (first == '\n' && second == '\r')) {
      ++position_;
    }
  }
}

bool TextSource::ReadLine(std::string* line) {
  if (position_ >= end_) return false;
  size_t start = position_;
  size_t i = start;
  if (encoding_ == Encoding::kUtf8) {
    // The limit counts characters as converted, one byte each; a line is
    // never cut inside a character.
    std::string_view text(contents_.data(), end_);
    // Most text is ASCII, a character a byte: a run of it is passed over
    // eight bytes at a time, then a byte at a time, before characters are
    // counted one by one.
    const size_t ascii_stop = std::min(end_, start + line_limit_);
    while (ascii_stop - i >= sizeof(uint64_t)) {
      uint64_t word;
      std::memcpy(&word, text.data() + i, sizeof(word));
      if (MayEndAsciiRun(word)) break;
      i += sizeof(word);
    }
    while (i < ascii_stop && !kEndsAsciiRun[static_cast<uint8_t>(text[i])]) {
      ++i;
    }
    size_t characters = i - start;
    bool ascii = true;
    while (i < end_ && characters < line_limit_ && !IsLineBreak(text[i])) {
      if (static_cast<uint8_t>(text[i]) < 0x80) {
        ++i;
      } else {
        ascii = false;
        i += Utf8PieceLength(text, i);
      }
      ++characters;
    }
    // Most lines are ASCII, the same bytes in both character sets.
    if (ascii) {
      line->assign(text.substr(start, i - start));
    } else {
      *line = platform::Utf8ToWindows1252(text.substr(start, i - start));
    }
  } else {
    size_t stop = std::min(end_, start + line_limit_);
    while (i < stop && !IsLineBreak(contents_[i])) ++i;
    line->assign(contents_, start, i - start);
  }
  // A line exactly as long as the limit still ends at its own break.
  position_ = i;
  SkipLineBreak();
  ++line_number_;
  return true;
}

void InstallTextSource(shell::AppState& app) {
  app.open_text_lines =
      [](shell::AppState& app,
         const std::string& path) -> std::unique_ptr<shell::TextLines> {
    return TextSource::Open(app, path);
  };
}

}  // namespace lexora::transfer
