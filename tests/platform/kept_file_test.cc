#include "platform/kept_file.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/headless/fault_injecting_files.h"
#include "platform/posix/posix_files.h"
#include "platform/temp_dir.h"

namespace lexora::platform {
namespace {

constexpr size_t kChunk = KeptFile::kChunkBytes;

// The calls that reached a file.
struct Counts {
  int reads = 0;
  int writes = 0;
  int sizes = 0;
};

// Forwards to a real file and counts the calls that reach it.
class CountingFile : public File {
 public:
  CountingFile(std::unique_ptr<File> inner, Counts& counts)
      : inner_(std::move(inner)), counts_(counts) {}

  int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override {
    ++counts_.reads;
    return inner_->ReadAt(offset, data);
  }
  bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override {
    ++counts_.writes;
    return inner_->WriteAt(offset, data);
  }
  int64_t Size() override {
    ++counts_.sizes;
    return inner_->Size();
  }
  bool Truncate(uint64_t length) override { return inner_->Truncate(length); }
  bool Commit() override { return inner_->Commit(); }
  bool Lock(uint64_t offset, uint64_t length, bool exclusive) override {
    return inner_->Lock(offset, length, exclusive);
  }
  bool Unlock(uint64_t offset, uint64_t length) override {
    return inner_->Unlock(offset, length);
  }
  FileError error() const override { return inner_->error(); }
  const std::string& path() const override { return inner_->path(); }

 private:
  std::unique_ptr<File> inner_;
  Counts& counts_;
};

std::vector<uint8_t> Read(File& file, uint64_t offset, size_t count) {
  std::vector<uint8_t> bytes(count);
  int64_t got = file.ReadAt(offset, bytes);
  bytes.resize(got < 0 ? 0 : static_cast<size_t>(got));
  return bytes;
}

class KeptFileTest : public ::testing::Test {
 protected:
  std::unique_ptr<File> Create(const std::string& name) {
    return posix_.Open(dir_.File(name), OpenMode::kCreate);
  }

