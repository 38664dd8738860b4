/*
 * Checks the conversion of a binary legacy settings file into a definitions file and a text
 * settings file. LegacyFile builds a valid image in memory, Before gives the settings in use
 * beforehand, and Converted gives what must come out of the two. The tests put the image, whole or
 * damaged, into the file system of a TestApp and run either ReadLegacySettings, to look at the
 * parsed result, or records::ConvertLegacySettings, to look at settings, files, messages and log.
 * A refused file must leave settings and files as they were.
 */
#include "shell/legacy_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "records/legacy_definitions.h"
#include "settings_fakes.h"
#include "shell/log.h"
#include "shell/profile.h"
#include "shell/settings_file.h"

namespace lexora::shell {
namespace {

using settings_test::TestApp;

constexpr char kLegacy[] = "/home/qlex.ini";
// The definitions are expected beside the legacy file, while the new settings go to /cfg/qlex.ini.
constexpr char kDefinitions[] = "/home/qlex.def";

// Image layout with the default header: 102 header bytes, a 100-byte block that starts with the
// field count, five field definitions of 100 bytes, a length with 5 bytes to skip, then a length
// with 39 bytes of record text. That puts the count at 102, the skipped length at 702, the text
// length at 709 and the end at 750. Tests that patch or cut the image depend on these sizes.
class LegacyFile {
 public:
  // The image never has fewer than 64 header bytes, but the length stored at 54 is the one passed
  // in. So 0 gives a 64-byte header that claims a length of 0. The zero fill also supplies the NUL
  // that must follow the mark.
  explicit LegacyFile(uint16_t header_length = 102)
      : bytes_(header_length < 64 ? 64 : header_length, 0) {
    std::string mark("qLex", 4);
    std::copy(mark.begin(), mark.end(), bytes_.begin());
    Put16(16, 0x0109);  // ViewFlags
    Put16(18, 5);       // ImportFlags
    Put16(20, 0xFFFE);  // NameFormat -2
    Put16(24, 3);       // EditFindFlags
    Put16(26, 0x34);    // SearchFlags
    bytes_[28] = '#';   // RecordChar
    bytes_[29] = 0;     // FieldChar: the default
    Put16(32, 6);       // ExportFlags
    Put16(34, 8192);    // TermPageSize
    Put16(36, static_cast<uint16_t>(-20));
    Put16(38, 10);
    Put16(40, 700);
    Put16(42, 500);
    Put32(46, 0x00112233);  // HitTextColor
    Put32(50, 0x00445566);  // HitBackColor
    Put16(54, header_length);
    Put16(56, 0);  // DdeTimeOut: the default
    // These fields lie beyond the fixed 64 bytes, so they are written only when the header has
    // room for all of them, up to PrintFlags in bytes 100 and 101.
    if (bytes_.size() >= 102) {
      Text(64, "9,");
      bytes_[96] = 'P';  // DialType
      bytes_[97] = 0;    // ModemPort left as it was
      Put16(98, 7);      // DialFlags
      Put16(100, 8);     // PrintFlags
    }
    // Must be set before the first AddField, which counts up the word at this offset.
    block_offset_ = bytes_.size();
    bytes_.resize(bytes_.size() + 100, 0);
    AddField("Title");
    AddField("author_name");
    AddField("TITLE");  // the same name again
    AddField("9bad");   // not a name
    AddField("");
    Append16(5);
    // Exactly the 5 bytes announced by the length before it; the reader has to step over them to
    // reach the record text.
    Append("skip!");
    // The explicit length keeps the embedded NULs, at which a plain C string would end.
    const std::string records("Book Title Author_Name\0\r\nDefault=Text\0\0",
                              39);
    Append16(static_cast<uint16_t>(records.size()));
    Append(records);
  }

