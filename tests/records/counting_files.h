/*
 * Wraps another Files so that a test can ask how often files with a given extension were written.
 * Open hands out a CountingFile around the real file; its WriteAt and Truncate report the path to
 * the owner's Count and then pass the call on, and Writes reads the tally until Reset clears it.
 * The tally lives in the CountingFiles object and is reached by reference, so that object must
 * outlive the files it opened, and the wrapped Files must outlive both.
 */
#ifndef LEXORA_TESTS_RECORDS_COUNTING_FILES_H_
#define LEXORA_TESTS_RECORDS_COUNTING_FILES_H_

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/files.h"

namespace lexora::testing {

// Files that count the writes (and truncations) made to each file, by the
// extension of its path, passing everything on to another Files.
class CountingFiles : public platform::Files {
 public:
  explicit CountingFiles(platform::Files& inner) : inner_(inner) {}

  std::unique_ptr<platform::File> Open(
      const std::string& path, platform::OpenMode mode,
      platform::FileError* error = nullptr) override {
    std::unique_ptr<platform::File> file = inner_.Open(path, mode, error);
    // A failed open is passed on as null, so a CountingFile always has an inner file to call.
    if (file == nullptr) return nullptr;
    return std::make_unique<CountingFile>(std::move(file), *this);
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

  // Writes since the last Reset to files whose name ends in `extension`.
  int Writes(const std::string& extension) const {
    // Looks up without inserting, which keeps the method const; an extension with no writes gives
    // 0.
    auto it = writes_.find(extension);
    return it == writes_.end() ? 0 : it->second;
  }
  void Reset() { writes_.clear(); }

 private:
  class CountingFile : public platform::File {
   public:
    CountingFile(std::unique_ptr<platform::File> inner, CountingFiles& owner)
        : inner_(std::move(inner)), owner_(owner) {}
    int64_t ReadAt(uint64_t offset, std::span<uint8_t> data) override {
      return inner_->ReadAt(offset, data);
    }
    bool WriteAt(uint64_t offset, std::span<const uint8_t> data) override {
      // Counted before the call, so a write that fails is counted too.
      owner_.Count(path());
      return inner_->WriteAt(offset, data);
    }
    int64_t Size() override { return inner_->Size(); }
    bool Truncate(uint64_t length) override {
      owner_.Count(path());
      return inner_->Truncate(length);
    }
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
    CountingFiles& owner_;
  };

  void Count(const std::string& path) {
    // The key is what follows the last dot, without the dot and with its case kept:
    // "/db/notes.tex" counts under "tex", so Writes must be asked for "tex", not ".tex". A path
    // with no dot counts under the empty string.
    size_t dot = path.rfind('.');
    ++writes_[dot == std::string::npos ? std::string() : path.substr(dot + 1)];
  }

  platform::Files& inner_;
  std::map<std::string, int> writes_;
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_RECORDS_COUNTING_FILES_H_
