/*
 * Exercises the term index on files in a temporary directory: lookups, walks, page growth, damaged
 * files and cache size. A typical case creates an index, fills it through Insert and then checks
 * result codes, cursor position, page numbers or file lengths. Cases about stored state close and
 * reopen the index so that they read what reached the files; damage cases close it, patch bytes in
 * place and then reopen it. Calls share the cursor kept for a kind: LookupTerm or FindTerm sets
 * the entry from which SetDatum, DeleteTerm and the walking calls go on, so their order matters.
 */
#include "engine/term_index.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/term_page.h"
#include "gtest/gtest.h"
#include "platform/files.h"
#include "shell/message_numbers.h"
#include "term_fixture.h"

namespace lexora::engine {
namespace {

// The length comes from the file system, not from index_, so it can be compared with page_count.
// file_size throws when the file is missing.
uint64_t FileSize(const std::string& path) {
  return std::filesystem::file_size(path);
}

// Overwrites bytes of a file in place.
void Patch(const std::string& path, uint64_t offset,
           std::vector<uint8_t> bytes) {
  // "r+b" keeps the rest of the file and needs it to exist; "wb" would truncate it. Callers close
  // the index first, so that no open index holds an older copy of the patched bytes.
  FILE* f = std::fopen(path.c_str(), "r+b");
  // A fatal assertion only returns from this helper; the calling test runs on.
  ASSERT_NE(f, nullptr);
  std::fseek(f, static_cast<long>(offset), SEEK_SET);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

TEST_F(TermIndexTest, NewIndexIsOneEmptyPagePerKind) {
  ASSERT_TRUE(Create());
  // Two bytes for each of the eight kinds: a new directory has depth 0 and therefore a single page
  // number.
  EXPECT_EQ(FileSize(dir_path_), 16u);
  // Page 0 holds the header, so eight kinds need nine pages and kind 0 starts on page 1.
  EXPECT_EQ(FileSize(trm_path_), 9u * 4096);
  for (int kind = 0; kind < 8; ++kind) {
    ASSERT_EQ(index_.directories[kind].pages.size(), 1u);
    EXPECT_EQ(index_.directories[kind].pages[0], kind + 1);
  }
  TermKey key{"x", 1};
  uint32_t datum = 0;
  EXPECT_EQ(FirstTerm(app_, index_, 0, &key, &datum), kTermEnd);
  EXPECT_EQ(LastTerm(app_, index_, 7, &key, &datum), kTermEnd);
  // The two searches differ on an empty index: FindTerm looks for the next entry and reports the
  // end, while LookupTerm wants just this key and reports it as not found.
  EXPECT_EQ(FindTerm(app_, index_, 3, &key, &datum, TermCompare::kWholeKey),
            kTermEnd);
  EXPECT_EQ(LookupTerm(app_, index_, 0, key, &datum), kTermNotFound);
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(index_.page_count, 9u);
  EXPECT_EQ(PageSize(index_), 4096u);
}

TEST_F(TermIndexTest, OldDatabasesHaveNoIntegerIndex) {
  // Seven kinds give 7 * 2 = 14 directory bytes and 7 + 1 = 8 pages. The kind left out is
  // kKindInteger, so calls for it fail like calls for kind -1.
  ASSERT_TRUE(Create(kIndexesOfOldDatabases));
  EXPECT_EQ(FileSize(dir_path_), 14u);
  EXPECT_EQ(FileSize(trm_path_), 8u * 4096);
  EXPECT_EQ(Insert("\x01\x02\x03", 0, 1, kKindInteger), kTermError);
  EXPECT_EQ(Insert("\x01\x02\x03", 0, 1, kKindRecordName), kTermOk);
  TermKey key;
  uint32_t datum;
  EXPECT_EQ(FirstTerm(app_, index_, kKindInteger, &key, &datum), kTermError);
  EXPECT_EQ(SeekCode(index_, kKindInteger, 0), kTermError);
  EXPECT_EQ(FirstTerm(app_, index_, -1, &key, &datum), kTermError);
  ASSERT_TRUE(Reopen(kIndexesOfOldDatabases));
  // The same files read as eight indexes do not match the .dir length.
  EXPECT_FALSE(Reopen(8));
  EXPECT_TRUE(Logged(shell::kExtDirectoryLength));
}

class FilledIndexTest : public TermIndexTest {
 protected:
  // Leaves five entries in the order bear/2, cat/1, cat/2, dog/2, eel/2. The datum is the first
  // letter of the word, except for cat/1, which has a capital 'C' to tell it from cat/2.
  void SetUp() override {
    ASSERT_TRUE(Create());
    for (const char* word : {"bear", "cat", "dog", "eel"}) {
      ASSERT_EQ(Insert(word, 2, word[0]), kTermOk);
    }
    ASSERT_EQ(Insert("cat", 1, 'C'), kTermOk);
  }
};

// A search that misses moves to the next greater entry and returns its key: cat/9 sorts after
// cat/2 and so gives dog/2. With kValueOnly the field is ignored and the first entry of the value
// is taken, here cat/1. Past the last entry the result is kTermEnd and the caller's key stays as
// it was.
TEST_F(FilledIndexTest, FindReportsFoundNotFoundAndEnd) {
  struct Case {
    TermKey key;
    TermCompare compare;
    int result;
    TermKey returned;
  };
  const Case cases[] = {
      {{"cat", 2}, TermCompare::kWholeKey, kTermOk, {"cat", 2}},
      {{"cat", 9}, TermCompare::kWholeKey, kTermNotFound, {"dog", 2}},
      {{"cat", 9}, TermCompare::kValueOnly, kTermOk, {"cat", 1}},
      {{"ca", 0}, TermCompare::kValueOnly, kTermNotFound, {"cat", 1}},
      {{"aardvark", 0}, TermCompare::kWholeKey, kTermNotFound, {"bear", 2}},
      {{"zebra", 0}, TermCompare::kWholeKey, kTermEnd, {"zebra", 0}},
      {{"eel", 3}, TermCompare::kWholeKey, kTermEnd, {"eel", 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.value);
    TermKey key = c.key;
    uint32_t datum = 0;
    EXPECT_EQ(FindTerm(app_, index_, 0, &key, &datum, c.compare), c.result);
    EXPECT_EQ(key, c.returned);
    // The cursor must stand on the same entry that the search returned. After kTermEnd there is no
    // such entry to compare.
    if (c.result != kTermEnd) {
      TermKey current;
      ASSERT_EQ(CurrentTerm(app_, index_, 0, &current, &datum), kTermOk);
      EXPECT_EQ(current, c.returned);
    }
  }
}

TEST_F(FilledIndexTest, LookupLeavesTheCursorWhenAbsent) {
  uint32_t datum = 0;
  ASSERT_EQ(LookupTerm(app_, index_, 0, TermKey{"dog", 2}, &datum), kTermOk);
  EXPECT_EQ(datum, static_cast<uint32_t>('d'));
  // dog/1 would sort just before dog/2, so a lookup that moved to a neighbour on a miss would show
  // up in the CurrentTerm check below.
  EXPECT_EQ(LookupTerm(app_, index_, 0, TermKey{"dog", 1}, &datum),
            kTermNotFound);
  TermKey key;
  ASSERT_EQ(CurrentTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(key, (TermKey{"dog", 2}));
  // Value and field alone decide what is a duplicate: the datum 5 differs from the stored 'd', yet
  // the insert is refused.
  EXPECT_EQ(Insert("dog", 2, 5), kTermDuplicate);
  EXPECT_TRUE(Logged(shell::kExtTermDuplicate));
}

TEST_F(FilledIndexTest, WalksBothWaysAndStopAtTheEnds) {
  TermKey key;
  uint32_t datum;
  std::vector<std::string> seen;
  for (int r = FirstTerm(app_, index_, 0, &key, &datum); r == kTermOk;
       r = NextTerm(app_, index_, 0, &key, &datum)) {
    seen.push_back(key.value + std::to_string(key.field_id));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"bear2", "cat1", "cat2", "dog2",
                                            "eel2"}));
  // Asking again at the end gives the end again; the cursor does not wrap round to bear.
  EXPECT_EQ(NextTerm(app_, index_, 0, &key, &datum), kTermEnd);
  ASSERT_EQ(LastTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(key.value, "eel");
  ASSERT_EQ(PreviousTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(key.value, "dog");
  // Saved on dog, then moved to bear and past its front, so that only RestoreCursor can bring dog
  // back.
  ASSERT_EQ(SaveCursor(index_, 0), kTermOk);
  ASSERT_EQ(FirstTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(PreviousTerm(app_, index_, 0, &key, &datum), kTermAtFirst);
  ASSERT_EQ(RestoreCursor(index_, 0), kTermOk);
  ASSERT_EQ(CurrentTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(key.value, "dog");
}

TEST_F(FilledIndexTest, NextTermOfFieldSkipsOtherFields) {
  TermKey key;
  uint32_t datum;
  ASSERT_EQ(FirstTerm(app_, index_, 0, &key, &datum), kTermOk);
  // From bear/2 the scan goes forward to the first entry of field 1.
  ASSERT_EQ(NextTermOfField(app_, index_, 0, 1, &key, &datum), kTermOk);
  EXPECT_EQ(key, (TermKey{"cat", 1}));
  // The current entry itself counts.
  ASSERT_EQ(NextTermOfField(app_, index_, 0, 1, &key, &datum), kTermOk);
  EXPECT_EQ(key, (TermKey{"cat", 1}));
  // Steps to cat/2. No entry of field 1 follows it, and the scan does not look back at cat/1.
  ASSERT_EQ(NextTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(NextTermOfField(app_, index_, 0, 1, &key, &datum), kTermEnd);
}

TEST_F(FilledIndexTest, SetDatumAndDeleteLastUntilReopened) {
  uint32_t datum = 0;
  ASSERT_EQ(LookupTerm(app_, index_, 0, TermKey{"cat", 1}, &datum), kTermOk);
  // SetDatum has no key argument and changes the entry the lookup above found. The value has its
  // top bit set, which shows that the full 32 bits are kept.
  ASSERT_EQ(SetDatum(app_, index_, 0, 0x80000007u), kTermOk);
  ASSERT_EQ(LookupTerm(app_, index_, 0, TermKey{"bear", 2}, &datum), kTermOk);
  // Deletes bear/2, the current entry. It was the first in the index, so after reopening FirstTerm
  // must give cat/1.
  ASSERT_EQ(DeleteTerm(app_, index_, 0), kTermOk);
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(LookupTerm(app_, index_, 0, TermKey{"bear", 2}, &datum),
            kTermNotFound);
  ASSERT_EQ(LookupTerm(app_, index_, 0, TermKey{"cat", 1}, &datum), kTermOk);
  EXPECT_EQ(datum, 0x80000007u);
  TermKey key;
  ASSERT_EQ(FirstTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(key, (TermKey{"cat", 1}));
}

TEST_F(FilledIndexTest, ReadOnlyIndexRefusesChanges) {
  ASSERT_TRUE(Reopen(8, /*read_only=*/true));
  uint32_t datum = 0;
  // The lookup puts the cursor on an entry, so the refusals below come from the read-only mode and
  // not from a missing current entry.
  ASSERT_EQ(LookupTerm(app_, index_, 0, TermKey{"cat", 1}, &datum), kTermOk);
  EXPECT_EQ(SetDatum(app_, index_, 0, 1), kTermError);
  EXPECT_EQ(DeleteTerm(app_, index_, 0), kTermError);
  EXPECT_EQ(Insert("fox", 1, 1), kTermError);
}

TEST_F(TermIndexTest, EmptiedPagesAreSkippedBothWays) {
  ASSERT_TRUE(Create(8, kMinPageSize));
  // Enough words over the alphabet to spread over many buckets.
  std::vector<std::string> words;
  // 26 * 5 = 130 words, from "aax" to "zex", in pages of the smallest size.
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'e'; ++b) words.push_back(std::string{a, b, 'x'});
  }
  for (const std::string& w : words) ASSERT_EQ(Insert(w, 1, 0), kTermOk);
  ASSERT_GT(index_.directories[0].depth, 2);
  // Empty every bucket of the letters c to w.
  for (const std::string& w : words) {
    // Keeps a, b, x, y and z: 105 of the 130 words go, and a long run of empty buckets is left
    // between "bex" and "xax".
    if (w[0] < 'c' || w[0] > 'w') continue;
    uint32_t datum;
    ASSERT_EQ(LookupTerm(app_, index_, 0, TermKey{w, 1}, &datum), kTermOk);
    ASSERT_EQ(DeleteTerm(app_, index_, 0), kTermOk);
  }
  // Nothing from c to w is left, so the search must pass the emptied buckets to reach "xax", and
  // PreviousTerm must pass them again to get back to "bex".
  TermKey key{"c", 0};
  uint32_t datum;
  EXPECT_EQ(FindTerm(app_, index_, 0, &key, &datum, TermCompare::kWholeKey),
            kTermNotFound);
  EXPECT_EQ(key.value, "xax");
  ASSERT_EQ(PreviousTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(key.value, "bex");
  ASSERT_EQ(NextTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(key.value, "xax");
  // SeekCode places the cursor by code, here in an emptied bucket. There is no current entry then,
  // but NextTerm can still start from that place.
  SeekCode(index_, 0, TermCode(index_.codes, 0, "m"));
  EXPECT_EQ(CurrentTerm(app_, index_, 0, &key, &datum), kTermError);
  ASSERT_EQ(NextTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(key.value, "xax");
}

TEST_F(TermIndexTest, BuddySplitChangesOnlyDirectoryEntries) {
  ASSERT_TRUE(Create(8, kMinPageSize));
  // A few words of "a" and many of "z": the "z" side deepens the directory
  // while the "a" page keeps local depth 1.
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(Insert("a" + std::to_string(i), 1, i), kTermOk);
  }
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(Insert("z" + std::to_string(i), 1, i), kTermOk);
    ASSERT_EQ(Insert("zz" + std::to_string(i), 1, i), kTermOk);
  }
  // A reference, so the checks after the later inserts see the changed directory. depth is a copy,
  // kept to compare with.
  const TermDirectory& directory = index_.directories[0];
  int depth = directory.depth;
  ASSERT_GE(depth, 3);
  uint16_t a_page = directory.pages[0];
  // A page of local depth 1 is shared by half of the 2^depth directory entries. At depth 3 that is
  // entries 0 to 3 of 8; after the split "a" keeps 0 and 1 and "f" has 2 and 3.
  size_t run = size_t{1} << (depth - 1);
  for (size_t i = 0; i < run; ++i) ASSERT_EQ(directory.pages[i], a_page);
  // Filling it with words of "a" and "f" splits it as a buddy: "f" has the
  // second bit set, "a" not; the directory does not grow.
  for (int i = 5; i < 10; ++i) {
    ASSERT_EQ(Insert("a" + std::to_string(i), 1, i), kTermOk);
  }
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(Insert("f" + std::to_string(i), 1, i), kTermOk);
  }
  EXPECT_EQ(index_.directories[0].depth, depth);
  EXPECT_EQ(directory.pages[run / 2 - 1], a_page);
  uint16_t f_page = directory.pages[run / 2];
  EXPECT_NE(f_page, a_page);
  for (size_t i = run / 2; i < run; ++i) EXPECT_EQ(directory.pages[i], f_page);
  TermKey key{"f", 0};
  uint32_t datum;
  ASSERT_EQ(FindTerm(app_, index_, 0, &key, &datum, TermCompare::kWholeKey),
            kTermNotFound);
  // "f" itself is absent, so the cursor lands on "f0", the first entry of the new page. The step
  // back then crosses the page boundary to "a9".
  EXPECT_EQ(index_.cursors[0].page, f_page);
  ASSERT_EQ(PreviousTerm(app_, index_, 0, &key, &datum), kTermOk);
  EXPECT_EQ(key.value, "a9");
}

TEST_F(TermIndexTest, OneBucketGrowsByChainedPagesKeepingTermsTogether) {
  ASSERT_TRUE(Create(8, kMinPageSize));
  // Every word starts with "abc": one code, so one bucket at any depth.
  for (int n = 0; n < 60; ++n) {
    for (uint16_t field = 0; field < 3; ++field) {
      ASSERT_EQ(Insert("abc" + std::to_string(n), field, n), kTermOk);
    }
  }
  const TermDirectory& directory = index_.directories[0];
  // Deeper splits cannot separate equal codes, so the directory reaches its limit before pages are
  // chained.
  EXPECT_EQ(directory.depth, kMaxDirectoryDepth);
  uint16_t page = directory.pages[TermCode(index_.codes, 0, "abc")];
  std::map<std::string, uint16_t> page_of;
  int pages = 0;
  std::string last;
  // Link 0 ends the chain; page 0 is the header and cannot be a bucket page.
  for (; page != 0; ++pages) {
    int slot = GetPage(app_, index_, page);
    ASSERT_GE(slot, 0);
    ConstPageBytes p = SlotBytes(index_, slot);
    for (size_t i = 0; i < EntryCount(p); ++i) {
      // Copied into a string, so that last and page_of can keep the text after the loop has gone
      // on to another page.
      std::string value(EntryKey(p, i).value);
      EXPECT_GE(value, last);
      last = value;
      auto [at, fresh] = page_of.emplace(value, page);
      // A value has three entries, one per field. The first records its page, and the other two
      // must be on that same page.
      EXPECT_TRUE(fresh || at->second == page) << value;
    }
    page = OverflowLink(p);
  }
  EXPECT_GT(pages, 5);
  EXPECT_EQ(page_of.size(), 60u);
}

TEST_F(TermIndexTest, OneTermInTooManyFieldsFailsTheInsert) {
  ASSERT_TRUE(Create(8, kMinPageSize));
  int result = kTermOk;
  uint16_t field = 0;
  // The entries of one value must share a page, so the page fills and neither a split nor a
  // chained page can help. The bound of 100 ends the loop even if no insert fails.
  while (result == kTermOk && field < 100) {
    result = Insert("samevalue", field++, 0);
  }
  EXPECT_EQ(result, kTermError);
  EXPECT_TRUE(Logged(shell::kExtTermUnsplittable));
  EXPECT_EQ(index_.directories[0].depth, 15);
  // The term keeps the entries it has, and other terms still go in.
  uint32_t datum;
  EXPECT_EQ(LookupTerm(app_, index_, 0, TermKey{"samevalue", 0}, &datum),
            kTermOk);
  // It begins like "samevalue" and so falls into the same full bucket, but as a different value it
  // can go to another page.
  EXPECT_EQ(Insert("samevaluf", 0, 0), kTermOk);
  EXPECT_EQ(Insert("other", 0, 0), kTermOk);
}

TEST_F(TermIndexTest, DirectoryOfTheWrongLengthFailsToOpen) {
  ASSERT_TRUE(Create());
  CloseTermIndex(app_, index_);
  // 18 bytes are nine page numbers, where eight indexes of depth 0 need 16 bytes.
  ASSERT_TRUE(platform::WriteWholeFile(*app_.platform.files, dir_path_,
                                       std::string(18, '\x01')));
  EXPECT_FALSE(
      OpenTermIndex(app_, index_, trm_path_, dir_path_, 8, false, false));
  EXPECT_TRUE(Logged(shell::kExtDirectoryLength));
  EXPECT_EQ(Shown(), (std::vector<unsigned>{shell::kMsgCannotRead}));
}

TEST_F(TermIndexTest, MissingOrShortFilesFailToOpen) {
  // Create was not called, so neither file exists yet.
  EXPECT_FALSE(Reopen());
  EXPECT_EQ(Shown(), (std::vector<unsigned>{shell::kMsgCannotOpen}));
  ASSERT_TRUE(platform::WriteWholeFile(*app_.platform.files, trm_path_,
                                       std::string(10, '\0')));
  EXPECT_FALSE(Reopen());
  EXPECT_TRUE(Logged(shell::kExtTermHeaderRead));
  // A page size too small to hold a key, or a depth beyond 15.
  for (std::vector<uint8_t> header :
       {std::vector<uint8_t>{0, 0}, std::vector<uint8_t>{0, 0x10, 16, 0}}) {
    ASSERT_TRUE(Create());
    CloseTermIndex(app_, index_);
    Patch(trm_path_, 0, header);
    EXPECT_FALSE(Reopen());
  }
}

TEST_F(TermIndexTest, DamagedPagesFailWithoutReadingOutside) {
  struct Case {
    const char* what;
    size_t offset;  // within page 1
    std::vector<uint8_t> bytes;
  };
  // Numbers are stored low byte first: an entry count of 0x0FFF = 4095, a heap start of 0x2001 =
  // 8193 in a page of 4096 bytes, a key offset of 65535, and a link to page 0x4000 = 16384 in a
  // file of nine pages.
  const Case cases[] = {
      {"entry count beyond the page", 4, {0xFF, 0x0F}},
      {"heap start beyond the page", 8, {0x01, 0x20}},
      {"key offset beyond the page", 10, {0xFF, 0xFF}},
      {"overflow link past the file", 2, {0x00, 0x40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Create());
    ASSERT_EQ(Insert("word", 1, 1), kTermOk);
    ASSERT_EQ(Insert("wore", 1, 1), kTermOk);
    CloseTermIndex(app_, index_);
    Patch(trm_path_, 4096 + c.offset, c.bytes);
    // Opening succeeds in spite of the damage, which is found when the page is used.
    ASSERT_TRUE(Reopen());
    // Sorts after both words, so the search has to go through the whole page and on to its
    // overflow link.
    TermKey key{"zz", 0};
    uint32_t datum;
    EXPECT_EQ(FindTerm(app_, index_, 0, &key, &datum, TermCompare::kWholeKey),
              kTermError);
    // With the bad link, the walk may first return the good entries, so the loop goes on until
    // something other than kTermOk comes back.
    int walk = FirstTerm(app_, index_, 0, &key, &datum);
    while (walk == kTermOk) walk = NextTerm(app_, index_, 0, &key, &datum);
    EXPECT_EQ(walk, kTermError);
    EXPECT_EQ(Insert("zzz", 1, 1), kTermError);
    EXPECT_TRUE(Logged(shell::kExtTermPageRead));
    // Other indexes are untouched.
    EXPECT_EQ(Insert("zzz", 1, 1, kKindRecordType), kTermOk);
  }
}

TEST_F(TermIndexTest, ALinkBackwardsEndsTheWalk) {
  ASSERT_TRUE(Create(8, kMinPageSize));
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(Insert("k" + std::to_string(100 + i), 1, i), kTermOk);
  }
  ASSERT_TRUE(FlushTermIndex(app_, index_));
  // Taken while the index is open, because the patches below need this page number.
  uint16_t first = index_.directories[0].pages[0];
  CloseTermIndex(app_, index_);
  // Every page's next-bucket link now leads back to the first page.
  uint64_t pages = FileSize(trm_path_) / kMinPageSize;
  // Pages 1 to 8 were the first pages of the eight kinds; those from 9 on were added as index 0
  // grew. The first bucket's page is patched separately, as it may lie below 9.
  for (uint64_t p = 9; p < pages; ++p) {
    Patch(trm_path_, p * kMinPageSize, {uint8_t(first), uint8_t(first >> 8)});
  }
  Patch(trm_path_, first * kMinPageSize, {uint8_t(first), uint8_t(first >> 8)});
  ASSERT_TRUE(Reopen());
  TermKey key;
  uint32_t datum;
  int result = FirstTerm(app_, index_, 0, &key, &datum);
  int steps = 0;
  // The 40 entries need far fewer than 1000 steps. The limit makes a walk in a circle fail the
  // test instead of running for ever.
  while (result == kTermOk && steps < 1000) {
    result = NextTerm(app_, index_, 0, &key, &datum);
    ++steps;
  }
  EXPECT_LT(steps, 1000);
  EXPECT_EQ(result, kTermError);
}

TEST_F(TermIndexTest, DiskFullWhileGrowingAsksAndGivesUp) {
  ASSERT_TRUE(Create(8, kMinPageSize));
  platform_.files.set_free_space(0);
  int result = kTermOk;
  for (int i = 0; i < 200 && result == kTermOk; ++i) {
    // Inserts succeed while the existing page has room; the first one that needs a new page meets
    // the full disk.
    result = Insert("w" + std::to_string(i), 1, i);
  }
  EXPECT_EQ(result, kTermError);
  EXPECT_TRUE(Logged(shell::kExtTermExtendFailed));
  EXPECT_EQ(Shown().back(), shell::kMsgDiskFull);
  // The file was cut back to whole pages.
  platform_.files.clear_disk_full();
  EXPECT_EQ(FileSize(trm_path_) % kMinPageSize, 0u);
  EXPECT_EQ(FileSize(trm_path_) / kMinPageSize, index_.page_count);
}

TEST_F(TermIndexTest, DirectoryEntriesOutsideTheFileFail) {
  // Page 0 is the header, and 9 is the first number past a file whose pages run from 0 to 8.
  for (uint16_t page : {uint16_t{0}, uint16_t{9}, uint16_t{0xFFFF}}) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(Create());
    CloseTermIndex(app_, index_);
    // The first two bytes are the only directory entry of index 0, so every search there has to
    // use the bad number.
    Patch(dir_path_, 0, {uint8_t(page), uint8_t(page >> 8)});
    ASSERT_TRUE(Reopen());
    TermKey key{"a", 0};
    uint32_t datum;
    EXPECT_EQ(FindTerm(app_, index_, 0, &key, &datum, TermCompare::kWholeKey),
              kTermError);
    EXPECT_EQ(FirstTerm(app_, index_, 0, &key, &datum), kTermError);
    EXPECT_EQ(Insert("a", 0, 0), kTermError);
    EXPECT_TRUE(Logged(shell::kExtTermPageRead));
  }
}

TEST_F(TermIndexTest, NoPageBeyondTheSixteenBitNumbers) {
  ASSERT_TRUE(Create(8, kMinPageSize));
  CloseTermIndex(app_, index_);
  // A sparse file as long as 65535 pages: the next page has no number.
  std::filesystem::resize_file(trm_path_, uint64_t{65535} * kMinPageSize);
  ASSERT_TRUE(Reopen());
  int result = kTermOk;
  for (int i = 0; i < 100 && result == kTermOk; ++i) {
    result = Insert("w" + std::to_string(i), 1, i);
  }
  EXPECT_EQ(result, kTermError);
  EXPECT_TRUE(Logged(shell::kExtTermPageLimit));
  uint32_t datum;
  // The failed growth must not lose entries that were already in the page.
  EXPECT_EQ(LookupTerm(app_, index_, 0, TermKey{"w0", 1}, &datum), kTermOk);
}

TEST_F(TermIndexTest, CacheGrowsForReindexAndLogsIt) {
  ASSERT_TRUE(Create());
  ASSERT_EQ(Insert("kept", 1, 42), kTermOk);
  app_.settings.log_flags = shell::kLogMetrics;
  // 246760 bytes are 240 whole Kbytes. A third of them, 82253 bytes, holds 20 buffers of 4096; the
  // extra 1000 bytes show that the division rounds down.
  ASSERT_TRUE(GrowCacheForReindex(app_, index_, 3 * 4096 * 20 + 1000));
  EXPECT_EQ(index_.cache.slots.size(), 20u);
  EXPECT_NE(Log().find("240 free Kbytes; could expand to 20 4096 byte "
                       "buffers, using 20."),
            std::string::npos)
      << Log();
  // A third of 4 GB would allow 349525 buffers, so the upper limit decides.
  ASSERT_TRUE(GrowCacheForReindex(app_, index_, uint64_t{1} << 32));
  EXPECT_EQ(index_.cache.slots.size(), kMaxCacheSlots);
  ASSERT_TRUE(SetCacheSize(app_, index_, kNormalCacheSlots));
  EXPECT_EQ(index_.cache.slots.size(), kNormalCacheSlots);
  // The page changed before the cache was rebuilt reached the file.
  ASSERT_TRUE(Reopen());
  uint32_t datum = 0;
  ASSERT_EQ(LookupTerm(app_, index_, 0, TermKey{"kept", 1}, &datum), kTermOk);
  EXPECT_EQ(datum, 42u);
}

}  // namespace
}  // namespace lexora::engine
