/*
 * Shows a record file's header as editable text boxes and turns the edited texts back into header
 * bytes. One static table of offsets, sizes and kinds drives both directions: the constructor
 * encodes the header and renders each field as text, and Apply writes the changed, valid boxes
 * over a copy of those bytes. Box numbers, table rows and the two text vectors share one order, so
 * a row's position is also its box index. RunModifyTexHeader surrounds this with opening and
 * reading the file, running the dialog and writing the result.
 */
#include "engine/tex_header_model.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/password.h"
#include "platform/byte_order.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"

namespace lexora::engine {
namespace {

using Kind = TexHeaderModel::Kind;

// This offset also identifies the password row for IsPassword, so the table must use the same
// constant.
constexpr size_t kPasswordOffset = 34;

// text() returns a reference, so a box out of range needs a string that outlives the call.
const std::string kNoText;

bool IsPassword(const TexHeaderModel::Field& field) {
  return field.offset == kPasswordOffset;
}

// Sizes other than 1 and 2 read four bytes.
uint64_t ReadUnsigned(const uint8_t* at, size_t size) {
  switch (size) {
    case 1:
      return at[0];
    case 2:
      return platform::Get16Le(at);
    default:
      return platform::Get32Le(at);
  }
}

// Casting to the signed type of the same width before widening keeps the sign: bytes FF FF give
// -1, not 65535. A signed field must be two or four bytes wide.
int64_t ReadSigned(const uint8_t* at, size_t size) {
  if (size == 2) return static_cast<int16_t>(platform::Get16Le(at));
  return static_cast<int32_t>(platform::Get32Le(at));
}

// The casts keep the low bytes, so -1 in two bytes becomes FF FF. Nothing checks the range here;
// the caller passes a value ParseFieldNumber has accepted.
void WriteNumber(uint8_t* at, size_t size, int64_t value) {
  switch (size) {
    case 1:
      at[0] = static_cast<uint8_t>(value);
      break;
    case 2:
      platform::Put16Le(at, static_cast<uint16_t>(value));
      break;
    default:
      platform::Put32Le(at, static_cast<uint32_t>(value));
      break;
  }
}

// The decimal number of `text` when it lies in the field's range.
bool ParseFieldNumber(const TexHeaderModel::Field& field, std::string_view text,
                      int64_t* value) {
  text = shell::TrimWhiteSpace(text);
  if (text.empty()) return false;
  // The range check alone would let "-0" through for an unsigned field.
  if (text[0] == '-' && field.kind != Kind::kSigned) return false;
  if (text[0] == '+') return false;
  int64_t parsed = 0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Requiring the end of the text refuses "12a", and a number too large for 64 bits arrives here
  // as an error.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  int64_t low = 0;
  int64_t high = 0;
  if (field.kind == Kind::kSigned) {
    // Two bytes give 32767 here and -32768 for the lower bound.
    high = (int64_t{1} << (8 * field.size - 1)) - 1;
    low = -high - 1;
  } else {
    // Four bytes give 4294967295, which is why the limits and the parsed value are 64 bits wide.
    high = (int64_t{1} << (8 * field.size)) - 1;
  }
  if (parsed < low || parsed > high) return false;
  *value = parsed;
  return true;
}

// A text that fills its field has no 0 byte after it, so the field's size must also end the scan.
std::string StoredText(const uint8_t* at, size_t size) {
  size_t length = 0;
  while (length < size && at[length] != 0) ++length;
  return std::string(reinterpret_cast<const char*>(at), length);
}

}  // namespace

const std::vector<TexHeaderModel::Field>& TexHeaderModel::Fields() {
  // The rows cover the 64 bytes without gap or overlap: Password starts at 34 and takes 12, so
  // Stop CRC starts at 46. For a plain text, max_chars must not exceed size, since Apply copies up
  // to that many characters into the field.
  static const std::vector<Field> kFields = {
      {"App Name", 0, 6, Kind::kText, 6},
      {"Code Page", 6, 2, Kind::kUnsigned, 0},
      {"TEX Version", 8, 6, Kind::kText, 6},
      {"Field Bar Width", 14, 1, Kind::kUnsigned, 0},
      {"Flags", 15, 1, Kind::kUnsigned, 0},
      {"Normal Close", 16, 2, Kind::kUnsigned, 0},
      {"Extra Chars", 18, 8, Kind::kText, 8},
      {"Random", 26, 4, Kind::kUnsigned, 0},
      {"Recno Base", 30, 4, Kind::kSigned, 0},
      {"Password", kPasswordOffset, 12, Kind::kText, kMaxPasswordLength},
      {"Stop CRC", 46, 4, Kind::kUnsigned, 0},
      {"Child X", 50, 2, Kind::kSigned, 0},
      {"Child Y", 52, 2, Kind::kSigned, 0},
      {"Child Width", 54, 2, Kind::kSigned, 0},
      {"Child Height", 56, 2, Kind::kSigned, 0},
      {"Child State", 58, 2, Kind::kSigned, 0},
      {"Alt Stop CRC", 60, 4, Kind::kUnsigned, 0},
  };
  return kFields;
}

int TexHeaderModel::FindBox(std::string_view label) {
  for (int i = 0; i < BoxCount(); ++i) {
    if (label == Fields()[i].label) return i;
  }
  return -1;
}

TexHeaderModel::TexHeaderModel(const TexHeader& header)
    : original_(EncodeTexHeader(header)) {
  for (const Field& field : Fields()) {
    const uint8_t* at = &original_[field.offset];
    std::string text;
    // Tested before the kind, because the password's row is a kText too and would otherwise show
    // its scrambled bytes.
    if (IsPassword(field)) {
      text = HeaderPassword(header);
    } else if (field.kind == Kind::kText) {
      text = StoredText(at, field.size);
    } else if (field.kind == Kind::kSigned) {
      text = std::to_string(ReadSigned(at, field.size));
    } else {
      text = std::to_string(ReadUnsigned(at, field.size));
    }
    shown_.push_back(text);
  }
  // Both lists start equal; Apply later takes a difference between them as the sign of an edit.
  texts_ = shown_;
}

const std::string& TexHeaderModel::text(int box) const {
  if (box < 0 || box >= BoxCount()) return kNoText;
  return texts_[box];
}

// Takes any text, valid or not; Valid judges it later, so a half-typed number can stay in its box.
void TexHeaderModel::SetText(int box, std::string_view text) {
  if (box < 0 || box >= BoxCount()) return;
  texts_[box] = std::string(text);
  NotifyChanged();
}

bool TexHeaderModel::Valid(int box) const {
  if (box < 0 || box >= BoxCount()) return false;
  const Field& field = Fields()[box];
  const std::string& text = texts_[box];
  if (field.kind == Kind::kText) {
    return text.size() <= field.max_chars &&
           text.find('\0') == std::string::npos;
  }
  int64_t value = 0;
  return ParseFieldNumber(field, text, &value);
}

bool TexHeaderModel::Hidden(int box) {
  return box >= 0 && box < BoxCount() && IsPassword(Fields()[box]);
}

TexHeader TexHeaderModel::Apply() const {
  // Working on a copy leaves the model unchanged, and fields that are passed over keep their
  // bytes.
  TexHeaderBytes bytes = original_;
  std::string password;
  bool password_changed = false;
  for (int i = 0; i < BoxCount(); ++i) {
    // An invalid text is dropped without notice and its field keeps the old value.
    if (texts_[i] == shown_[i] || !Valid(i)) continue;
    const Field& field = Fields()[i];
    uint8_t* at = &bytes[field.offset];
    if (IsPassword(field)) {
      // Held back until the bytes are decoded, because SetHeaderPassword works on the TexHeader
      // and not on the raw bytes.
      password = texts_[i];
      password_changed = true;
    } else if (field.kind == Kind::kText) {
      // Clears the rest of a longer old text: "AB" in a field of six bytes leaves four 0 bytes
      // after it.
      std::memset(at, 0, field.size);
      std::memcpy(at, texts_[i].data(), texts_[i].size());
    } else {
      int64_t value = 0;
      // The result needs no check, since Valid has already parsed this same text.
      ParseFieldNumber(field, texts_[i], &value);
      WriteNumber(at, field.size, value);
    }
  }
  TexHeader header = DecodeTexHeader(bytes);
  if (password_changed) SetHeaderPassword(header, password);
  return header;
}

bool RunModifyTexHeader(shell::AppState& app, const std::string& path,
                        bool read_only) {
  if (app.platform.ui == nullptr || app.platform.files == nullptr) {
    return false;
  }
  std::unique_ptr<platform::File> file = app.platform.files->Open(
      path,
      read_only ? platform::OpenMode::kRead : platform::OpenMode::kReadWrite);
  if (file == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return false;
  }
  TexHeader header;
  if (!ReadTexHeader(app, *file, &header)) return false;
  TexHeaderModel dialog(header);
  // Escape takes the boxes into the header just as Enter does.
  app.platform.ui->RunDialog(dialog);
  if (read_only) return false;
  // The header is written even when no box was changed.
  header = dialog.Apply();
  if (!WriteTexHeader(app, *file, &header)) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotWrite, {path});
    return false;
  }
  return true;
}

}  // namespace lexora::engine
