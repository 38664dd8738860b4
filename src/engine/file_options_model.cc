/*
 * Holds the File Options dialog's values apart from the program's settings until OK. The
 * constructor copies them in, the setters change only the copies and report the change, and Apply
 * writes them back. RunFileOptionsDialog ties these together, so cancelling leaves the settings
 * untouched.
 */
#include "engine/file_options_model.h"

#include <string>
#include <utility>

#include "engine/database_state.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/checksum.h"
#include "shell/run_flags.h"
#include "shell/text.h"

namespace lexora::engine {
namespace {

constexpr std::string_view kEllipsis = "...";

std::string PredefinedCharacters() {
  std::string text;
  // The counter is an int because a char could not reach the limit of 256.
  for (int c = 32; c < 256; ++c) {
    char ch = static_cast<char>(c);
    if (shell::IsAlphaNumeric(ch)) text.push_back(ch);
  }
  text.push_back('_');
  return text;
}

// The checksum the open of an old database compares with; 0 for a list
// that cannot be read, as at start-up.
uint32_t StopwordListChecksum(shell::AppState& app, const std::string& path) {
  platform::FileInfo info = app.platform.files->Stat(path);
  std::string text;
  if (!info.exists || info.is_directory ||
      !platform::ReadWholeFile(*app.platform.files, path, &text)) {
    return 0;
  }
  return shell::Checksum32Text(text);
}

}  // namespace

// The name keeps its leading slash. With max_chars 20, "/data/shared/lists/stop.lst" has a
// 9-character name, leaving 20 - 3 - 9 = 8 for the head: "/data/sh.../stop.lst".
std::string ShortenPath(std::string_view path, size_t max_chars) {
  if (path.size() <= max_chars) return std::string(path);
  size_t slash = path.rfind('/');
  std::string_view name =
      slash == std::string_view::npos ? path : path.substr(slash);
  // Equality belongs here too, since no room would be left for any of the head.
  if (name.size() + kEllipsis.size() >= max_chars) {
    // Even the name is too long: its end is what tells files apart.
    size_t keep =
        max_chars > kEllipsis.size() ? max_chars - kEllipsis.size() : 0;
    return std::string(kEllipsis) +
           std::string(path.substr(path.size() - keep));
  }
  size_t head = max_chars - kEllipsis.size() - name.size();
  return std::string(path.substr(0, head)) + std::string(kEllipsis) +
         std::string(name);
}

FileOptionsDialog::FileOptionsDialog(const shell::AppState& app)
    : predefined_(PredefinedCharacters()),
      stopword_list_(app.word_lists.stopword_path),
      scan_deleted_space_(
          (app.settings.file_flags & kFileFlagScanDeletedSpace) != 0),
      local_definitions_(
          (app.settings.file_flags & kFileFlagLocalDefinitions) != 0),
      local_button_bar_((app.settings.file_flags & kFileFlagLocalButtonBar) !=
                        0),
      has_database_(app.active_database != nullptr),
      shared_((app.run_flags & shell::kRunShared) != 0) {
  // Going through the setter applies the same length cut as typing does.
  SetOptional(app.settings.extra_chars);
  if (has_database_) {
    recno_base_ = std::to_string(app.active_database->header.recno_base);
  }
}

void FileOptionsDialog::SetOptional(std::string_view text) {
  optional_ = std::string(text.substr(0, kMaxOptionalChars));
  NotifyChanged();
}

void FileOptionsDialog::ChooseStopwordList(std::string path) {
  stopword_list_ = std::move(path);
  NotifyChanged();
}

std::string FileOptionsDialog::ShownStopwordList() const {
  return ShortenPath(stopword_list_, kShownPathChars);
}

void FileOptionsDialog::SetScanDeletedSpace(bool checked) {
  // In shared mode the value read from the settings stays as it was, and FileFlags hands it back
  // unchanged.
  if (!scan_deleted_space_enabled()) return;
  scan_deleted_space_ = checked;
  NotifyChanged();
}

void FileOptionsDialog::SetLocalDefinitions(bool checked) {
  local_definitions_ = checked;
  NotifyChanged();
}

void FileOptionsDialog::SetLocalButtonBar(bool checked) {
  local_button_bar_ = checked;
  NotifyChanged();
}

void FileOptionsDialog::SetRecnoBase(std::string_view text) {
  // Without an active database the text stays empty, which ok_enabled accepts because it skips the
  // number check then.
  if (!recno_base_enabled()) return;
  recno_base_ = std::string(text);
  NotifyChanged();
}

bool FileOptionsDialog::ok_enabled() const {
  if (!recno_base_enabled()) return true;
  bool had_digits = false;
  // Only had_digits matters here: it tells a typed 0 from text without a number, which the
  // returned value alone might not.
  shell::ParseSigned(recno_base_, &had_digits);
  return had_digits;
}

uint32_t FileOptionsDialog::FileFlags() const {
  // Starting from 0 rather than the old setting is what drops kFileFlagNoCloseWarning on OK.
  uint32_t flags = 0;
  if (scan_deleted_space_) flags |= kFileFlagScanDeletedSpace;
  if (local_definitions_) flags |= kFileFlagLocalDefinitions;
  if (local_button_bar_) flags |= kFileFlagLocalButtonBar;
  return flags;
}

void FileOptionsDialog::Apply(shell::AppState& app) const {
  app.settings.extra_chars = optional_;
  app.settings.file_flags = FileFlags();
  // The file is read again only when the path differs. Path and checksum change together, because
  // opening an older database compares its header with this checksum.
  if (stopword_list_ != app.word_lists.stopword_path) {
    app.word_lists.stopword_path = stopword_list_;
    app.word_lists.stopword_checksum =
        StopwordListChecksum(app, stopword_list_);
  }
  // has_database_ dates from construction, so the pointer is checked again before it is used.
  if (recno_base_enabled() && app.active_database != nullptr) {
    app.active_database->header.recno_base = shell::ParseSigned(recno_base_);
  }
}

void RunFileOptionsDialog(shell::AppState& app) {
  if (app.platform.ui == nullptr) return;
  FileOptionsDialog dialog(app);
  // ok_enabled is asked again after the dialog ends, so a base without digits is never stored.
  if (app.platform.ui->RunDialog(dialog) && dialog.ok_enabled()) {
    dialog.Apply(app);
  }
}

}  // namespace lexora::engine
