/*
 * Saves the record in the shared buffer as a template file, loads it back, and checks that a
 * damaged, missing or unwritable file does no harm. A template is a 64-byte file header followed
 * by one record block, so it can be checked like a small database. Loading replaces the record
 * buffer, and a failed load clears the current record's flags.
 */
#include "engine/record_template.h"

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

using Messages = std::vector<unsigned>;

class TemplateTest : public EngineTest {
 protected:
  void SetUp() override {
    CreateDatabase();
    path_ = dir_.File("form.tem");
  }
  std::string TemplateBytes() {
    std::string bytes;
    platform::ReadWholeFile(files(), path_, &bytes);
    return bytes;
  }
  std::string path_;
};

TEST_F(TemplateTest, RoundTrip) {
  db_.header.stop_crc = 40;  // the template's block is at 64 all the same
  PrepareImage(300, 0x7E, 5);
  ASSERT_TRUE(SaveTemplate(app_, db_, path_));
  std::string bytes = TemplateBytes();
  // 64 header bytes and the 300-byte block.
  ASSERT_EQ(bytes.size(), 364u);
  TexHeaderBytes header{};
  std::memcpy(header.data(), bytes.data(), 64);
  EXPECT_EQ(DecodeTexHeader(header).alt_stop_crc,
            TexHeaderChecksum(db_.header));

  // Overwrites the buffer, so that the values checked below can only come from the file.
  PrepareImage(20, 0);
  ASSERT_TRUE(LoadTemplate(app_, db_, path_));
  BlockHeader h = DecodeBlockHeader(app_.record_buffer.data());
  EXPECT_EQ(h.offset_check, 64);
  EXPECT_EQ(h.length_field, 300u);
  EXPECT_EQ(h.entry_count, 5);
  EXPECT_EQ(app_.record_buffer.data()[299], 0x7E);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(TemplateTest, DamagedOrMissingTemplatesAreNotLoaded) {
  PrepareImage(300, 0x7E, 5);
  ASSERT_TRUE(SaveTemplate(app_, db_, path_));
  const std::string good = TemplateBytes();
  std::string bad_header = good;
  bad_header[20] ^= 1;
  std::string bad_block = good;
  bad_block[64] ^= 1;
  // The cuts fall one byte before the end of the block, inside the block header and inside the
  // file header. The flipped bits damage the file header and the block's check word, which turns
  // from 64 into 65.
  for (const std::string& contents :
       {good.substr(0, 363), good.substr(0, 70), good.substr(0, 30),
        std::string(), bad_header, bad_block}) {
    ASSERT_TRUE(platform::WriteWholeFile(files(), path_, contents));
    // Set anew each round to show that the failed load clears it.
    db_.record_flags = kRecordModified;
    EXPECT_FALSE(LoadTemplate(app_, db_, path_)) << contents.size();
    EXPECT_EQ(TakeMessages(), Messages{309});
    EXPECT_EQ(db_.record_flags, 0);
  }
  EXPECT_FALSE(LoadTemplate(app_, db_, dir_.File("none.tem")));
  EXPECT_EQ(TakeMessages(), Messages{309});
  EXPECT_EQ(platform_.ui.message_boxes().back().text,
            "'" + dir_.File("none.tem") +
                "' cannot be loaded because it is either missing or corrupt: "
                "No such file or directory.");
}

// A template that cannot be written leaves the one saved before whole.
TEST_F(TemplateTest, CreateAndWriteFailures) {
  PrepareImage(300, 0x7E, 5);
  EXPECT_FALSE(SaveTemplate(app_, db_, dir_.File("no/such/dir.tem")));
  EXPECT_EQ(TakeMessages(), Messages{328});
  ASSERT_TRUE(SaveTemplate(app_, db_, path_));
  std::string saved;
  ASSERT_TRUE(platform::ReadWholeFile(files(), path_, &saved));
  PrepareImage(600, 0x41, 6);
  // The new template needs 664 bytes. With 100 free the file header would fit but not the block;
  // with 10, not even the header. Either way the saved file must stay untouched until the new one
  // is complete.
  platform_.files.set_free_space(100);
  EXPECT_FALSE(SaveTemplate(app_, db_, path_));
  EXPECT_EQ(TakeMessages(), Messages{357});
  platform_.files.set_free_space(10);
  EXPECT_FALSE(SaveTemplate(app_, db_, path_));
  EXPECT_EQ(TakeMessages(), Messages{357});
  platform_.files.clear_disk_full();
  std::string after;
  ASSERT_TRUE(platform::ReadWholeFile(files(), path_, &after));
  EXPECT_EQ(after, saved);
}

}  // namespace
}  // namespace lexora::engine