  // Low byte first, whatever the host's byte order: 0x0109 is stored as 09 01. The caller must
  // keep at + 1 inside the image.
  void Put16(size_t at, uint16_t v) {
    bytes_[at] = static_cast<uint8_t>(v);
    bytes_[at + 1] = static_cast<uint8_t>(v >> 8);
  }
  void Put32(size_t at, uint32_t v) {
    Put16(at, static_cast<uint16_t>(v));
    Put16(at + 2, static_cast<uint16_t>(v >> 16));
  }
  // Overwrites in place without growing the image or adding a NUL, so the text has to fit before
  // the end.
  void Text(size_t at, const std::string& text) {
    std::copy(text.begin(), text.end(), bytes_.begin() + at);
  }
  // The count of field definitions.
  size_t count_offset() const { return block_offset_; }
  std::string bytes() const {
    return std::string(bytes_.begin(), bytes_.end());
  }

 private:
  // A definition is 100 bytes with the name in the first 32, padded with zeros. The count grows
  // with each call, but only its low byte is read back, which is enough for fewer than 256 fields.
  void AddField(const std::string& name) {
    size_t at = bytes_.size();
    bytes_.resize(at + 100, 0xEE);  // the bytes after the name are not read
    std::fill_n(bytes_.begin() + at, 32, 0);
    Text(at, name);
    Put16(block_offset_, static_cast<uint16_t>(bytes_[block_offset_] + 1));
  }
  void Append16(uint16_t v) {
    bytes_.resize(bytes_.size() + 2);
    Put16(bytes_.size() - 2, v);
  }
  void Append(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }

