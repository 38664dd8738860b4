#include <memory>
#include <string>
#include <vector>

#include "engine/term_index.h"
#include "gtest/gtest.h"
#include "shell/message_numbers.h"
#include "term_fixture.h"

namespace lexora::engine {
namespace {

// Files whose writes fail while `fail_writes` is set; everything else goes
// to the real files.
class WriteFailingFiles : public platform::Files {
 public:
  explicit WriteFailingFiles(platform::Files& inner) : inner_(inner) {}

  std::unique_ptr<platform::File> Open(const std::string& path,
                                       platform::OpenMode mode,
                                       platform::FileError* error) override {
    std::unique_ptr<platform::File> file = inner_.Open(path, mode, error);
    if (file == nullptr) return nullptr;
    return std::make_unique<FailingFile>(std::move(file), &fail_writes);
  }
  platform::FileInfo Stat(const std::string& path) override {
    return inner_.Stat(path);
  }
  bool Remove(const std::string& path) override { return inner_.Remove(path); }
  bool Rename(const std::string& from, const std::string& to) override {
    return inner_.Rename(from, to);
  }
  std::string CurrentDirectory() override { return inner_.CurrentDirectory(); }
  bool SetCurrentDirectory(const std::string& path) override {
    return inner_.SetCurrentDirectory(path);
  }

  bool fail_writes = false;

 private:
  class FailingFile : public platform::File {
   public:
    FailingFile(std::unique_ptr<platform::File> inner, const bool* fail)
        : inner_(std::move(inner)), fail_(fail) {}
    int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override {
      return inner_->ReadAt(offset, data);
    }
    bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override {
      return !*fail_ && inner_->WriteAt(offset, data);
    }
    int64_t Size() override { return inner_->Size(); }
    bool Truncate(uint64_t length) override { return inner_->Truncate(length); }
    bool Commit() override { return inner_->Commit(); }
    bool Lock(uint64_t offset, uint64_t length, bool exclusive) override {
      return inner_->Lock(offset, length, exclusive);
    }
    bool Unlock(uint64_t offset, uint64_t length) override {
      return inner_->Unlock(offset, length);
    }
    platform::FileError error() const override { return inner_->error(); }
    const std::string& path() const override { return inner_->path(); }

   private:
    std::unique_ptr<platform::File> inner_;
    const bool* fail_;
  };

  platform::Files& inner_;
};

class TermWriteFailureTest : public TermIndexTest {
 protected:
  TermWriteFailureTest() { app_.platform.files = &files_; }

  WriteFailingFiles files_{platform_.files};
};

TEST_F(TermWriteFailureTest, AFailedWriteBackKeepsThePageForLater) {
  ASSERT_TRUE(Create(8, kMinPageSize));
  ASSERT_TRUE(SetCacheSize(app_, index_, kMinCacheSlots));
  std::vector<TermKey> inserted;
  // Changes in every index while writes fail: evicting a changed page
  // fails, and the insert that needed the slot with it.
  files_.fail_writes = true;
  int failures = 0;
  for (int i = 0; i < 40; ++i) {
    TermKey key{"k" + std::to_string(i), 1};
    int kind = i % 8;
    platform_.settable_clock.set_tick_count(i);
    int r = InsertTerm(app_, index_, kind, key, i);
    if (r == kTermOk) {
      inserted.push_back(key);
    } else {
      ++failures;
    }
  }
  EXPECT_GT(failures, 0);
  EXPECT_FALSE(inserted.empty());
  EXPECT_TRUE(Logged(shell::kExtTermPageWrite));
  EXPECT_FALSE(FlushTermIndex(app_, index_));
  // Once writes work again, everything that was inserted reaches the file.
  files_.fail_writes = false;
  ASSERT_TRUE(CloseTermIndex(app_, index_));
  ASSERT_TRUE(Reopen());
  for (size_t n = 0; n < inserted.size(); ++n) {
    int kind = std::stoi(inserted[n].value.substr(1)) % 8;
    uint32_t datum;
    EXPECT_EQ(LookupTerm(app_, index_, kind, inserted[n], &datum), kTermOk)
        << inserted[n].value;
  }
}

}  // namespace
}  // namespace lexora::engine
