/*
 * Checks hit-list files byte by byte, then the automatic file that keeps a database's list between
 * sessions. A file starts with a 270-byte header: the database path in 260 bytes, a 32-bit count,
 * a 32-bit position and 16-bit flags. The records follow, with a record's mark in its bit 31, and
 * the hit terms come last. The tests either save a state and compare the bytes, or write bytes by
 * hand, load them and compare the state. The automatic tests save and load in turn, changing
 * db_.path to stand for different databases.
 */
#include "search/hit_list_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gtest/gtest.h"
#include "search/hit_list_auto.h"
#include "search/hit_list_fixture.h"
#include "search/hit_list_marks.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_stack.h"
#include "search/hit_list_terms.h"

namespace lexora::search {
namespace {

using Bytes = std::vector<uint8_t>;
using Records = std::vector<uint32_t>;

// Writes the low byte first whatever the machine's own order: 0x80000001 becomes 01 00 00 80.
void Put32(Bytes* out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(Bytes* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

// One bucket, no entries.
const Bytes kEmptyTerms = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0};

// Builds and reads files by hand, so that the expected bytes do not depend on the code that saves
// them, except where a test calls AppendHitTermSection.
class HitListFileTest : public HitListTest {
 protected:
  std::string HitPath(const std::string& name = "saved.hit") {
    return dir_.File(name);
  }

  // Uses db_.path as it is at the time of the call, so a file built before the path changes
  // belongs to the earlier database. The path must fit in the 260 bytes; the rest of them stay
  // zero. `count` is a number of records in a plain file but a number of bytes in a packed one.
  Bytes Header(uint32_t count, uint32_t position, uint16_t flags) {
    Bytes bytes(260, 0);
    std::memcpy(bytes.data(), db_.path.data(), db_.path.size());
    Put32(&bytes, count);
    Put32(&bytes, position);
    Put16(&bytes, flags);
    return bytes;
  }

  // A plain file of `records` followed by `terms`.
  Bytes PlainFile(const Records& records, uint32_t position,
                  const Bytes& terms = kEmptyTerms) {
    Bytes bytes = Header(static_cast<uint32_t>(records.size()), position, 0);
    for (uint32_t r : records) Put32(&bytes, r);
    bytes.insert(bytes.end(), terms.begin(), terms.end());
    return bytes;
  }

  // Returns void because ASSERT_TRUE needs that. A failure ends this helper, not the test that
  // called it.
  void WriteBytes(const std::string& path, const Bytes& bytes) {
    ASSERT_TRUE(platform::WriteWholeFile(
        platform_.posix_files, path,
        std::string_view(reinterpret_cast<const char*>(bytes.data()),
                         bytes.size())));
  }

  // Uses EXPECT_TRUE because an ASSERT cannot be used in a function that returns a value. After a
  // failed read the test goes on with whatever was read.
  Bytes ReadBytes(const std::string& path) {
    std::string text;
    EXPECT_TRUE(platform::ReadWholeFile(platform_.posix_files, path, &text));
    return Bytes(text.begin(), text.end());
  }

  // Iterates over a copy, so the iteration leaves the state's own set alone, and sorts the keys so
  // that a comparison does not depend on the order in which the set yields them.
  std::vector<std::string> Terms() {
    engine::KeySet set = hits().hit_terms;
    std::vector<std::string> keys;
    set.StartIteration();
    std::string_view key;
    while (set.Next(&key, nullptr)) keys.emplace_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  // A state in which list, position, marks and terms all differ from empty, so that a load that
  // clears or keeps any of them can be seen.
  void FillState() {
    SetList({1, 2, 3}, 1);
    MarkRecord(hits(), 2);
    ASSERT_TRUE(hits().hit_terms.Add(app_, "old"));
  }
};

// The records are written in list order, 3, 1, 7, and the Sort flag goes with them. Marked record
// 1 becomes 0x80000001. The file has no other place for marks, so the mark on record 100, which is
// not in the list, is not saved.
TEST_F(HitListFileTest, SavesPlainWithMarksInBitThirtyOne) {
  SetList({3, 1, 7}, 2, engine::kHitListSorted);
  MarkRecord(hits(), 1);
  MarkRecord(hits(), 7);
  MarkRecord(hits(), 100);  // outside the list: not in the file
  ASSERT_TRUE(hits().hit_terms.Add(app_, "cat"));
  ASSERT_TRUE(SaveHitListFile(app_, db_, HitPath()));

  Bytes expected = Header(3, 2, engine::kHitListSorted);
  Put32(&expected, 3);
  Put32(&expected, 0x80000001);
  Put32(&expected, 0x80000007);
  AppendHitTermSection(hits().hit_terms, &expected);
  EXPECT_EQ(ReadBytes(HitPath()), expected);
  // The marks are taken off the list again.
  EXPECT_EQ(hits().list, (Records{3, 1, 7}));
}

TEST_F(HitListFileTest, ARoundTripRestoresListPositionFlagsMarksAndTerms) {
  SetList({2, 4, 5, 9}, 3);
  MarkRecord(hits(), 4);
  MarkRecord(hits(), 9);
  for (const char* term : {"cat", "dog", "a much longer hit term"}) {
    ASSERT_TRUE(hits().hit_terms.Add(app_, term));
  }
  ASSERT_TRUE(SaveHitListFile(app_, db_, HitPath()));

  // Everything is overwritten before the load, so what is compared afterwards comes from the file.
  // Mark 11 is the one that has to survive.
  SetList({1}, 0, engine::kHitListSorted);
  hits().marked = {11};
  hits().hit_terms.Clear();
  ASSERT_TRUE(LoadHitListFile(app_, db_, HitPath()));
  EXPECT_EQ(hits().list, (Records{2, 4, 5, 9}));
  EXPECT_EQ(hits().position, 3u);
  EXPECT_EQ(hits().flags, 0);
  // Loading extends the marks.
  EXPECT_EQ(hits().marked, (Records{4, 9, 11}));
  EXPECT_EQ(Terms(),
            (std::vector<std::string>{"a much longer hit term", "cat", "dog"}));
  EXPECT_TRUE(TakeMessages().empty());
}

// The count in the header is 7, the length of the packed bytes, although they unpack to 5 records.
// The flag is cleared on loading because the list in memory is unpacked; keeping it would
// misdescribe the list.
TEST_F(HitListFileTest, APackedFileIsReadAndLosesItsPackedFlag) {
  Bytes packed = {0x00, 0x00, 0x00, 0x05, 0x01, 0x03, 0x0C};
  Bytes bytes =
      Header(static_cast<uint32_t>(packed.size()), 1, engine::kHitListPacked);
  bytes.insert(bytes.end(), packed.begin(), packed.end());
  bytes.insert(bytes.end(), kEmptyTerms.begin(), kEmptyTerms.end());
  WriteBytes(HitPath(), bytes);
  ASSERT_TRUE(LoadHitListFile(app_, db_, HitPath()));
  EXPECT_EQ(hits().list, (Records{5, 6, 7, 8, 20}));
  EXPECT_EQ(hits().position, 1u);
  EXPECT_EQ(hits().flags, 0);
}

TEST_F(HitListFileTest, HostileFilesLeaveAnEmptyListWithoutHitTerms) {
  // The four term sections below each break one rule of the chains. A reader that followed this
  // one without a check would never finish.
  Bytes area_loop = {1, 0, 2, 0,  1, 0,  // one bucket, u 2, head 1
                     0, 0, 0, 0,         // unit 0
                     1, 0, 1, 'x'};      // unit 1 links to itself
  // The bucket's head is 5, but the area has only units 0 and 1.
  Bytes head_outside = {1, 0, 2, 0, 5, 0, 0, 0, 0, 0, 0, 0, 1, 'x', 0, 0};
  // The entry in unit 1 gives its length as 9, more than is left of the area.
  Bytes entry_past_end = {1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 'x', 0, 0};
  Bytes no_buckets = {0, 0, 1, 0, 0, 0, 0, 0};

  // The body and the term section are complete, so the number of records is the only reason to
  // refuse the file.
  Bytes too_many_plain = Header(16301, 0, 0);
  for (int i = 0; i < 16301; ++i) Put32(&too_many_plain, 1);
  too_many_plain.insert(too_many_plain.end(), kEmptyTerms.begin(),
                        kEmptyTerms.end());

  // 0, then 65 runs of 255: 16,576 records.
  Bytes runs = {0, 0, 0, 0};
  for (int i = 0; i < 65; ++i) {
    runs.push_back(0x01);
    runs.push_back(0xFF);
  }
  // The header's count is only 4 + 65 * 2 = 134 bytes, so it looks harmless. The excess shows only
  // while unpacking, and the limit has to be applied there too.
  Bytes too_many_packed =
      Header(static_cast<uint32_t>(runs.size()), 0, engine::kHitListPacked);
  too_many_packed.insert(too_many_packed.end(), runs.begin(), runs.end());
  too_many_packed.insert(too_many_packed.end(), kEmptyTerms.begin(),
                         kEmptyTerms.end());

  // The header promises three records and one follows. The packed file after it promises 40 bytes
  // and has 4.
  Bytes short_list = Header(3, 0, 0);
  Put32(&short_list, 1);
  Bytes packed_past_end = Header(40, 0, engine::kHitListPacked);
  packed_past_end.insert(packed_past_end.end(), {0, 0, 0, 1});

  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"count past the limit", Header(0xFFFFFFFF, 0, 0)},
      {"16,301 records", too_many_plain},
      {"packed list of 16,576 records", too_many_packed},
      {"list cut short", short_list},
      {"packed length past the end", packed_past_end},
      {"hit-term section missing", PlainFile({1, 2}, 0, {})},
      {"hit-term section cut short", PlainFile({1, 2}, 0, {1, 0, 9, 0, 0})},
      {"hit-term chain in a loop", PlainFile({1, 2}, 0, area_loop)},
      {"hit-term head outside the area", PlainFile({1, 2}, 0, head_outside)},
      {"hit-term entry past the area", PlainFile({1, 2}, 0, entry_past_end)},
      {"hit-term set without buckets", PlainFile({1, 2}, 0, no_buckets)},
      {"position outside the list", PlainFile({1, 2, 3}, 3)},
      {"record number no database has", PlainFile({1, 0x7FFFFFFF}, 0)},
  };
  // The state is filled anew for each case, so an empty list is the work of this load and not left
  // over from the last one. The load still returns true: the header was accepted, and the old list
  // is replaced by an empty one.
  for (const Case& c : cases) {
    FillState();
    WriteBytes(HitPath(), c.bytes);
    EXPECT_TRUE(LoadHitListFile(app_, db_, HitPath())) << c.what;
    EXPECT_TRUE(hits().list.empty()) << c.what;
    EXPECT_EQ(hits().position, 0u) << c.what;
    EXPECT_EQ(hits().hit_terms.key_count(), 0u) << c.what;
    // The marks the database had stay; a hostile file adds none.
    EXPECT_EQ(hits().marked, (Records{2})) << c.what;
  }
  EXPECT_TRUE(TakeMessages().empty());
}

// 269 bytes is one less than the header. Without a whole header nothing is replaced and the load
// returns false, unlike a file whose contents turn out to be damaged further on.
TEST_F(HitListFileTest, AMissingFileOrShortHeaderChangesNothing) {
  FillState();
  EXPECT_FALSE(LoadHitListFile(app_, db_, HitPath("absent.hit")));
  WriteBytes(HitPath(), Bytes(269, 0));
  EXPECT_FALSE(LoadHitListFile(app_, db_, HitPath()));
  EXPECT_EQ(hits().list, (Records{1, 2, 3}));
  EXPECT_EQ(Terms(), (std::vector<std::string>{"old"}));
}

TEST_F(HitListFileTest, AFileOfAnotherDatabaseAsksBeforeLoading) {
  // Written before db_.path changes, so the header names db.tex throughout the loop.
  WriteBytes(HitPath(), PlainFile({4, 5}, 0));
  // Another database, and one whose path differs only in case: Linux file
  // names are case-sensitive, so that too is another database.
  for (std::string other : {dir_.File("other.tex"), dir_.File("DB.tex")}) {
    db_.path = other;
    FillState();
    app_.messages.reply_value = shell::kBtnNo;
    // Answering No returns false and keeps the list that was there. Yes loads the same file, so
    // the difference in path is only a question and not an error.
    EXPECT_FALSE(LoadHitListFile(app_, db_, HitPath()));
    EXPECT_EQ(hits().list, (Records{1, 2, 3}));
    EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{358}));
    const platform::MessageBoxModel& box = ui().message_boxes().back();
    EXPECT_EQ(box.text, "Warning! The hit list '" + HitPath() +
                            "' was created by '" + dir_.File("db.tex") +
                            "'.\n\nAre you sure you want to load it?");