  std::vector<uint8_t> bytes_;
  size_t block_offset_ = 0;
};

// Each value differs from what the file should produce, or must survive the conversion, so a field
// that is wrongly skipped or wrongly overwritten shows up.
Settings Before() {
  Settings s;
  s.view_flags = 0xFFFF0000;  // the file's 16 bits replace all 32
  s.field_char = '*';
  s.modem_port = '3';
  s.dde_time_out = 5;
  s.mru_files[0] = "/kept.tex";
  return s;
}

// Starts from Before, so what is not assigned here must be kept: modem_port stays '3' because its
// byte in the file is 0. The zero FieldChar and DdeTimeOut give '-' and 2 instead of the earlier
// '*' and 5, and the window position of -20 becomes 0.
Settings Converted() {
  Settings s = Before();
  s.view_flags = 0x109;
  s.import_flags = 5;
  s.name_format = -2;
  s.edit_find_flags = 3;
  s.search_flags = 0x34;
  s.record_char = '#';
  s.field_char = '-';
  s.export_flags = 6;
  s.term_page_size = 8192;
  s.window_pos = {0, 10, 700, 500};
  s.hit_text_color = 0x112233;
  s.hit_back_color = 0x445566;
  s.dde_time_out = 2;
  s.dial_prefix = "9,";
  s.dial_type = 'P';
  s.dial_flags = 7;
  s.print_flags = 8;
  return s;
}

TEST(LegacySettingsTest, ConvertsDefinitionsAndSettingsThenDeletesTheFile) {
  TestApp t;
  t.app.settings = Before();
  t.files.AddFile(kLegacy, LegacyFile().bytes());
  ASSERT_TRUE(records::ConvertLegacySettings(t.app, kLegacy));

  EXPECT_TRUE(t.MessageIds().empty());
  EXPECT_TRUE(t.app.settings == Converted());
  ASSERT_TRUE(t.files.HasFile(kDefinitions));
  // Of the five field definitions, TITLE, 9bad and the empty name are dropped. Text is named only
  // by a record line, yet it gets a definition too.
  EXPECT_EQ(*t.files.Contents(kDefinitions),
            "[records]\r\n"
            "Book Title Author_Name\r\n"
            "Default=Text\r\n"
            "\r\n"
            "[fields]\r\n"
            "Title Font=\"Courier\" Points=10 Type=\"Text\"\r\n"
            "Author_Name Font=\"Courier\" Points=10 Type=\"Text\"\r\n"
            "Text Font=\"Courier\" Points=10 Type=\"Text\"\r\n");
  ASSERT_TRUE(t.files.HasFile("/cfg/qlex.ini"));
  Profile written(*t.files.Contents("/cfg/qlex.ini"));
  // 265 is 0x0109 in decimal; the upper 16 bits from Before are gone.
  EXPECT_EQ(written.Get("options", "ViewFlags"), "265");
  EXPECT_EQ(written.Get("options", "WindowPos"), "0 10 700 500");
  EXPECT_EQ(written.Get("files", "1"), "/kept.tex");

  EXPECT_FALSE(t.files.HasFile(kLegacy));
  EXPECT_EQ(t.LogLines(),
            std::vector<std::string>{"Deleting '/home/qlex.ini'"});
}

TEST(LegacySettingsTest, HeaderLengths) {
  // A header of only the fixed 64 bytes leaves the dialling settings.
  for (uint16_t length : {0, 64}) {
    TestApp t;
    t.app.settings = Before();
    LegacyFile file(length);
    t.files.AddFile(kLegacy, file.bytes());
    LegacyConversion conversion;
    ASSERT_TRUE(ReadLegacySettings(t.app, kLegacy, &conversion)) << length;
    Settings expected = Converted();
    expected.dial_prefix = Before().dial_prefix;
    expected.dial_type = Before().dial_type;
    expected.dial_flags = Before().dial_flags;
    expected.print_flags = Before().print_flags;
    EXPECT_TRUE(conversion.settings == expected) << length;
    EXPECT_EQ(conversion.field_names.size(), 3u);
  }
  // One that ends inside the extended fields takes those it holds.
  TestApp t;
  // With 98 bytes the prefix at 64 is inside the header, while DialFlags at 98 and PrintFlags at
  // 100 are outside it.
  LegacyFile file(98);
  file.Text(64, "0w");
  file.Put16(54, 98);
  t.files.AddFile(kLegacy, file.bytes());
  LegacyConversion conversion;
  ASSERT_TRUE(ReadLegacySettings(t.app, kLegacy, &conversion));
  EXPECT_EQ(conversion.settings.dial_prefix, "0w");
  EXPECT_EQ(conversion.settings.print_flags, 0u);
}

TEST(LegacySettingsTest, FileWithoutTheMarkIsRefused) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"text settings file",
       "[options]\r\nViewFlags=1\r\n" + std::string(200, ' ')},
      {"no NUL after the mark", "qLexX" + std::string(200, '\0')},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    TestApp t;
    t.files.AddFile(kLegacy, c.bytes);
    EXPECT_FALSE(IsLegacySettingsFile(t.files, kLegacy)) << c.what;
    EXPECT_FALSE(records::ConvertLegacySettings(t.app, kLegacy)) << c.what;
    EXPECT_EQ(t.MessageIds(), std::vector<unsigned>{309}) << c.what;
    // The legacy file is still there and no definitions or settings file has appeared beside it.
    EXPECT_EQ(t.files.Paths(), std::vector<std::string>{kLegacy}) << c.what;
  }
  TestApp missing;
  EXPECT_FALSE(records::ConvertLegacySettings(missing.app, kLegacy));
  EXPECT_EQ(missing.MessageIds(), std::vector<unsigned>{309});
}

TEST(LegacySettingsTest, MarkIsCaseBlind) {
  TestApp t;
  LegacyFile file;
  // Replaces only the four letters; the NUL at offset 4 stays, and the mark needs it.
  file.Text(0, "QLEX");
  t.files.AddFile(kLegacy, file.bytes());
  EXPECT_TRUE(IsLegacySettingsFile(t.files, kLegacy));
  EXPECT_TRUE(records::ConvertLegacySettings(t.app, kLegacy));
}

