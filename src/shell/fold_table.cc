/*
 * Picks the table that folds bytes to codes below 128, and the Windows character set that goes
 * with it. SelectFoldTable drives the rest: the environment gives a DOS code page, which maps to a
 * Windows one, and either the settings or that page name a table file for LoadFoldTableFile to
 * check and copy. The choice is left in app, so the environment, settings and home directory must
 * be filled in before it runs.
 */
#include "shell/fold_table.h"

#include <memory>
#include <span>

#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/format.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/text.h"

namespace lexora::shell {
namespace {
constexpr uint16_t kBuiltInCodePage = 1252;

// Letters fold to lower case without accents, typographic marks to their
// plain forms; every other byte above 127 folds to 127, which is no word
// character.
constexpr FoldTable kBuiltIn = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,  // 0
    0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,  // 8
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,  // 16
    0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,  // 24
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,  // 32
    0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,  // 40
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,  // 48
    0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,  // 56
    0x40, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67,  // 64
    0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,  // 72
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77,  // 80
    0x78, 0x79, 0x7A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,  // 88
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67,  // 96
    0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,  // 104
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77,  // 112
    0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,  // 120
    0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F,  // 128
    0x7F, 0x25, 0x73, 0x3C, 0x6F, 0x7F, 0x7F, 0x7F,  // 136
    0x7F, 0x27, 0x27, 0x22, 0x22, 0x7F, 0x2D, 0x2D,  // 144
    0x7E, 0x7F, 0x73, 0x3E, 0x6F, 0x7F, 0x7F, 0x79,  // 152
    0x20, 0x21, 0x7F, 0x24, 0x24, 0x24, 0x7C, 0x7F,  // 160
    0x7F, 0x7F, 0x7F, 0x3C, 0x7F, 0x2D, 0x7F, 0x7F,  // 168
    0x7F, 0x2B, 0x7F, 0x7F, 0x27, 0x7F, 0x7F, 0x7F,  // 176
    0x7F, 0x7F, 0x7F, 0x3E, 0x7F, 0x7F, 0x7F, 0x3F,  // 184
    0x61, 0x61, 0x61, 0x61, 0x61, 0x61, 0x61, 0x63,  // 192
    0x65, 0x65, 0x65, 0x65, 0x69, 0x69, 0x69, 0x69,  // 200
    0x64, 0x6E, 0x6F, 0x6F, 0x6F, 0x6F, 0x6F, 0x7F,  // 208
    0x6F, 0x75, 0x75, 0x75, 0x75, 0x79, 0x74, 0x73,  // 216
    0x61, 0x61, 0x61, 0x61, 0x61, 0x61, 0x61, 0x63,  // 224
    0x65, 0x65, 0x65, 0x65, 0x69, 0x69, 0x69, 0x69,  // 232
    0x64, 0x6E, 0x6F, 0x6F, 0x6F, 0x6F, 0x6F, 0x2F,  // 240
    0x6F, 0x75, 0x75, 0x75, 0x75, 0x79, 0x74, 0x79,  // 248
};

bool IsValidTable(std::span<const uint8_t> table) {
  for (uint8_t entry : table) {
    if (entry >= 128) return false;
  }
  return true;
}

}  // namespace

const FoldTable& BuiltInFoldTable() { return kBuiltIn; }

// Only the first variable of this name counts, as the break ends the search even when its value is
// unusable. A value without digits, 0 or one above 65535 gives the default. Without the upper
// limit the cast would turn 70000 into page 4464.
uint16_t OemCodePage(const platform::Environment& env) {
  for (const auto& [name, value] : env.variables) {
    if (name != "LEXORA_OEM_CODEPAGE") continue;
    bool had_digits = false;
    uint32_t page = ParseNumber(value, &had_digits);
    if (had_digits && page > 0 && page <= 0xFFFF) {
      return static_cast<uint16_t>(page);
    }
    break;
  }
  return kDefaultOemCodePage;
}

uint16_t AnsiCodePage(uint16_t oem_code_page) {
  switch (oem_code_page) {
    case 852:
      return 1250;
    case 855:
    case 866:
      return 1251;
    case 857:
      return 1254;
    case 869:
      return 1253;
    default:
      return kBuiltInCodePage;
  }
}

std::string FoldTableFileName(uint16_t ansi_code_page) {
  return FormatText("qlex%u.bin", {static_cast<unsigned>(ansi_code_page)});
}

bool LoadFoldTableFile(AppState& app, const std::string& path,
                       FoldTable* table) {
  platform::Files& files = *app.platform.files;
  std::unique_ptr<platform::File> file;
  // A directory is not opened at all, so it ends in the same message as a file that cannot be
  // opened.
  if (!files.Stat(path).is_directory) {
    file = files.Open(path, platform::OpenMode::kRead);
  }
  if (file == nullptr) {
    ShowMessage(app, kFrameWindow, kBtnOk, kMsgCannotOpen, {path});
    return false;
  }
  // One byte more than a table, to see a file that is too long.
  std::array<uint8_t, 257> bytes{};
  size_t filled = 0;
  // A read may return fewer bytes than asked for, so each one continues where the last stopped. A
  // good file ends the loop with filled at 256; a longer one reaches 257 and fails the size test
  // below.
  while (filled < bytes.size()) {
    int64_t n = file->ReadAt(filled, std::span<uint8_t>(bytes).subspan(filled));
    if (n <= 0) break;
    filled += static_cast<size_t>(n);
  }
  // All entries must be below 128, not only those of bytes 128 to 255: the
  // folded value indexes a table of 128 codes.
  std::span<const uint8_t> entries(bytes.data(), table->size());
  if (filled != table->size() || !IsValidTable(entries)) {
    ShowMessage(app, kFrameWindow, kBtnOk, kMsgCannotRead, {path});
    return false;
  }
  // The caller's table is touched only here, after both tests. SelectFoldTable relies on this: it
  // passes app.fold_table itself and keeps the built-in table there on failure.
  std::copy(entries.begin(), entries.end(), table->begin());
  return true;
}

bool SelectFoldTable(AppState& app) {
  app.ansi_code_page = AnsiCodePage(OemCodePage(app.environment));
  // The built-in table and an empty path go in first, so the early returns below leave a table and
  // a path that agree.
  app.fold_table = kBuiltIn;
  app.fold_table_path.clear();
  std::string path;
  if (!app.settings.fold_table.empty()) {
    // The setting wins even when the character set is 1252. A relative path is taken from the
    // current directory, not the home directory.
    path = MakeAbsolute(app.settings.fold_table,
                        app.platform.files->CurrentDirectory());
  } else if (app.ansi_code_page != kBuiltInCodePage) {
    // The name is joined on as it is, so home_directory must already end with a separator.
    path = app.home_directory + FoldTableFileName(app.ansi_code_page);
  } else {
    return true;
  }
  if (!LoadFoldTableFile(app, path, &app.fold_table)) return false;
  app.fold_table_path = path;
  return true;
}

}  // namespace lexora::shell