    app_.messages.reply_value = shell::kBtnYes;
    EXPECT_TRUE(LoadHitListFile(app_, db_, HitPath()));
    EXPECT_EQ(hits().list, (Records{4, 5}));
    EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{358}));
  }
}

// The folder itself is missing, so the file cannot be created. The message ends with the system's
// own reason.
TEST_F(HitListFileTest, AFileThatCannotBeCreatedShows328) {
  SetList({1});
  std::string path = dir_.File("missing/dir/x.hit");
  EXPECT_FALSE(SaveHitListFile(app_, db_, path));
  EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{328}));
  EXPECT_EQ(ui().message_boxes().back().text,
            "Cannot create '" + path + "': No such file or directory.");
}

// The file is replaced whole: a save that falls short leaves the list
// saved before, and no part of the new one.
TEST_F(HitListFileTest, AShortWriteShows357AndKeepsTheOldFile) {
  SetList({7});
  ASSERT_TRUE(SaveHitListFile(app_, db_, HitPath()));
  Bytes saved = ReadBytes(HitPath());
  SetList({1, 2, 3});
  // 100 bytes do not even hold the 270-byte header, so the write has to fall short.
  platform_.files.set_free_space(100);
  EXPECT_FALSE(SaveHitListFile(app_, db_, HitPath()));
  platform_.files.clear_disk_full();
  EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{357}));
  EXPECT_EQ(ReadBytes(HitPath()), saved);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    names.push_back(entry.path().filename().string());
  }
  // A partly written file left behind under a name that begins with "saved.hit" would raise the
  // count above 1.
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& name) {
                            return name.starts_with("saved.hit");
                          }),
            1);
}

