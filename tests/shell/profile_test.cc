/*
 * Pins the INI format that Profile parses and edits, and the way ProfileFile carries it to and
 * from a file. The Profile tests work on strings: a text is parsed, changed through Set or Remove,
 * and judged by Text(), often after parsing that again. The ProfileFile tests run Load, Write and
 * Flush, in that order, over files in memory and switch on faults to show that a failed save
 * leaves the old file as it was.
 */
#include "shell/profile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "settings_fakes.h"

namespace lexora::shell {
namespace {

using platform::MemoryFiles;
using namespace std::string_literals;

TEST(ProfileTest, Lookups) {
  // The s suffix at the end applies to the whole joined literal and keeps its full length; as a
  // plain C string the text would end at the \0 in the Nul line and lose everything after it.
  const std::string text =
      "orphan=before any section\r\n"
      "[Options]\r\n"
      "; Tick=1\r\n"
      "  ViewFlags =  425  \r\n"
      "viewflags=999\r\n"
      "Quoted=\"  spaced  \"\r\n"
      "Single='x'\r\n"
      "Unbalanced=\"x'\r\n"
      "Nul=ab\0cd\r\n"
      "Empty=\r\n"
      "=no key\r\n"
      "no equals sign\r\n"
      "Eq=a=b\r\n"
      "[files\r\n"
      "1=/data/one.tex\r"
      "2=/data/two.tex\n"
      "[options]\r\n"
      "Late=ignored, second section of the name\r\n"
      "[Other]\r\n"
      "Tick=7\r\n"s;
  const Profile profile(text);

  // A key with nothing after '=' yields an empty string, while a missing key yields nullopt. One
  // matching pair of quotes is taken off and the blanks inside it stay. A second section of the
  // same name is not merged into the first, so Late is not found.
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> value;
  } cases[] = {
      {"options", "viewflags", "425"},  // case-blind, trimmed, first wins
      {"OPTIONS", "VIEWFLAGS", "425"},
      {"options", "Tick", std::nullopt},  // commented out; other section's
      {"other", "tick", "7"},
      {"options", "Quoted", "  spaced  "},
      {"options", "Single", "x"},
      {"options", "Unbalanced", "\"x'"},
      {"options", "Nul", "ab"},
      {"options", "Empty", ""},
      {"options", "Eq", "a=b"},
      {"options", "Late", std::nullopt},
      {"options", "orphan", std::nullopt},
      {"files", "1", "/data/one.tex"},  // header without its bracket
      {"files", "2", "/data/two.tex"},  // lone CR ends a line too
      {"missing", "1", std::nullopt},
      {"", "orphan", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(profile.Get(c.section, c.key), c.value)
        << c.section << "/" << c.key;
  }
  // Keys come in file order and in the file's spelling. The second viewflags is not repeated, and
  // comments, lines without '=' and a line with an empty key are left out.
  EXPECT_EQ(profile.Keys("options"),
            (std::vector<std::string>{"ViewFlags", "Quoted", "Single",
                                      "Unbalanced", "Nul", "Empty", "Eq"}));
}

TEST(ProfileTest, WritingOneKeyKeepsEverythingElse) {
  Profile profile(
      "; settings\n"
      "[options]\n"
      "  viewflags = 1\n"
      "; a comment inside\n"
      "Units=mm\n"
      "\n"
      "[Other]\n"
      "Keep=this\n");
  // The text up to '=' is kept, with its indentation and spelling; only what follows is replaced,
  // giving "  viewflags =425".
  ASSERT_TRUE(profile.Set("Options", "ViewFlags", "425"));
  // A new key goes after the last line of its section that is not blank, so the empty line before
  // [Other] still separates the two.
  ASSERT_TRUE(profile.Set("options", "Tick", "1000"));
  ASSERT_TRUE(profile.Set("files", "1", "/a.tex"));
  ASSERT_TRUE(profile.Set("other", "keep", "this"));  // same value
  // The input ends its lines with a bare \n, but the text comes back with \r\n throughout, and the
  // new section is appended after an empty line.
  EXPECT_EQ(profile.Text(),
            "; settings\r\n"
            "[options]\r\n"
            "  viewflags =425\r\n"
            "; a comment inside\r\n"
            "Units=mm\r\n"
            "Tick=1000\r\n"
            "\r\n"
            "[Other]\r\n"
            "Keep=this\r\n"
            "\r\n"
            "[files]\r\n"
            "1=/a.tex\r\n");
  EXPECT_EQ(Profile(profile.Text()).Get("options", "viewflags"), "425");
}

// Names that differ only in case are the same entry, so writing the value already there is no
// change.
TEST(ProfileTest, UnchangedValueLeavesProfileUnchanged) {
  Profile profile("[a]\r\nk=v\r\n");
  ASSERT_TRUE(profile.Set("A", "K", "v"));
  EXPECT_FALSE(profile.changed());
  ASSERT_TRUE(profile.Set("A", "K", "w"));
  EXPECT_TRUE(profile.changed());
}

TEST(ProfileTest, RemovingAKeyTakesEverySpellingOfItInItsSectionOnly) {
  Profile profile("[a]\r\nk=1\r\n; note\r\nother=2\r\nK=3\r\n[b]\r\nk=4\r\n");
  EXPECT_FALSE(profile.Remove("a", "none"));
  EXPECT_FALSE(profile.Remove("c", "k"));
  EXPECT_FALSE(profile.changed());
  // Both k=1 and K=3 must go: with only the first removed, Get would find the second and the key
  // would seem to have come back with the value 3.
  EXPECT_TRUE(profile.Remove("A", "k"));
  EXPECT_TRUE(profile.changed());
  EXPECT_EQ(profile.Text(), "[a]\r\n; note\r\nother=2\r\n[b]\r\nk=4\r\n");
  EXPECT_EQ(profile.Get("a", "k"), std::nullopt);
}

TEST(ProfileTest, ValuesReadBackAsWritten) {
  // Written bare, several of these would be altered on reading: " lead" would lose its blank and
  // "'q'" its quotes. Set therefore has to store them in a form that survives the parser.
  for (std::string value :
       {"", " lead", "trail\t", "\"quoted\"", "'q'", "\"", "a \"b\" c", "=",
        ";not a comment", "[not a section]", "\xA0\xFF\x01"}) {
    Profile profile;
    ASSERT_TRUE(profile.Set("s", "k", value)) << value;
    EXPECT_EQ(Profile(profile.Text()).Get("s", "k"), value) << value;
  }
}

TEST(ProfileTest, RefusesWhatWouldNotReadBack) {
  // Each row would be read back as something else: a line break starts a new line, a NUL ends the
  // value, a '=' in the key moves the split, and "k\n[files]\n1" would open another section. The
  // explicit length 4 keeps the NUL in the third value.
  struct Case {
    std::string section, key, value;
  } cases[] = {
      {"s", "k", "line\r\nbreak"},
      {"s", "k", "new\nline"},
      {"s", "k", std::string("nul\0", 4)},
      {"s", "k=x", "v"},
      {"s", "", "v"},
      {"s", " k", "v"},
      {"s", ";k", "v"},
      {"s", "[k", "v"},
      {"s", "k\n[files]\n1", "v"},
      {"", "k", "v"},
      {"s]", "k", "v"},
      {"s\n", "k", "v"},
  };
  for (const Case& c : cases) {
    // The section and k exist beforehand, so a refusal that had already overwritten something
    // would show in the text.
    Profile profile("[s]\r\nk=old\r\n");
    EXPECT_FALSE(profile.Set(c.section, c.key, c.value))
        << c.section << "/" << c.key;
    EXPECT_FALSE(profile.changed());
    EXPECT_EQ(profile.Text(), "[s]\r\nk=old\r\n");
  }
}

// Whatever the bytes, parsing never fails, and a key written into them reads
// back while every other value stays as it was.
TEST(ProfileTest, GarbageIsReadAndWrittenSafely) {
  // A fixed seed makes a failing round repeat on the next run.
  std::mt19937 random(12345);
  // Without the count the string would end at its \0. The 16 covers the fifteen bytes written and
  // the literal's closing NUL.
  const std::string alphabet = std::string("[]=;\r\n \tab\"'\0\xFF\x80", 16);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    size_t length = random() % 400;
    for (size_t i = 0; i < length; ++i) {
      // About one byte in three may have any value; the rest come from the alphabet, so that
      // headers, separators and line ends turn up often.
      text += random() % 3 == 0 ? static_cast<char>(random() % 256)
                                : alphabet[random() % alphabet.size()];
    }
    if (round % 50 == 0) text += std::string(100000, 'x');  // overlong line
    Profile profile(text);
    // These names consist of letters in the alphabet, so the garbage may contain them by chance;
    // if it does not, nullopt has to stay nullopt.
    const std::optional<std::string> other_before = profile.Get("a", "b");
    const std::optional<std::string> empty_before = profile.Get("ab", "a");
    ASSERT_TRUE(profile.Set("settings", "Key", "value"));
    Profile reread(profile.Text());
    EXPECT_EQ(reread.Get("SETTINGS", "key"), "value");
    EXPECT_EQ(reread.Get("a", "b"), other_before);
    EXPECT_EQ(reread.Get("ab", "a"), empty_before);
  }
}

class ProfileFileTest : public ::testing::Test {
 protected:
  MemoryFiles files_;
};

TEST_F(ProfileFileTest, MissingFileIsEmptyAndCreatedOnFlush) {
  ProfileFile file(files_, "/cfg/x.ini");
  // A missing file counts as a successful load of an empty profile; found() tells the two apart.
  ASSERT_TRUE(file.Load());
  EXPECT_FALSE(file.found());
  EXPECT_TRUE(file.Flush());  // nothing written: no file made
  EXPECT_FALSE(files_.HasFile("/cfg/x.ini"));
  ASSERT_TRUE(file.Write("s", "k", "v"));
  ASSERT_TRUE(file.Flush());
  ASSERT_TRUE(files_.HasFile("/cfg/x.ini"));
  EXPECT_EQ(*files_.Contents("/cfg/x.ini"), "[s]\r\nk=v\r\n");
  // The target is the only path left, so no temporary file stays behind.
  EXPECT_EQ(files_.Paths(), std::vector<std::string>{"/cfg/x.ini"});
}

TEST_F(ProfileFileTest, FailedFlushKeepsTheOldFile) {
  const std::string old = "[s]\r\nk=old\r\n";
  struct Fault {
    const char* what;
    void (*apply)(MemoryFiles&);
  } faults[] = {
      {"write", [](MemoryFiles& f) { f.full_directories.insert("/"); }},
      {"commit", [](MemoryFiles& f) { f.commit_fails = true; }},
      {"rename", [](MemoryFiles& f) { f.rename_fails = true; }},
      {"read-only", [](MemoryFiles& f) { f.read_only.insert("/x.ini"); }},
  };
  for (const Fault& fault : faults) {
    // Every fault gets its own file system, so that one fault cannot hide behind another.
    MemoryFiles files;
    files.AddFile("/x.ini", old);
    fault.apply(files);
    ProfileFile file(files, "/x.ini");
    ASSERT_TRUE(file.Load());
    ASSERT_TRUE(file.Write("s", "k", "new"));
    EXPECT_FALSE(file.Flush()) << fault.what;
    EXPECT_EQ(*files.Contents("/x.ini"), old) << fault.what;
    EXPECT_EQ(files.Paths(), std::vector<std::string>{"/x.ini"}) << fault.what;
  }
}

TEST_F(ProfileFileTest, UnreadableFileIsNeverReplaced) {
  files_.AddFile("/x.ini", "[s]\r\nk=secret\r\n");
  files_.unopenable.insert("/x.ini");
  ProfileFile file(files_, "/x.ini");
  EXPECT_FALSE(file.Load());
  EXPECT_TRUE(file.found());
  // The contents are unknown, so accepting the write would let Flush replace them with this one
  // key.
  EXPECT_FALSE(file.Write("s", "k", "v"));
  EXPECT_FALSE(file.Flush());
  EXPECT_EQ(*files_.Contents("/x.ini"), "[s]\r\nk=secret\r\n");
}

}  // namespace
}  // namespace lexora::shell
