#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/offset_entries.h"
#include "engine/offset_table.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/disk_full.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::engine {
namespace {

constexpr size_t kClearChunkBytes = 256;

std::unique_ptr<platform::File> OpenFile(shell::AppState& app,
                                         const std::string& path,
                                         platform::OpenMode mode) {
  if (app.platform.files == nullptr) return nullptr;
  return app.platform.files->Open(path, mode);
}

// Writes every block from offset 0. A block that does not fit is cut off
// the file again and the user is asked to make room; Cancel keeps the
// blocks written before it and gives up the rest.
void WriteBackBlocks(shell::AppState& app, OffsetTable& table) {
  std::array<uint8_t, kOffsetBlockBytes> bytes;
  for (size_t k = 0; k < table.blocks.size(); ++k) {
    EncodeOffsetBlock(table.blocks[k], bytes);
    // For block 2 this is byte 8192, so cutting the file there after a failed write leaves blocks
    // 0 and 1 whole before the same block is tried again.
    const uint64_t position = uint64_t{kOffsetBlockBytes} * k;
    int tries = 0;
    while (!table.file->WriteAt(position, bytes)) {
      shell::LogExtended(app, shell::kExtOffsetTableShortWrite);
      table.file->Truncate(position);
      if (!shell::RetryAfterDiskFull(app, &tries)) return;
    }
  }
}

}  // namespace

bool CreateOffsetTable(shell::AppState& app, OffsetTable& table,
                       const std::string& path, bool direct) {
  table.blocks.clear();
  table.in_use_below = 0;
  table.file = OpenFile(app, path, platform::OpenMode::kCreate);
  table.path = path;
  table.direct = direct;
  table.read_only = false;
  if (table.file == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {path});
    return false;
  }
  if (!direct) table.blocks.emplace_back().fill(0);
  return true;
}

bool OpenOffsetTable(shell::AppState& app, OffsetTable& table,
                     const std::string& path, bool direct, bool read_only) {
  table.blocks.clear();
  table.in_use_below = 0;
  table.file = OpenFile(
      app, path,
      read_only ? platform::OpenMode::kRead : platform::OpenMode::kReadWrite);
  table.path = path;
  table.direct = direct;
  table.read_only = read_only;
  if (table.file == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return false;
  }
  if (!direct) table.blocks = LoadOffsetBlocks(*table.file);
  return true;
}

void CloseOffsetTable(shell::AppState& app, OffsetTable& table) {
  if (table.file != nullptr && !table.direct && !table.read_only) {
    WriteBackBlocks(app, table);
  }
  table.blocks.clear();
  table.in_use_below = 0;
  table.file.reset();
}

bool ClearOffsetTable(OffsetTable& table, uint64_t byte_count) {
  if (table.file == nullptr) return false;
  const std::array<uint8_t, kClearChunkBytes> zeros{};
  for (uint64_t position = 0; position < byte_count;
       position += kClearChunkBytes) {
    size_t length = static_cast<size_t>(
        std::min<uint64_t>(kClearChunkBytes, byte_count - position));
    if (!table.file->WriteAt(position, std::span(zeros).first(length))) {
      return false;
    }
  }
  if (!table.direct) table.blocks = LoadOffsetBlocks(*table.file);
  table.in_use_below = 0;
  return true;
}

}  // namespace lexora::engine