// The file cut at every length: never a crash, always one message, and
// nothing of it in use.
TEST(LegacySettingsTest, FileCutAnywhereConvertsNothing) {
  const std::string whole = LegacyFile().bytes();
  for (size_t length = 0; length < whole.size(); ++length) {
    TestApp t;
    t.app.settings = Before();
    t.files.AddFile(kLegacy, whole.substr(0, length));
    ASSERT_FALSE(records::ConvertLegacySettings(t.app, kLegacy)) << length;
    // The mark with its NUL takes 5 bytes. A shorter file is not recognised and gives 309; from 5
    // bytes on it is recognised but ends too early, which gives 356.
    EXPECT_EQ(t.MessageIds(), std::vector<unsigned>{length < 5 ? 309u : 356u})
        << length;
    EXPECT_TRUE(t.app.settings == Before()) << length;
    EXPECT_EQ(t.files.Paths(), std::vector<std::string>{kLegacy}) << length;
    EXPECT_TRUE(t.LogLines().empty()) << length;
  }
  // The uncut image converts, so the failures above come from the cuts alone.
  TestApp t;
  t.files.AddFile(kLegacy, whole);
  EXPECT_TRUE(records::ConvertLegacySettings(t.app, kLegacy));
}

TEST(LegacySettingsTest, CountsAndLengthsBeyondTheFileAreShortReads) {
  const std::string whole = LegacyFile().bytes();
  // Patches one little-endian word in a copy, so each case has a single fault.
  auto with_word = [&](size_t at, uint16_t v) {
    std::string bytes = whole;
    bytes[at] = static_cast<char>(v);
    bytes[at + 1] = static_cast<char>(v >> 8);
    return bytes;
  };
  LegacyFile layout;
  // 102 + 100 + 500 = 702, the offset of the skipped length. Adding its own 2 bytes and the 5
  // skipped ones gives 709, the length of the record text.
  const size_t after_fields = layout.count_offset() + 100 + 5 * 100;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"field count", with_word(layout.count_offset(), 0xFFFF)},
      {"skipped length", with_word(after_fields, 0xFFFF)},
      {"record text length", with_word(after_fields + 2 + 5, 0xFFFF)},
      {"header length", with_word(54, 0xFFFF)},
  };
  for (const Case& c : cases) {
    TestApp t;
    t.files.AddFile(kLegacy, c.bytes);
    EXPECT_FALSE(records::ConvertLegacySettings(t.app, kLegacy)) << c.what;
    EXPECT_EQ(t.MessageIds(), std::vector<unsigned>{356}) << c.what;
    EXPECT_TRUE(t.app.settings == Settings()) << c.what;
  }
}

TEST(LegacySettingsTest, FileWithoutRecordTypesGetsTheDefaultOne) {
  TestApp t;
  std::string bytes = LegacyFile().bytes();
  // Steps back over the 39 bytes of record text and the 2 bytes of its length, so that both can be
  // replaced. The new length is 3, low byte first, for the three bytes that follow it.
  const size_t text_length_at = bytes.size() - 39 - 2;
  bytes.resize(text_length_at);
  bytes += std::string("\3\0;x\n", 5);  // a line that is no record type
  t.files.AddFile(kLegacy, bytes);
  LegacyConversion conversion;
  ASSERT_TRUE(ReadLegacySettings(t.app, kLegacy, &conversion));
  EXPECT_EQ(conversion.record_lines, std::vector<std::string>{"Default=Text"});
}

TEST(LegacySettingsTest, LegacyFileStaysUntilBothFilesAreWritten) {
  struct Case {
    const char* what;
    void (*fault)(platform::MemoryFiles&);
  } cases[] = {
      {"definitions",
       [](platform::MemoryFiles& f) { f.full_directories.insert("/home/"); }},
      {"settings",
       [](platform::MemoryFiles& f) { f.full_directories.insert("/cfg/"); }},
  };
  for (const Case& c : cases) {
    TestApp t;
    t.app.settings = Before();
    t.files.AddFile(kLegacy, LegacyFile().bytes());
    c.fault(t.files);
    // A failed write does not fail the conversion: the new settings are in use all the same, and
    // the legacy file is kept because it still holds what could not be saved.
    EXPECT_TRUE(records::ConvertLegacySettings(t.app, kLegacy)) << c.what;
    EXPECT_TRUE(t.app.settings == Converted()) << c.what;
    EXPECT_TRUE(t.files.HasFile(kLegacy)) << c.what;
    for (const std::string& line : t.LogLines()) {
      EXPECT_FALSE(line.starts_with("Deleting")) << c.what;
    }
  }
}

}  // namespace
}  // namespace lexora::shell
