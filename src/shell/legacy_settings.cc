/*
 * Reads an old binary settings file into a LegacyConversion: settings, field names and record type
 * lines. ReadLegacySettings opens the file and maps the outcome to a message, while ReadFile walks
 * through the contents: fixed header, optional extension, a block with the field count, the field
 * definitions, a skipped block and the record definitions text. Each position follows from lengths
 * read earlier, so the order of these steps is fixed.
 */
#include "shell/legacy_settings.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

#include "platform/byte_order.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/settings_file.h"
#include "shell/text.h"

namespace lexora::shell {

namespace {

constexpr size_t kFixedHeaderSize = 64;
constexpr size_t kBlockSize = 100;
constexpr size_t kFieldDefSize = 100;
constexpr size_t kFieldNameSize = 32;
// One less than the field, for the NUL. A field without a NUL reads as 32 characters and is
// refused by IsLegalName.
constexpr size_t kMaxNameLength = 31;

// Does no bounds check: the caller must know that offset + 2 lies within the bytes.
uint16_t Word(std::span<const uint8_t> bytes, size_t offset) {
  return platform::Get16Le(&bytes[offset]);
}

int16_t SignedWord(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<int16_t>(Word(bytes, offset));
}

uint32_t DoubleWord(std::span<const uint8_t> bytes, size_t offset) {
  return platform::Get32Le(&bytes[offset]);
}

// Text up to the first NUL within `size` bytes.
std::string CString(std::span<const uint8_t> bytes, size_t offset,
                    size_t size) {
  std::string text;
  for (size_t i = offset; i < offset + size && bytes[i] != 0; ++i) {
    text += static_cast<char>(bytes[i]);
  }
  return text;
}

bool HasMark(std::span<const uint8_t> bytes) {
  if (bytes.size() < 5 || bytes[4] != 0) return false;
  std::string_view mark(reinterpret_cast<const char*>(bytes.data()), 4);
  return EqualsNoCase(mark, "qlex");
}

// Reads exactly `length` bytes at `offset`, refusing lengths that reach
// past the end of the file before anything is allocated for them.
class ExactReader {
 public:
  ExactReader(platform::File& file, uint64_t size) : file_(file), size_(size) {}

  bool Read(uint64_t offset, size_t length, std::vector<uint8_t>* out) {
    // Subtracting instead of adding keeps the test from wrapping round. With a size of 300, 100
    // bytes at 264 are refused because only 36 remain.
    if (offset > size_ || length > size_ - offset) return false;
    out->assign(length, 0);
    if (length == 0) return true;
    int64_t n = file_.ReadAt(offset, std::span<uint8_t>(*out));
    // An error and a short read both differ from the wanted length, so both give false.
    return n == static_cast<int64_t>(length);
  }