class AutomaticHitListTest : public HitListFileTest {
 protected:
  std::string AutoPath() { return dir_.File("db.hit"); }
};

// The automatic file has the database's name with ".hit", in the same folder where possible.
// Setting a home directory does not move it.
TEST_F(AutomaticHitListTest, LivesBesideItsDatabaseOrInTheSettings) {
  EXPECT_EQ(AutomaticHitListPath(app_, db_), dir_.File("db.hit"));
  app_.home_directory = "/home/user/lex/";
  EXPECT_EQ(AutomaticHitListPath(app_, db_), dir_.File("db.hit"));

  // A folder that takes no new files sends the list to the settings
  // directory, under a name its database's full path makes its own.
  app_.settings_directory = dir_.File("settings");
  std::vector<std::string> names;
  for (const char* folder : {"ro-one", "ro-two"}) {
    // Mode 0555 gives no write permission, which is what sends the path to the settings directory.
    ASSERT_EQ(::mkdir(dir_.File(folder).c_str(), 0555), 0);
    db_.path = dir_.File(std::string(folder) + "/Pkgs.tex");
    std::string path = AutomaticHitListPath(app_, db_);
    // Asking twice has to give the same path, or a list saved at closing would not be found at the
    // next opening.
    EXPECT_EQ(path, AutomaticHitListPath(app_, db_));
    std::string prefix = dir_.File("settings/Pkgs-");
    ASSERT_EQ(path.rfind(prefix, 0), 0u) << path;
    std::string hash = path.substr(prefix.size());
    // The name ends in eight lowercase hexadecimal digits and ".hit", 12 characters in all. The
    // first character that is no such digit is the dot at index 8.
    ASSERT_EQ(hash.size(), 12u) << path;
    EXPECT_EQ(hash.substr(8), ".hit");
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), 8u) << path;
    names.push_back(path);
  }
  // Both files are called Pkgs.tex, so only the folder can make the two names differ.
  EXPECT_NE(names[0], names[1]);
  // Without a settings directory the list is tried beside its database.
  app_.settings_directory.clear();
  EXPECT_EQ(AutomaticHitListPath(app_, db_), dir_.File("ro-two/Pkgs.hit"));
}