  TempDir dir_;
  PosixFiles posix_;
};

// A long random run of writes (past the end too, leaving gaps), truncates
// and reads, with room for only a few chunks so that they are dropped and
// read again, with the writes going to the file or held and flushed now
// and then: every read, and the file after each flush, matches a plain
// model of the bytes.
TEST_F(KeptFileTest, ReadsWhatTheFileHoldsThroughAnyMixOfChanges) {
  for (bool hold : {false, true}) {
    for (size_t max_bytes : {3 * kChunk, size_t{64} * kChunk}) {
      SCOPED_TRACE(testing::Message() << max_bytes << (hold ? " held" : ""));
      KeptFile file(Create("model"), hold, max_bytes);
      std::vector<uint8_t> model;
      std::mt19937 random(7);
      auto below = [&](size_t n) {
        return std::uniform_int_distribution<size_t>(0, n - 1)(random);
      };
      auto on_disk = [&] {
        std::string contents;
        EXPECT_TRUE(ReadWholeFile(posix_, dir_.File("model"), &contents));
        return std::vector<uint8_t>(contents.begin(), contents.end());
      };
      for (int step = 0; step < 3000; ++step) {
        const size_t at = below(12 * kChunk);
        switch (below(9)) {
          case 0:
          case 1:
          case 2: {
            std::vector<uint8_t> data(below(3 * kChunk));
            for (uint8_t& b : data) b = static_cast<uint8_t>(below(255) + 1);
            ASSERT_TRUE(file.WriteAt(at, data));
            if (!data.empty() && model.size() < at + data.size()) {
              model.resize(at + data.size(), 0);
            }
            std::copy(data.begin(), data.end(), model.begin() + at);
            break;
          }
          case 3: {
            ASSERT_TRUE(file.Truncate(at));
            model.resize(at, 0);
            break;
          }
          case 4: {
            ASSERT_TRUE(file.Flush());
            EXPECT_EQ(file.held_bytes(), 0u);
            ASSERT_EQ(on_disk(), model) << "step " << step;
            break;
          }
          default: {
            const size_t count = below(3 * kChunk);
            std::vector<uint8_t> expected;
            if (at < model.size()) {
              expected.assign(
                  model.begin() + at,
                  model.begin() + std::min(model.size(), at + count));
            }
            ASSERT_EQ(Read(file, at, count), expected) << "step " << step;
            break;
          }
        }
        ASSERT_EQ(file.Size(), static_cast<int64_t>(model.size()));
        ASSERT_LE(file.kept_bytes(), max_bytes);
      }
      ASSERT_TRUE(file.Flush());
      EXPECT_EQ(on_disk(), model);
    }
  }
}

TEST_F(KeptFileTest, AsksTheFileOnlyWhatItDoesNotKnow) {
  ASSERT_TRUE(Create("known")->WriteAt(0, std::vector<uint8_t>(5 * kChunk, 1)));
  Counts inner;
  KeptFile file(std::make_unique<CountingFile>(
      posix_.Open(dir_.File("known"), OpenMode::kReadWrite), inner));

  // Three chunks not yet kept come in one read; reading them again, or
  // asking the size, reaches the file no more.
  EXPECT_EQ(Read(file, 10, 2 * kChunk).size(), 2 * kChunk);
  EXPECT_EQ(inner.reads, 1);
  EXPECT_EQ(Read(file, kChunk, 100).size(), 100u);
  EXPECT_EQ(file.Size(), static_cast<int64_t>(5 * kChunk));
  EXPECT_EQ(inner.reads, 1);
  EXPECT_EQ(inner.sizes, 1);

  // A write reaches the file at once and is read back from memory where it
  // covers whole chunks, or chunks past the old end; the chunk it covers
  // in part is read from the file.
  const std::vector<uint8_t> data(2 * kChunk, 9);
  ASSERT_TRUE(file.WriteAt(4 * kChunk + 10, data));
  EXPECT_EQ(inner.writes, 1);
  EXPECT_EQ(Read(file, 5 * kChunk, 100), std::vector<uint8_t>(100, 9));
  EXPECT_EQ(Read(file, 6 * kChunk, 20), std::vector<uint8_t>(10, 9));
  EXPECT_EQ(inner.reads, 1);
  EXPECT_EQ(Read(file, 4 * kChunk, 10), std::vector<uint8_t>(10, 1));
  EXPECT_EQ(inner.reads, 2);
  EXPECT_EQ(file.Size(), static_cast<int64_t>(6 * kChunk + 10));
  EXPECT_EQ(inner.sizes, 1);
}

// A write that fails part way may have left part of it in the file: what
// is read afterwards is what the file holds.
TEST_F(KeptFileTest, FailedWriteForgetsWhatItKnew) {
  FaultInjectingFiles faulty(posix_);
  KeptFile file(faulty.Open(dir_.File("full"), OpenMode::kCreate));
  ASSERT_TRUE(file.WriteAt(0, std::vector<uint8_t>(100, 1)));
  EXPECT_EQ(Read(file, 0, 200).size(), 100u);
  faulty.set_free_space(30);
  EXPECT_FALSE(file.WriteAt(50, std::vector<uint8_t>(100, 2)));
  EXPECT_EQ(file.error(), FileError::kDiskFull);
  EXPECT_EQ(file.Size(), 130);
  std::vector<uint8_t> expected(50, 1);
  expected.resize(130, 2);
  EXPECT_EQ(Read(file, 0, 200), expected);
}

// Held, the writes of a run reach the file only when flushed: each changed
// chunk once, neighbouring ones in one call.
TEST_F(KeptFileTest, HeldWritesReachTheFileOnceWhenFlushed) {
  Counts inner;
  {
    KeptFile file(std::make_unique<CountingFile>(Create("held"), inner),
                  /*hold_writes=*/true);
    for (int round = 0; round < 50; ++round) {
      for (uint64_t at : {uint64_t{0}, 2 * kChunk, 3 * kChunk + 7}) {
        ASSERT_TRUE(file.WriteAt(at + round, std::vector<uint8_t>(10, 5)));
      }
    }
    EXPECT_EQ(inner.writes, 0);
    EXPECT_EQ(file.Size(), static_cast<int64_t>(3 * kChunk + 7 + 59));
    ASSERT_TRUE(file.Flush());
    EXPECT_EQ(inner.writes, 2);  // chunk 0, then chunks 2 and 3
    ASSERT_TRUE(file.Flush());
    EXPECT_EQ(inner.writes, 2);
    ASSERT_TRUE(file.WriteAt(kChunk, std::vector<uint8_t>(3, 6)));
    EXPECT_EQ(inner.writes, 2);
  }
  // Closing flushes.
  EXPECT_EQ(inner.writes, 3);
  std::string contents;
  ASSERT_TRUE(ReadWholeFile(posix_, dir_.File("held"), &contents));
  EXPECT_EQ(contents.size(), 3 * kChunk + 7 + 59);
  EXPECT_EQ(contents.substr(kChunk, 3), "\x06\x06\x06");
}

// A flush that fails on a full disk keeps what it could not write, and the
// next one writes it.
TEST_F(KeptFileTest, AFailedFlushKeepsTheHeldWrites) {
  FaultInjectingFiles faulty(posix_);
  KeptFile file(faulty.Open(dir_.File("full"), OpenMode::kCreate),
                /*hold_writes=*/true);
  std::vector<uint8_t> data(3 * kChunk);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
  ASSERT_TRUE(file.WriteAt(0, data));
  faulty.set_free_space(kChunk);
  EXPECT_FALSE(file.Flush());
  EXPECT_EQ(file.error(), FileError::kDiskFull);
  EXPECT_EQ(Read(file, 0, data.size()), data);
  faulty.clear_disk_full();
  ASSERT_TRUE(file.Flush());
  std::string contents;
  ASSERT_TRUE(ReadWholeFile(posix_, dir_.File("full"), &contents));
  EXPECT_EQ(std::vector<uint8_t>(contents.begin(), contents.end()), data);
}

}  // namespace
}  // namespace lexora::platform