 private:
  platform::File& file_;
  uint64_t size_;
};

bool IsLegalName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  if (name.front() != '_' && !IsAlpha(name.front())) return false;
  return std::all_of(name.begin(), name.end(), IsNameChar);
}

// Upper case at the start and after each underscore, as names read from
// files are kept.
std::string NormaliseName(std::string_view name) {
  std::string out(name);
  bool start = true;
  // Other letters keep their case: "home_phoNE" becomes "Home_PhoNE".
  for (char& c : out) {
    if (start) c = ToUpper(c);
    start = c == '_';
  }
  return out;
}

// Illegal names and repeats in any case are dropped silently; the first spelling and the file's
// order are kept.
void AddFieldName(std::string_view name, std::vector<std::string>* names) {
  if (!IsLegalName(name)) return;
  for (const std::string& known : *names) {
    if (EqualsNoCase(known, name)) return;
  }
  names->push_back(NormaliseName(name));
}

// The record definitions text holds lines separated by NUL, CR or LF; only
// lines that begin with a name are record type lines.
std::vector<std::string> RecordLines(std::span<const uint8_t> text) {
  std::vector<std::string> lines;
  std::string line;
  auto finish = [&] {
    std::string_view trimmed = TrimWhiteSpace(line);
    if (!trimmed.empty() &&
        (trimmed.front() == '_' || IsAlpha(trimmed.front()))) {
      lines.emplace_back(trimmed);
    }
    line.clear();
  };
  for (uint8_t b : text) {
    if (b == 0 || b == '\r' || b == '\n') {
      finish();
    } else {
      line += static_cast<char>(b);
    }
  }
  // The last line may have no terminator. An extra call does no harm, as empty lines are dropped,
  // including the one between CR and LF.
  finish();
  if (lines.empty()) lines.emplace_back("Default=Text");
  return lines;
}

// Needs the full 64 bytes. A zero separator or time-out stands for its default: ':', '-' or 2.
void ApplyHeader(std::span<const uint8_t> h, Settings* s) {
  s->view_flags = Word(h, 16);
  s->import_flags = Word(h, 18);
  s->name_format = SignedWord(h, 20);
  s->edit_find_flags = Word(h, 24);
  s->search_flags = Word(h, 26);
  s->record_char = h[28] == 0 ? ':' : static_cast<char>(h[28]);
  s->field_char = h[29] == 0 ? '-' : static_cast<char>(h[29]);
  s->export_flags = Word(h, 32);
  s->term_page_size = Word(h, 34);
  s->window_pos = MakeWindowPos(SignedWord(h, 36), SignedWord(h, 38),
                                SignedWord(h, 40), SignedWord(h, 42));
  s->hit_text_color = DoubleWord(h, 46);
  s->hit_back_color = DoubleWord(h, 50);
  uint16_t time_out = Word(h, 56);
  s->dde_time_out = time_out == 0 ? 2 : time_out;
}

// `h` is the whole header; fields beyond its length keep their values.
void ApplyExtendedHeader(std::span<const uint8_t> h, Settings* s) {
  // Each limit is the end of the field it guards. A header of 98 bytes gives the prefix, type and
  // port but leaves both flag words alone.
  if (h.size() >= 96) s->dial_prefix = CString(h, 64, 32);
  if (h.size() >= 97 && h[96] != 0) s->dial_type = static_cast<char>(h[96]);
  if (h.size() >= 98 && h[97] != 0) s->modem_port = static_cast<char>(h[97]);
  if (h.size() >= 100) s->dial_flags = Word(h, 98);
  if (h.size() >= 102) s->print_flags = Word(h, 100);
}

// kCorrupt means the mark is absent; kShort means that a size or read failed or the file ended too
// soon.
enum class Outcome { kOk, kCorrupt, kShort };

Outcome ReadFile(platform::File& file, LegacyConversion* out) {
  int64_t file_size = file.Size();
  if (file_size < 0) return Outcome::kShort;
  const auto size = static_cast<uint64_t>(file_size);

  std::vector<uint8_t> header(kFixedHeaderSize, 0);
  int64_t n = file.ReadAt(0, std::span<uint8_t>(header));
  if (n < 0) return Outcome::kShort;
  // Cut to the bytes really read, so that a short file is not judged by its zero filling. The mark
  // is tested before the length: a short file without it is kCorrupt, one with it kShort.
  header.resize(static_cast<size_t>(n));
  if (!HasMark(header)) return Outcome::kCorrupt;
  if (header.size() < kFixedHeaderSize) return Outcome::kShort;
  ApplyHeader(header, &out->settings);

  ExactReader reader(file, size);
  const uint16_t header_length = Word(header, 54);
  if (header_length > kFixedHeaderSize) {
    std::vector<uint8_t> rest;
    if (!reader.Read(kFixedHeaderSize, header_length - kFixedHeaderSize,
                     &rest)) {
      return Outcome::kShort;
    }
    // Joined to the first part so that the extended offsets still count from the start of the
    // file.
    header.insert(header.end(), rest.begin(), rest.end());
    ApplyExtendedHeader(header, &out->settings);
  }

  // A stored length below 64, even 0, counts as 64. With 102, the block starts at 102 and the
  // definitions at 202.
  uint64_t offset = std::max<uint64_t>(header_length, kFixedHeaderSize);
  std::vector<uint8_t> block;
  if (!reader.Read(offset, kBlockSize, &block)) return Outcome::kShort;
  offset += kBlockSize;
  // At most 65535, so the definitions take no more than 6,553,500 bytes and the product cannot
  // overflow.
  const size_t count = Word(block, 0);

  std::vector<uint8_t> defs;
  if (!reader.Read(offset, count * kFieldDefSize, &defs)) {
    return Outcome::kShort;
  }
  offset += count * kFieldDefSize;
  for (size_t i = 0; i < count; ++i) {
    AddFieldName(CString(defs, i * kFieldDefSize, kFieldNameSize),
                 &out->field_names);
  }
  // Added last, so it joins the list only when the file did not define it.
  AddFieldName("Text", &out->field_names);

  std::vector<uint8_t> length;
  if (!reader.Read(offset, 2, &length)) return Outcome::kShort;
  offset += 2 + Word(length, 0);  // a block the conversion does not need

  // This read also catches a skipped block whose length runs past the end of the file.
  if (!reader.Read(offset, 2, &length)) return Outcome::kShort;
  offset += 2;
  std::vector<uint8_t> text;
  if (!reader.Read(offset, Word(length, 0), &text)) return Outcome::kShort;
  out->record_lines = RecordLines(text);
  return Outcome::kOk;
}

}  // namespace

// Looks at the mark alone and shows no message, so a file accepted here can still fail in
// ReadLegacySettings.
bool IsLegacySettingsFile(platform::Files& files, const std::string& path) {
  std::unique_ptr<platform::File> file =
      files.Open(path, platform::OpenMode::kRead);
  if (file == nullptr) return false;
  uint8_t mark[5];
  return file->ReadAt(0, std::span<uint8_t>(mark, sizeof(mark))) == 5 &&
         HasMark(std::span<const uint8_t>(mark, sizeof(mark)));
}

bool ReadLegacySettings(AppState& app, const std::string& path,
                        LegacyConversion* out) {
  *out = LegacyConversion();
  // Starting from the current settings lets values that the file does not hold survive;
  // app.settings itself is not changed.
  out->settings = app.settings;
  std::unique_ptr<platform::File> file =
      app.platform.files->Open(path, platform::OpenMode::kRead);
  if (file == nullptr) {
    ShowMessage(app, kNoWindow, kBtnOk, kMsgMissingOrCorrupt, {path});
    return false;
  }
  Outcome outcome;
  // The lengths come from the file, so running out of memory is reported like other failures and
  // the partly filled result is discarded.
  try {
    outcome = ReadFile(*file, out);
  } catch (const std::bad_alloc&) {
    *out = LegacyConversion();
    ShowMessage(app, kNoWindow, kBtnOk, kMsgNotEnoughMemory);
    return false;
  }
  if (outcome == Outcome::kOk) return true;
  *out = LegacyConversion();
  ShowMessage(
      app, kNoWindow, kBtnOk,
      outcome == Outcome::kCorrupt ? kMsgMissingOrCorrupt : kMsgCannotRead,
      {path});
  return false;
}

}  // namespace lexora::shell
