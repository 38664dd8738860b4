#ifndef LEXORA_TESTS_ENGINE_OFFSET_TABLE_FIXTURE_H_
#define LEXORA_TESTS_ENGINE_OFFSET_TABLE_FIXTURE_H_

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/offset_table.h"
#include "gtest/gtest.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "shell/app_state.h"
#include "shell/log_window.h"
#include "shell/run_flags.h"

namespace lexora::engine {

inline void AppendEntry(uint32_t value, std::string* bytes) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes->push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}
// The byte form of `values`, four bytes each, least significant first.
inline std::string Entries(std::initializer_list<uint32_t> values) {
  std::string bytes;
  for (uint32_t value : values) AppendEntry(value, &bytes);
  return bytes;
}
// `count` entries numbered from `first`: entry i holds first + i.
inline std::string NumberedEntries(size_t count, uint32_t first = 64) {
  std::string bytes;
  for (size_t i = 0; i < count; ++i) {
    AppendEntry(first + static_cast<uint32_t>(i), &bytes);
  }
  return bytes;
}
// Entry i of a file's bytes; the test fails when the file is too short.
inline uint32_t EntryAt(const std::string& bytes, size_t i) {
  EXPECT_LE(4 * i + 4, bytes.size());
  if (4 * i + 4 > bytes.size()) return 0;
  uint32_t value = 0;
  for (int b = 3; b >= 0; --b) {
    value = value << 8 | static_cast<uint8_t>(bytes[4 * i + b]);
  }
  return value;
}

// Offset tables on real files in a fresh directory, through the headless
// platform; the log goes to the log window so that tests can read it.
class OffsetTableTest : public ::testing::Test {
 protected:
  OffsetTableTest() {
    app.platform = headless.platform();
    app.run_flags = shell::kRunLogWindow;
    app.log.window = std::make_unique<shell::LogWindowModel>();
  }

  std::string Path(const std::string& name = "db.rot") const {
    return dir.File(name);
  }

  void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::vector<unsigned> MessageIds() const { return headless.ui.message_ids(); }
  bool LoggedExtended(const std::string& code) const {
    return app.log.window->text().find("Extended Message " + code + ".") !=
           std::string::npos;
  }

  platform::TempDir dir;
  platform::HeadlessPlatform headless;
  shell::AppState app;
};

}  // namespace lexora::engine

#endif  // LEXORA_TESTS_ENGINE_OFFSET_TABLE_FIXTURE_H_
