// Record files of random bytes, and good ones cut at every length: every
// operation answers with a message or a failure, never a crash, and nothing
// is written into the file header.

#include <random>
#include <string>
#include <vector>

#include "engine/deleted_space_scan.h"
#include "engine/read_record_block.h"
#include "engine/record_file.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

class DamagedFileTest : public EngineTest {
 protected:
  // Replaces db.tex by `contents` and opens it as a database whose offset
  // table holds `offsets`.
  void OpenWith(const std::string& contents,
                const std::vector<uint32_t>& offsets) {
    db_.tex_file.reset();
    ASSERT_TRUE(platform::WriteWholeFile(files(), db_.path, contents));
    db_.tex_file = files().Open(db_.path, platform::OpenMode::kReadWrite);
    ASSERT_NE(db_.tex_file, nullptr);
    if (!ReadTexHeader(app_, *db_.tex_file, &db_.header)) {
      db_.header = NewHeader();
    }
    db_.offsets.blocks.assign(1, OffsetBlock{});
    for (size_t i = 0; i < offsets.size(); ++i) {
      db_.offsets.blocks[0][i] = offsets[i];
    }
    db_.free_space.emplace();
  }

  // Runs every operation on every record, each on whatever the last left.
  void Exercise(int records) {
    std::string text;
    FileDataStart(app_, *db_.tex_file);
    ReadStopwordBlock(app_, *db_.tex_file, db_.header, &text);
    ScanDeletedSpace(app_, db_);
    for (int64_t at = NextValidBlock(*db_.tex_file, 0); at >= 0;
         at = NextValidBlock(*db_.tex_file, static_cast<uint64_t>(at) + 1)) {
      ReadRecordBlock(app_, *db_.tex_file, at, false);
      ReadRecordBlock(app_, *db_.tex_file, at, true);
      IsTornTail(*db_.tex_file, static_cast<uint64_t>(at));
    }
    for (int64_t size = FileSize(), at = size - 9; at <= size; ++at) {
      if (at >= 0) IsTornTail(*db_.tex_file, static_cast<uint64_t>(at));
    }
    for (int n = 0; n < records; ++n) LoadRecord(app_, db_, n);
    for (int n = 0; n < records; n += 2) {
      PrepareImage(20 + 37 * n, static_cast<uint8_t>(n));
      RewriteRecord(app_, db_, n);
    }
    for (int n = 1; n < records; n += 2) DeleteRecord(app_, db_, n);
    for (int i = 0; i < 4; ++i) UndeleteRecord(app_, db_, i);
    PrepareImage(50, 0x55);
    StoreNewRecord(app_, db_);
  }
};

TEST_F(DamagedFileTest, RandomBytes) {
  std::mt19937 random(1994);
  for (int round = 0; round < 300; ++round) {
    std::string contents(random() % 6000, '\0');
    for (char& c : contents) c = static_cast<char>(random());
    // Half of them get a good header, so that the blocks are looked at.
    if (round % 2 == 0 && contents.size() >= 64) {
      TexHeader header = NewHeader();
      header.stop_crc = random() % 3 == 0 ? random() : random() % 100;
      header.alt_stop_crc = TexHeaderChecksum(header);
      TexHeaderBytes bytes = EncodeTexHeader(header);
      contents.replace(0, 64, reinterpret_cast<char*>(bytes.data()), 64);
    }
    // Plausible block headers at some places, lengths of any kind.
    std::vector<uint32_t> offsets;
    for (int i = 0; i < 12 && contents.size() > 72; ++i) {
      uint32_t at = 64 + random() % (contents.size() - 72);
      uint32_t length = random() % 4 == 0 ? random() : 9 + random() % 400;
      std::vector<uint8_t> h = HeaderBytes(at, length, 1 + random() % 161);
      contents.replace(at, 8, reinterpret_cast<char*>(h.data()), 8);
      offsets.push_back(i % 3 == 2 ? static_cast<uint32_t>(random()) : at);
    }
    OpenWith(contents, offsets);
    Exercise(static_cast<int>(offsets.size()));
    ASSERT_EQ(FileBytes().substr(0, 64),
              contents.substr(0, std::min<size_t>(64, contents.size())))
        << "round " << round;
  }
}

TEST_F(DamagedFileTest, CutAtEveryLength) {
  CreateDatabase();
  std::vector<uint32_t> offsets;
  for (int i = 0; i < 6; ++i) {
    PrepareImage(30 + 20 * i, static_cast<uint8_t>(i));
    offsets.push_back(static_cast<uint32_t>(StoreNewRecord(app_, db_)));
  }
  Poke(offsets[2] + 5, {0x80});  // a deleted block among them
  const std::string good = FileBytes();
  for (size_t length = 0; length <= good.size(); ++length) {
    const std::string cut = good.substr(0, length);
    OpenWith(cut, offsets);
    for (int n = 0; n < 6; ++n) {
      const bool whole = offsets[n] + 30 + 20 * n <= length;
      EXPECT_EQ(LoadRecord(app_, db_, n), whole) << length << " " << n;
      // The block the cut falls in is the file's torn tail.
      EXPECT_EQ(IsTornTail(*db_.tex_file, offsets[n]),
                !whole && offsets[n] < length)
          << length << " " << n;
    }
    ScanDeletedSpace(app_, db_);
    EXPECT_LE(CountFreeBlocks(*db_.free_space), 1) << length;
    Exercise(6);
    ASSERT_EQ(FileBytes().substr(0, 64), cut.substr(0, 64)) << length;
  }
}

}  // namespace
}  // namespace lexora::engine
