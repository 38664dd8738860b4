#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/database_lifecycle.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"

namespace lexora::engine {
namespace {

constexpr size_t kCopyChunkBytes = 64 * 1024;

struct FilePart {
  std::string_view extension;
  bool required;
};

// The order of a copy puts the .tex file last, so that a copy that stops
// early leaves nothing at the target that looks like a database.
constexpr std::array<FilePart, 8> kCopyOrder = {{{"dir", true},
                                                 {"occ", true},
                                                 {"rot", true},
                                                 {"trm", true},
                                                 {"hit", false},
                                                 {"bar", false},
                                                 {"def", false},
                                                 {"tex", true}}};

// Renaming (and deleting) ends with the .tex file for the same reason.
constexpr std::array<FilePart, 7> kRenameOrder = {{{"dir", true},
                                                   {"occ", true},
                                                   {"rot", true},
                                                   {"trm", true},
                                                   {"hit", false},
                                                   {"net", false},
                                                   {"tex", true}}};

bool IsPlainFile(platform::Files& files, const std::string& path) {
  platform::FileInfo info = files.Stat(path);
  return info.exists && !info.is_directory;
}

// Copies one file through a fixed buffer, since a record file may be far
// larger than memory should hold. A target that was begun and could not be
// finished is removed: half a file is worse than none.
bool CopyOneFile(shell::AppState& app, const std::string& from,
                 const std::string& to) {
  platform::Files& files = *app.platform.files;
  auto source = IsPlainFile(files, from)
                    ? files.Open(from, platform::OpenMode::kRead)
                    : nullptr;
  if (source == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {from});
    return false;
  }
  auto target = files.Open(to, platform::OpenMode::kCreate);
  if (target == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {to});
    return false;
  }
  std::vector<uint8_t> buffer(kCopyChunkBytes);
  uint64_t offset = 0;
  for (;;) {
    int64_t got = source->ReadAt(offset, buffer);
    if (got < 0) {
      target.reset();
      files.Remove(to);
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgCannotRead, {from});
      return false;
    }
    if (got == 0) break;
    if (!target->WriteAt(offset,
                         std::span(buffer).first(static_cast<size_t>(got)))) {
      target.reset();
      files.Remove(to);
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgCannotWrite, {to});
      return false;
    }
    offset += static_cast<uint64_t>(got);
  }
  return true;
}

}  // namespace

std::string DatabaseFilePath(std::string_view path,
                             std::string_view extension) {
  return shell::ChangeExtension(path, extension);
}

bool DatabaseExists(shell::AppState& app, std::string_view path) {
  return IsPlainFile(*app.platform.files, DatabaseFilePath(path, "tex"));
}

void DeleteDatabaseFiles(shell::AppState& app, std::string_view path) {
  platform::Files& files = *app.platform.files;
  for (const FilePart& part : kRenameOrder) {
    std::string file = DatabaseFilePath(path, part.extension);
    if (!IsPlainFile(files, file)) continue;
    shell::LogEvent(app, shell::kLogDatabase, shell::kLineDeleting, {file});
    files.Remove(file);
  }
}

bool CopyDatabaseFiles(shell::AppState& app, std::string_view source,
                       std::string_view target) {
  platform::Files& files = *app.platform.files;
  for (const FilePart& part : kCopyOrder) {
    std::string from = DatabaseFilePath(source, part.extension);
    if (!part.required && !IsPlainFile(files, from)) continue;
    if (!CopyOneFile(app, from, DatabaseFilePath(target, part.extension))) {
      return false;
    }
  }
  return true;
}

bool RenameDatabaseFiles(shell::AppState& app, std::string_view from,
                         std::string_view to) {
  platform::Files& files = *app.platform.files;
  std::vector<std::string_view> renamed;
  bool ok = true;
  for (const FilePart& part : kRenameOrder) {
    std::string old_path = DatabaseFilePath(from, part.extension);
    if (!IsPlainFile(files, old_path)) {
      if (part.required) {
        ok = false;
        break;
      }
      continue;
    }
    // An optional file that is there but will not move fails the whole
    // rename as well: left behind, it would belong to no database.
    if (!files.Rename(old_path, DatabaseFilePath(to, part.extension))) {
      ok = false;
      break;
    }
    renamed.push_back(part.extension);
  }
  if (ok) return true;
  for (auto it = renamed.rbegin(); it != renamed.rend(); ++it) {
    files.Rename(DatabaseFilePath(to, *it), DatabaseFilePath(from, *it));
  }
  return false;
}

}  // namespace lexora::engine
