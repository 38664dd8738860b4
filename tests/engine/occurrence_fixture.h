/*
 * Supplies the occurrence tests with an in-memory index term, a fixture around one occurrence
 * file, and builders for raw block bytes. Add and Remove pass the term to the engine, which
 * changes the term's datum and the file together; ListOf and FileBytes then show the two sides.
 * Create or OpenWith has to come before work that needs a block. The builders accept inconsistent
 * values, so damaged files can be made as well.
 */
#ifndef LEXORA_TESTS_ENGINE_OCCURRENCE_FIXTURE_H_
#define LEXORA_TESTS_ENGINE_OCCURRENCE_FIXTURE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/occurrence_file.h"
#include "engine/occurrences.h"
#include "gtest/gtest.h"
#include "occurrence_test_app.h"
#include "platform/temp_dir.h"

namespace lexora::testing {

// One term of the index, held in memory: its datum or nothing.
struct FakeTerm : engine::TermEntry {
  // Holds either one record in coded form or the file offset of a list block; no value means the
  // term is not in the index.
  std::optional<uint32_t> datum;
  bool fail_find = false;
  bool fail_set = false;
  bool fail_delete = false;
  // Counts refused calls too, so an unchanged count proves that no update was even tried.
  int set_calls = 0;

  Lookup Find(uint32_t* out) override {
    // The error is tested before the datum, so it wins over both other answers, and `out` stays
    // untouched.
    if (fail_find) return Lookup::kError;
    if (!datum) return Lookup::kNotFound;
    *out = *datum;
    return Lookup::kFound;
  }
  bool Insert(uint32_t value) override {
    datum = value;
    return true;
  }
  bool SetDatum(uint32_t value) override {
    ++set_calls;
    if (fail_set) return false;
    datum = value;
    return true;
  }
  bool Delete() override {
    if (fail_delete) return false;
    datum.reset();
    return true;
  }
};

// An .occ file in a fresh directory, on the fault-injecting files.
class OccurrenceTest : public ::testing::Test {
 protected:
  // Lists are packed from version 9306 on, so these two versions lie on either side of the change.
  static constexpr int kPackedVersion = 9407;
  static constexpr int kPlainVersion = 9305;

  void Create(int version = kPackedVersion) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(engine::CreateOccurrenceFile(app(), occ, path(), version,
                                             /*changeable=*/true));
  }
  // Writes `bytes` as the file and opens it for writing.
  void OpenWith(const std::vector<uint8_t>& bytes,
                int version = kPackedVersion) {
    ASSERT_TRUE(platform::WriteWholeFile(
        t.headless.files, path(), std::string(bytes.begin(), bytes.end())));
    ASSERT_TRUE(engine::OpenOccurrenceFile(app(), occ, path(), version,
                                           /*read_only=*/false));
  }
  std::vector<uint8_t> FileBytes() {
    std::string contents;
    EXPECT_TRUE(platform::ReadWholeFile(t.headless.files, path(), &contents));
    return std::vector<uint8_t>(contents.begin(), contents.end());
  }
  std::vector<uint32_t> ListOf(const FakeTerm& term) {
    std::vector<uint32_t> records;
    // A term without a datum gives an empty list and no failure, while an unreadable block fails
    // the test.
    if (!term.datum) return records;
    EXPECT_TRUE(engine::ReadOccurrences(app(), occ, *term.datum, &records));
    return records;
  }
  bool Add(FakeTerm& term, uint32_t record) {
    return engine::AddOccurrence(app(), occ, term, record);
  }
  bool Remove(FakeTerm& term, uint32_t record) {
    return engine::RemoveOccurrence(app(), occ, term, record);
  }

  shell::AppState& app() { return t.app; }
  std::string path() const { return dir.File("db.occ"); }

  // Members are destroyed in reverse order, so `occ` goes before the app it was opened with, and
  // the directory goes last.
  platform::TempDir dir;
  EngineTestApp t;
  engine::OccurrenceFile occ;
};

inline std::vector<uint8_t> Le32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}

// A block image: capacity, used word, list bytes, then zero slack up to
// `image_length` (the list's own end when 0).
inline std::vector<uint8_t> BlockImage(uint32_t capacity, uint32_t used_word,
                                       const std::vector<uint8_t>& list,
                                       size_t image_length = 0) {
  std::vector<uint8_t> image = Le32(capacity);
  std::vector<uint8_t> used = Le32(used_word);
  image.insert(image.end(), used.begin(), used.end());
  image.insert(image.end(), list.begin(), list.end());
  // The image is padded but never cut: a capacity of 64 with five list bytes and no length gives
  // 13 bytes.
  if (image.size() < image_length) image.resize(image_length, 0);
  return image;
}

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_ENGINE_OCCURRENCE_FIXTURE_H_
