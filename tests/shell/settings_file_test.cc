/*
 * Tests the path from Settings to the INI file and back. WriteSettings turns each entry of the
 * SettingsKeys table into text and adds the four recent files; ReadSettings parses the same keys,
 * and a value it cannot accept leaves the setting as it was. Most tests start from a fresh TestApp
 * with files in memory, put a text or a Settings in, and compare what comes out. Failures show in
 * the return value and as extended messages in the log: 107 for reading, 108 for writing.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings_fakes.h"
#include "shell/app_state.h"
#include "shell/profile.h"

namespace lexora::shell {
namespace {

using settings_test::TestApp;

// Where the settings file lies for a TestApp, whose settings directory is /cfg.
constexpr char kIni[] = "/cfg/qlex.ini";

// The round trip notices a key that is not written or not read only if its value here differs from
// the default, because the reading side starts from defaults. A new setting needs a line here for
// that reason.
Settings AllChanged() {
  Settings s;
  // Has the top bit set, so it survives only if the value is handled as unsigned 32 bits.
  s.view_flags = 0x80000001;
  s.import_flags = 7;
  s.name_format = -3;
  s.edit_find_flags = 9;
  s.search_flags = 0x20;
  s.record_char = '#';
  s.field_char = '+';
  s.max_line = 32000;
  s.export_flags = 11;
  s.term_page_size = 2048;
  s.hit_text_color = 0x00FF00;
  s.hit_back_color = 0x123456;
  s.dde_time_out = 9;
  s.dial_prefix = "9,";
  s.dial_type = 'P';
  s.modem_port = '2';
  s.print_flags = 12;
  s.window_pos = {10, 20, 800, 600};
  s.dial_flags = 13;
  s.file_flags = 14;
  s.extra_chars = "-'";
  s.fold_table = "/usr/share/lexora/fold.bin";
  s.import_method = 3;
  s.export_method = 4;
  s.export_what = 3;
  s.print_what = 4;
  s.record_flags = 15;
  s.tick = 0;
  s.sort_flags = 16;
  s.spell_flags = 17;
  s.spell_dialect = 33;
  s.flash = 0;
  s.main_dic = "main.dat";
  s.personal_dic = "mine.dic";
  s.layout_snap = 0;
  s.middle_mouse = "Find(\"a b\")";
  // The blanks at both ends would be trimmed on reading if the value were written without quotes.
  s.right_mouse = " EditCopy ";
  s.units = "in";
  s.visible_tab = 0;
  s.visible_space = 95;
  s.pilcrow = 0;
  s.log_flags = 1;
  s.spell_lang = 17;
  s.hash_prime = 251;
  s.personal_size = 40;
  // The empty third entry checks that a gap keeps its place and the fourth file does not move up.
  s.mru_files = {"/data/a.tex", "/data/b b.tex", "", "/data/d.tex"};
  return s;
}

TEST(SettingsFileTest, EveryKeyRoundTrips) {
  TestApp written;
  written.app.settings = AllChanged();
  ASSERT_TRUE(WriteSettings(written.app));
  EXPECT_TRUE(written.LoggedExtended().empty());

  // A second app receives only the text of the file, so nothing can pass from one side to the
  // other in memory.
  TestApp read;
  read.files.AddFile(kIni, *written.files.Contents(kIni));
  ASSERT_TRUE(ReadSettings(read.app));
  EXPECT_TRUE(read.app.settings == AllChanged());
  // Zero is stored and read back as zero; the helper functions put in the working value when it is
  // used. So a tick of 0 means 2000 ms, and a tab or pilcrow of 0 gives the characters 0xBB and
  // 0xB6, while the space setting 95 is used directly as '_'.
  EXPECT_EQ(TickInterval(read.app.settings), 2000);
  EXPECT_EQ(VisibleTabChar(read.app.settings), '\xBB');
  EXPECT_EQ(VisibleSpaceChar(read.app.settings), '_');
  EXPECT_EQ(PilcrowChar(read.app.settings), '\xB6');
}

TEST(SettingsFileTest, WritesEveryKeyInTableOrderThenTheFiles) {
  TestApp t;
  t.app.settings.mru_files[0] = "/data/a.tex";
  ASSERT_TRUE(WriteSettings(t.app));
  const std::string text = t.files.Contents(kIni).value_or("");

  // The order and the value texts come from the table itself, so this part checks the layout of
  // the file. The literal lines further down check the texts independently.
  std::string expected = "[options]\r\n";
  for (const SettingsKey& key : SettingsKeys()) {
    expected += key.name;
    expected += '=';
    // Without a frame rectangle, WindowPos is taken from the setting.
    expected += SettingValueText(key, t.app.settings, std::nullopt);
    expected += "\r\n";
  }
  // All four numbers are written, the empty ones too, so files from an earlier list do not stay
  // behind.
  expected += "\r\n[files]\r\n1=/data/a.tex\r\n2=\r\n3=\r\n4=\r\n";
  EXPECT_EQ(text, expected);

  // The forms of the defaults.
  for (const char* line :
       {"\r\nDdeTimeOut=2\r\n", "\r\nViewFlags=425\r\n",
        "\r\nNameFormat=-1\r\n", "\r\nLogFlags=4294967163\r\n",
        "\r\nRecordChar=:\r\n", "\r\nDialPrefix=\r\n", "\r\nExportWhat=2\r\n",
        "\r\nMiddleMouse=\r\n", "\r\nRightMouse=\r\n",
        "\r\nMainDic=ienm9311.dat\r\n", "\r\nWindowPos=0 0 640 480\r\n"}) {
    // Each line is searched for with the line break before it, so a key whose name merely ends the
    // same way cannot match.
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(text.find("[options]\r\nDdeTimeOut="), 0u);
}

// A frame that is passed in wins over the setting and is written as it is, even with a negative
// position. Without one, a part that has no value takes its default: {30, 40, none, 500} gives "30
// 40 640 500".
TEST(SettingsFileTest, WindowPosIsWrittenFromTheFrameOrTheSetting) {
  const SettingsKey& key = *FindSettingsKey("WindowPos");
  Settings settings;
  EXPECT_EQ(SettingValueText(key, settings, FrameRectangle{-4, 5, 1024, 700}),
            "-4 5 1024 700");
  EXPECT_EQ(SettingValueText(key, settings, std::nullopt), "0 0 640 480");
  settings.window_pos = {30, 40, std::nullopt, 500};
  EXPECT_EQ(SettingValueText(key, settings, std::nullopt), "30 40 640 500");
}

// Reads a file holding one key's value into default settings.
Settings ReadOne(const std::string& key, const std::string& value,
                 char list_separator = ',') {
  TestApp t;
  // WindowPos also accepts the country's list separator between its numbers, so the tests can
  // choose it.
  t.app.country.s_list = std::string(1, list_separator);
  t.files.AddFile(kIni, "[Options]\r\n" + key + "=" + value + "\r\n");
  // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
  EXPECT_TRUE(ReadSettings(t.app));
  return t.app.settings;
}

// Numbers are read from the front, in decimal or after 0x, and what follows the digits is ignored:
// "12abc" gives 12. A number outside the field's range is refused, not cut down: 65536 for MaxLine
// or -32769 for NameFormat leaves the default. Texts are the other way round and are shortened to
// fit, "inches" to "inch" and forty nines to 32. LayoutSnap 2 is raised to 8, while 0 stays 0.
TEST(SettingsFileTest, ValueForms) {
  using Check = std::function<bool(const Settings&)>;
  // The defaults to compare with. Some checks capture this by reference, so it must live as long
  // as the table.
  const Settings d;
  struct Case {
    const char* key;
    std::string value;
    // A std::function, since the checks that capture `d` could not be plain function pointers.
    Check check;
  } cases[] = {
      {"ViewFlags", "0x1F",
       [](const Settings& s) { return s.view_flags == 31; }},
      {"viewflags", "  0X10  ",
       [](const Settings& s) { return s.view_flags == 16; }},
      {"ViewFlags", "4294967295",
       [](const Settings& s) { return s.view_flags == 0xFFFFFFFF; }},
      {"ViewFlags", "12abc",
       [](const Settings& s) { return s.view_flags == 12; }},
      {"ViewFlags", "0x", [](const Settings& s) { return s.view_flags == 0; }},
      // Out of range, negative or without digits: the default stays.
      {"ViewFlags", "4294967296",
       [&](const Settings& s) { return s.view_flags == d.view_flags; }},
      {"ViewFlags", "99999999999999999999999",
       [&](const Settings& s) { return s.view_flags == d.view_flags; }},
      {"ViewFlags", "-1",
       [&](const Settings& s) { return s.view_flags == d.view_flags; }},
      {"ViewFlags", "abc",
       [&](const Settings& s) { return s.view_flags == d.view_flags; }},
      {"ViewFlags", "",
       [&](const Settings& s) { return s.view_flags == d.view_flags; }},
      {"MaxLine", "65535",
       [](const Settings& s) { return s.max_line == 65535; }},
      {"MaxLine", "0x8000",
       [](const Settings& s) { return s.max_line == 0x8000; }},
      {"MaxLine", "65536",
       [&](const Settings& s) { return s.max_line == d.max_line; }},
      {"MaxLine", "-5",
       [&](const Settings& s) { return s.max_line == d.max_line; }},
      {"NameFormat", "-2",
       [](const Settings& s) { return s.name_format == -2; }},
      {"NameFormat", "32767",
       [](const Settings& s) { return s.name_format == 32767; }},
      {"NameFormat", "-32769",
       [&](const Settings& s) { return s.name_format == d.name_format; }},
      {"NameFormat", "40000",
       [&](const Settings& s) { return s.name_format == d.name_format; }},
      {"RecordChar", "#x",
       [](const Settings& s) { return s.record_char == '#'; }},
      {"FieldChar", " =",
       [](const Settings& s) { return s.field_char == '='; }},
      {"DialPrefix", std::string(40, '9'),
       [](const Settings& s) { return s.dial_prefix == std::string(32, '9'); }},
      {"ExtraChars", "abcdefghij",
       [](const Settings& s) { return s.extra_chars == "abcdefg"; }},
      {"Units", "inches", [](const Settings& s) { return s.units == "inch"; }},
      {"MainDic", "",
       [](const Settings& s) { return s.main_dic == "ienm9311.dat"; }},
      {"Tick", "0",
       [](const Settings& s) {
         return s.tick == 0 && TickInterval(s) == 2000;
       }},
      {"VisibleTab", "0",
       [](const Settings& s) { return VisibleTabChar(s) == '\xBB'; }},
      {"LayoutSnap", "0", [](const Settings& s) { return s.layout_snap == 0; }},
      {"LayoutSnap", "2", [](const Settings& s) { return s.layout_snap == 8; }},
      {"LayoutSnap", "16",
       [](const Settings& s) { return s.layout_snap == 16; }},
      {"MiddleMouse", "Find(x)",
       [](const Settings& s) { return s.middle_mouse == "Find(x)"; }},
      {"RightMouse", "",
       [](const Settings& s) { return !s.right_mouse.has_value(); }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.check(ReadOne(c.key, c.value))) << c.key << "=" << c.value;
  }
}

// A negative position becomes 0, while a size that is zero, negative, absent or too large becomes
// no value. Each part is judged alone: in "7 8 9999999999 20" only the width is lost. Four zeros,
// or no number at all, equal an untouched WindowPos. Blanks, tabs, commas, semicolons and "=" all
// separate.
TEST(SettingsFileTest, WindowPosValues) {
  struct Case {
    const char* value;
    char list_separator;
    WindowPos expected;
  } cases[] = {
      {"-20,10,700,500", ',', {0, 10, 700, 500}},
      {"0 0 0 0", ',', {}},
      {"garbage", ',', {}},
      {"10;20=300 \t400", ',', {10, 20, 300, 400}},
      {"1|2|3|4", '|', {1, 2, 3, 4}},
      {"100 100 0 -5", ',', {100, 100, std::nullopt, std::nullopt}},
      {"5 6", ',', {5, 6, std::nullopt, std::nullopt}},
      {"-1 -1 -1 -1", ',', {0, 0, std::nullopt, std::nullopt}},
      {"7 8 9999999999 20", ',', {7, 8, std::nullopt, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(ReadOne("WindowPos", c.value, c.list_separator).window_pos ==
                c.expected)
        << c.value;
  }
}

TEST(SettingsFileTest, MissingFileLogsAndKeepsTheSettings) {
  TestApp t;
  t.app.settings.view_flags = 77;  // as set before the file is read
  // A missing file is reported as a failure, but the caller can go on with the settings it has.
  EXPECT_FALSE(ReadSettings(t.app));
  EXPECT_EQ(t.LoggedExtended(), std::vector<unsigned>{107});
  Settings expected;
  expected.view_flags = 77;
  EXPECT_TRUE(t.app.settings == expected);
}

TEST(SettingsFileTest, AbsentKeysLeaveSettingsAndFilesFillTheMruList) {
  TestApp t;
  t.app.settings.hit_text_color = 0xABCDEF;
  // Old entries must not survive. An absent option keeps its setting, but an absent file number
  // empties its slot, so "old1" and "old3" turn into empty strings.
  t.app.settings.mru_files = {"old1", "old2", "old3", "old4"};
  t.files.AddFile(
      kIni, "[options]\r\nFlash=9\r\n[files]\r\n2=/b.tex\r\n4= /d.tex \r\n");
  ASSERT_TRUE(ReadSettings(t.app));
  EXPECT_EQ(t.app.settings.flash, 9);
  EXPECT_EQ(t.app.settings.hit_text_color, 0xABCDEFu);
  EXPECT_EQ(t.app.settings.mru_files,
            (std::array<std::string, 4>{"", "/b.tex", "", "/d.tex"}));
}

// Existing sections and keys are matched without regard to case and keep their spelling. Keys that
// are absent go in at the end of their section, here below "; note" and before the next header,
// beginning with DdeTimeOut as the first in the table.
TEST(SettingsFileTest, WritingKeepsUnknownKeysSectionsAndComments) {
  TestApp t;
  t.files.AddFile(kIni,
                  "; written by hand\r\n"
                  "[Other]\r\n"
                  "Colour=blue\r\n"
                  "\r\n"
                  "[OPTIONS]\r\n"
                  "viewflags=1\r\n"
                  "Unknown=kept\r\n"
                  "; note\r\n"
                  "[Search-U-Like]\r\n"
                  "1=kept too\r\n");
  t.app.settings.view_flags = 425;
  ASSERT_TRUE(WriteSettings(t.app));
  const std::string text = t.files.Contents(kIni).value_or("");
  // A result of 0 means that the file begins with exactly this text.
  EXPECT_EQ(text.find("; written by hand\r\n[Other]\r\nColour=blue\r\n\r\n"
                      "[OPTIONS]\r\nviewflags=425\r\nUnknown=kept\r\n; note\r\n"
                      "DdeTimeOut=2\r\n"),
            0u);
  EXPECT_NE(text.find("[Search-U-Like]\r\n1=kept too\r\n"), std::string::npos);
  // This search does respect case, so it would find a second entry written in the table's spelling
  // beside the old "viewflags".
  EXPECT_EQ(text.find("ViewFlags="), std::string::npos);  // not added twice
  Profile reread(text);
  EXPECT_EQ(reread.Get("options", "WindowPos"), "0 0 640 480");
  EXPECT_EQ(reread.Get("files", "1"), "");
}

TEST(SettingsFileTest, FailedWritesAreLoggedAndTheRestIsWritten) {
  TestApp t;
  // The second name holds line breaks and, written as it is, would add lines of its own to the
  // file. It is refused with one message, the other entries are still saved, and Tick keeps its
  // 1000.
  t.app.settings.mru_files = {"/a.tex", "/evil\r\n[options]\r\nTick=1", "", ""};
  EXPECT_FALSE(WriteSettings(t.app));
  EXPECT_EQ(t.LoggedExtended(), std::vector<unsigned>{108});
  Profile written(*t.files.Contents(kIni));
  EXPECT_EQ(written.Get("files", "1"), "/a.tex");
  EXPECT_EQ(written.Get("files", "2"), std::nullopt);
  EXPECT_EQ(written.Get("files", "3"), "");
  EXPECT_EQ(written.Get("options", "Tick"), "1000");
}

TEST(SettingsFileTest, FileThatCannotBeReplacedLogsAndStays) {
  TestApp t;
  t.files.AddFile(kIni, "[options]\r\nFlash=9\r\n");
  t.files.read_only.insert(kIni);
  EXPECT_FALSE(WriteSettings(t.app));
  // One message only: the keys were accepted in memory, and just the replacement of the file
  // failed.
  EXPECT_EQ(t.LoggedExtended(), std::vector<unsigned>{108});
  EXPECT_EQ(*t.files.Contents(kIni), "[options]\r\nFlash=9\r\n");
}

TEST(SettingsFileTest, UnreadableFileFailsEveryKeyAndIsKept) {
  TestApp t;
  t.files.AddFile(kIni, "[options]\r\nFlash=9\r\n");
  t.files.unopenable.insert(kIni);
  EXPECT_FALSE(ReadSettings(t.app));
  EXPECT_EQ(t.LoggedExtended(), std::vector<unsigned>{107});
  // Removes the message of the failed read, so that only those of the write are counted.
  t.app.log.window->Clear();
  EXPECT_FALSE(WriteSettings(t.app));
  // Each key, each of the four files, and the replacement of the file.
  EXPECT_EQ(t.LoggedExtended(),
            std::vector<unsigned>(kSettingsKeyCount + 4 + 1, 108));
  EXPECT_EQ(*t.files.Contents(kIni), "[options]\r\nFlash=9\r\n");
}

}  // namespace
}  // namespace lexora::shell