// Databases of one name in different folders keep lists of their own, in
// folders that take new files and in folders that do not.
TEST_F(AutomaticHitListTest, DatabasesOfOneNameKeepListsOfTheirOwn) {
  app_.settings_directory = dir_.File("settings");
  ASSERT_EQ(::mkdir(app_.settings_directory.c_str(), 0755), 0);
  // Without this option a file that is not found would give all records. With it the list stays
  // empty, which cannot be mistaken for one that was loaded.
  SetViewFlag(kViewNoListOfAllRecords, true);
  struct Case {
    const char* folder;
    mode_t mode;
    Records list;
  } cases[] = {
      {"a", 0755, {1, 2}},
      {"b", 0755, {5}},
      {"ro-a", 0555, {3, 4, 6}},
      {"ro-b", 0555, {7}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(::mkdir(dir_.File(c.folder).c_str(), c.mode), 0);
    db_.path = dir_.File(std::string(c.folder) + "/pkgs.tex");
    SetList(c.list);
    SaveAutomaticHitList(app_, db_);
  }
  // Loading starts only after all four lists are saved. If two databases shared a file, the later
  // save would have replaced the earlier list and the comparison would fail.
  for (const Case& c : cases) {
    db_.path = dir_.File(std::string(c.folder) + "/pkgs.tex");
    NewHitList(hits());
    LoadAutomaticHitList(app_, db_);
    EXPECT_EQ(hits().list, c.list) << c.folder;
  }
  EXPECT_TRUE(TakeMessages().empty());
}

// A list kept where lists were kept before (the home directory, by the
// database's file name alone) is read from there while the database has
// none of its own, and removed once it is saved in its new place; another
// database's list of that name is left alone.
TEST_F(AutomaticHitListTest, AListInTheOldPlaceIsTakenOverOnce) {
  ASSERT_EQ(::mkdir(dir_.File("home").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(dir_.File("a").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(dir_.File("b").c_str(), 0755), 0);
  app_.home_directory = dir_.File("home/");
  const std::string old_place = dir_.File("home/pkgs.hit");
  SetViewFlag(kViewNoListOfAllRecords, true);
  db_.path = dir_.File("a/pkgs.tex");
  SetList({2, 3});
  // The file in the old place carries the path of a/pkgs.tex in its header, and that decides whose
  // list it is.
  ASSERT_TRUE(SaveHitListFile(app_, db_, old_place));

  db_.path = dir_.File("b/pkgs.tex");
  NewHitList(hits());
  // Database b finds a file of its name in the old place but not its own path in it. It passes
  // over the file without the question a load by name would ask, and its save does not remove it.
  LoadAutomaticHitList(app_, db_);
  EXPECT_TRUE(hits().empty());
  SetList({9});
  SaveAutomaticHitList(app_, db_);
  EXPECT_TRUE(platform_.posix_files.Exists(old_place));

  db_.path = dir_.File("a/pkgs.tex");
  NewHitList(hits());
  LoadAutomaticHitList(app_, db_);
  EXPECT_EQ(hits().list, (Records{2, 3}));
  // Saving puts the list beside the database and then removes the old file, so from now on only
  // the new one can be read.
  SaveAutomaticHitList(app_, db_);
  EXPECT_TRUE(platform_.posix_files.Exists(dir_.File("a/pkgs.hit")));
  EXPECT_FALSE(platform_.posix_files.Exists(old_place));
  EXPECT_TRUE(TakeMessages().empty());
}

// With no file to load, opening gives every record, starting at record 0. The option turns that
// into an empty list.
TEST_F(AutomaticHitListTest,
       OpeningWithoutAFileGivesAllRecordsUnlessTurnedOff) {
  LoadAutomaticHitList(app_, db_);
  EXPECT_EQ(hits().count(), static_cast<size_t>(kRecords));
  EXPECT_EQ(hits().list.front(), 0u);
  EXPECT_EQ(hits().position, 0u);

  NewHitList(hits());
  SetViewFlag(kViewNoListOfAllRecords, true);
  LoadAutomaticHitList(app_, db_);
  EXPECT_TRUE(hits().empty());
}

// Closing also empties the stack, as stacked copies are not kept for the next session.
TEST_F(AutomaticHitListTest, ClosingSavesOpeningLoadsAndAnEmptyListRemoves) {
  SetList({3, 8}, 1);
  MarkRecord(hits(), 8);
  PushHitList(app_, hits());
  SaveAutomaticHitList(app_, db_);
  EXPECT_EQ(StackedCount(app_, hits()), 0);
  ASSERT_TRUE(platform_.posix_files.Exists(AutoPath()));

  // A fresh state has no marks either, so the mark on record 8 has to come from the file.
  db_.hit_list = engine::HitListState{};
  LoadAutomaticHitList(app_, db_);
  EXPECT_EQ(hits().list, (Records{3, 8}));
  EXPECT_EQ(hits().position, 1u);
  EXPECT_EQ(hits().marked, (Records{8}));

  NewHitList(hits());
  // Saving an empty list deletes the file. If it stayed, the next opening would bring back the old
  // list.
  SaveAutomaticHitList(app_, db_);
  EXPECT_FALSE(platform_.posix_files.Exists(AutoPath()));
}

// The file is absent at the start, so neither the option nor the read-only state may create it. It
// is then saved normally, to show that the last load passes over a file that does exist.
TEST_F(AutomaticHitListTest, TheOptionAndReadOnlyDatabasesKeepTheFileAlone) {
  SetList({3, 8});
  SetViewFlag(kViewNoAutomaticFile, true);
  SaveAutomaticHitList(app_, db_);
  EXPECT_FALSE(platform_.posix_files.Exists(AutoPath()));

  SetViewFlag(kViewNoAutomaticFile, false);
  db_.state_flags |= engine::kStateReadOnly;
  SaveAutomaticHitList(app_, db_);
  EXPECT_FALSE(platform_.posix_files.Exists(AutoPath()));

  // Not loaded either while the option is off: all records instead.
  db_.state_flags &= ~engine::kStateReadOnly;
  SaveAutomaticHitList(app_, db_);
  ASSERT_TRUE(platform_.posix_files.Exists(AutoPath()));
  SetViewFlag(kViewNoAutomaticFile, true);
  NewHitList(hits());
  LoadAutomaticHitList(app_, db_);
  EXPECT_EQ(hits().count(), static_cast<size_t>(kRecords));
}

}  // namespace
}  // namespace lexora::search
