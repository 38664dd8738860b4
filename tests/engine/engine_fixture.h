#ifndef LEXORA_TESTS_ENGINE_ENGINE_FIXTURE_H_
#define LEXORA_TESTS_ENGINE_ENGINE_FIXTURE_H_

// A database on real files in a temporary directory, on the headless
// platform, with the log going to the log window where tests read it.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_block.h"
#include "engine/record_file.h"
#include "engine/tex_header.h"
#include "gtest/gtest.h"
#include "platform/byte_order.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "records/stored_field.h"
#include "shell/app_state.h"
#include "shell/log_window.h"
#include "shell/run_flags.h"
#include "transfer/text_source.h"

namespace lexora::engine {

// A header as a new database gets it.
inline TexHeader NewHeader() {
  TexHeader header;
  std::memcpy(header.app_name.data(), "qLex", 4);
  header.code_page = 1252;
  std::memcpy(header.tex_version.data(), "Jly94", 5);
  header.field_bar_width = 85;
  header.random = 0x12345678;
  header.child_x = header.child_y = kChildDefault;
  header.child_width = header.child_height = kChildDefault;
  return header;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    app_.platform = platform_.platform();
    app_.run_flags |= shell::kRunLogWindow;
    app_.log.window = std::make_unique<shell::LogWindowModel>();
    app_.messages.reply_value = shell::kBtnOk;
    db_.path = dir_.File("db.tex");
    // These tests store images of any content, not record bodies, so no
    // body decoder is installed. A stored field is read wherever a body
    // is, as the undelete list reads deleted records' first fields.
    app_.read_stored_field_at = &records::ReadStoredFieldAt;
    // Text files are read through the reader that start-up installs.
    transfer::InstallTextSource(app_);
  }

  platform::Files& files() { return platform_.files; }

  // Creates db.tex with a new header and opens it for writing, with an
  // empty offset table in memory and, when asked, a free-space table.
  void CreateDatabase(bool free_space = true) {
    db_.header = NewHeader();
    db_.version = HeaderVersion(db_.header);
    db_.tex_file = files().Open(db_.path, platform::OpenMode::kCreate);
    ASSERT_NE(db_.tex_file, nullptr);
    ASSERT_TRUE(WriteTexHeader(app_, *db_.tex_file, &db_.header));
    db_.offsets.blocks.assign(1, OffsetBlock{});
    if (free_space) db_.free_space.emplace();
  }

  // Leaves a block image of `size` bytes in the record buffer, its body
  // filled with `fill`.
  void PrepareImage(uint32_t size, uint8_t fill, uint16_t entries = 2) {
    ASSERT_TRUE(app_.record_buffer.ReserveForBlock(app_, size));
    uint8_t* image = app_.record_buffer.data();
    std::memset(image, fill, size);
    platform::Put16Le(image, 0xDEAD);
    platform::Put32Le(image + 2, size);
    platform::Put16Le(image + 6, entries);
  }

  // Stores a new record of `size` bytes and gives it a number; -1 when
  // the store failed.
  int64_t AddRecord(uint32_t size, uint8_t fill) {
    PrepareImage(size, fill);
    int64_t offset = StoreNewRecord(app_, db_);
    if (offset < 0) return -1;
    return AssignRecordNumber(db_.offsets, static_cast<uint32_t>(offset));
  }
  int64_t OffsetOf(int64_t number) { return RecordOffset(db_.offsets, number); }

  // Writes raw bytes into db.tex at `offset`.
  void Poke(uint64_t offset, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(db_.tex_file->WriteAt(offset, bytes));
  }
  // A block header's 8 bytes.
  static std::vector<uint8_t> HeaderBytes(uint64_t offset, uint32_t length,
                                          uint16_t entries = 2) {
    std::vector<uint8_t> bytes(8);
    BlockHeader header{static_cast<uint16_t>(offset & 0xFFFF), length, entries};
    EncodeBlockHeader(header, bytes.data());
    return bytes;
  }

  std::string FileBytes() {
    std::string bytes;
    platform::ReadWholeFile(platform_.posix_files, db_.path, &bytes);
    return bytes;
  }
  int64_t FileSize() { return db_.tex_file->Size(); }

  BlockHeader HeaderAt(int64_t offset) {
    std::string bytes = FileBytes();
    BlockHeaderBytes raw{};
    if (offset >= 0 && bytes.size() >= static_cast<size_t>(offset) + 8) {
      std::memcpy(raw.data(), bytes.data() + offset, 8);
    }
    return DecodeBlockHeader(raw.data());
  }

  // The numbers of the boxes shown since the last call.
  std::vector<unsigned> TakeMessages() {
    auto* ui = static_cast<platform::HeadlessUi*>(app_.platform.ui);
    std::vector<unsigned> ids = ui->message_ids(messages_taken_);
    messages_taken_ += ids.size();
    return ids;
  }
  // Whether extended message `code` was logged since ForgetLog.
  bool Logged(unsigned code) {
    char line[32];
    std::snprintf(line, sizeof line, "Extended Message %04u.", code);
    return app_.log.window->text().find(line, log_taken_) != std::string::npos;
  }
  void ForgetLog() { log_taken_ = app_.log.window->text().size(); }

  platform::TempDir dir_;
  platform::HeadlessPlatform platform_;
  shell::AppState app_;
  DatabaseState db_;

 private:
  size_t messages_taken_ = 0;
  size_t log_taken_ = 0;
};

}  // namespace lexora::engine

#endif  // LEXORA_TESTS_ENGINE_ENGINE_FIXTURE_H_
