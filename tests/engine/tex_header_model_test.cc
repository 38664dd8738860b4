/*
 * Checks the model behind a dialog that edits a database file's header. The model turns each
 * header field into the text of a labelled box, judges typed text by the field's kind and range,
 * and builds a new header from the boxes. The later tests run the whole path: read the header from
 * the file, let a handler change a box in place of the user, and write the result back with a new
 * checksum. A header that fails to read never reaches the dialog.
 */
#include "engine/tex_header_model.h"

#include <string>

#include "engine/password.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"
#include "shell/checksum.h"

namespace lexora::engine {
namespace {

using Model = TexHeaderModel;

// Boxes are found by label, so the tests do not depend on their order. A wrong label fails here
// and still returns the negative index.
int Box(const char* label) {
  int box = Model::FindBox(label);
  EXPECT_GE(box, 0) << label;
  return box;
}

// Values that would show a wrong width or sign: 4000000000 does not fit a signed 32-bit number,
// 0xFFFF must not appear as -1, and -5 and -2 must keep their sign. child_y stays at its default,
// -32768.
TexHeader SampleHeader() {
  TexHeader header = NewHeader();
  header.app_name[5] = 'Z';  // the spare byte after the magic's 0
  header.flags = kHeaderAskPassword;
  header.normal_close = 0xFFFF;
  header.recno_base = -5;
  header.random = 4000000000u;
  header.stop_crc = 12;
  header.child_x = 100;
  header.child_state = -2;
  std::memcpy(header.extra_chars.data(), "-+", 2);
  SetHeaderPassword(header, "Secret");
  return header;
}

TEST(TexHeaderModelTest, EveryFieldShownUnderItsLabel) {
  Model model(SampleHeader());
  ASSERT_EQ(Model::BoxCount(), 17);
  struct Case {
    const char* label;
    const char* text;
  } cases[] = {
      {"App Name", "qLex"},     {"Code Page", "1252"},
      {"TEX Version", "Jly94"}, {"Field Bar Width", "85"},
      {"Flags", "1"},           {"Normal Close", "65535"},
      {"Extra Chars", "-+"},    {"Random", "4000000000"},
      {"Recno Base", "-5"},     {"Password", "Secret"},
      {"Stop CRC", "12"},       {"Child X", "100"},
      {"Child Y", "-32768"},    {"Child State", "-2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model.text(Box(c.label)), c.text) << c.label;
  }
  EXPECT_TRUE(Model::Hidden(Box("Password")));
  EXPECT_FALSE(Model::Hidden(Box("App Name")));
}

// Pairs on either side of a limit, such as 255 and 256 for one byte or 11 and 12 characters for
// the password. Spaces around a number are accepted, but an empty text, a plus sign or trailing
// letters are not.
TEST(TexHeaderModelTest, ValidContentByKindAndRange) {
  struct Case {
    const char* label;
    const char* text;
    bool valid;
  } cases[] = {
      {"Field Bar Width", "255", true},
      {"Field Bar Width", "256", false},
      {"Field Bar Width", "-1", false},
      {"Code Page", "65535", true},
      {"Code Page", "65536", false},
      {"Random", "4294967295", true},
      {"Random", "4294967296", false},
      {"Recno Base", "-2147483648", true},
      {"Recno Base", "2147483648", false},
      {"Child X", "-32768", true},
      {"Child X", "32768", false},
      {"Child X", " 7 ", true},
      {"Child X", "", false},
      {"Child X", "1x", false},
      {"Child X", "+3", false},
      {"App Name", "qLexAB", true},
      {"App Name", "qLexABC", false},
      {"Extra Chars", "12345678", true},
      {"Extra Chars", "123456789", false},
      {"Password", "elevenchars", true},
      {"Password", "twelve-chars", false},
  };
  for (const Case& c : cases) {
    Model model(NewHeader());
    model.SetText(Box(c.label), c.text);
    EXPECT_EQ(model.Valid(Box(c.label)), c.valid) << c.label << " " << c.text;
  }
  Model model(NewHeader());
  // The explicit length keeps the 0 byte inside the string. Four characters would fit, so it is
  // the 0 that makes the text invalid.
  model.SetText(Box("TEX Version"), std::string("Ab\0c", 4));
  EXPECT_FALSE(model.Valid(Box("TEX Version")));
}

TEST(TexHeaderModelTest, ApplyTakesValidChangedBoxesOnly) {
  const TexHeader original = SampleHeader();
  Model model(original);
  model.SetText(Box("Recno Base"), "-100");
  model.SetText(Box("Child Width"), "640");
  // 70000 is above 65535, so Apply leaves 1252 in place and still takes the other boxes.
  model.SetText(Box("Code Page"), "70000");  // invalid: stays
  model.SetText(Box("TEX Version"), "Nov94");
  model.SetText(Box("Password"), "other");
  TexHeader header = model.Apply();
  EXPECT_EQ(header.recno_base, -100);
  EXPECT_EQ(header.child_width, 640);
  EXPECT_EQ(header.code_page, 1252);
  EXPECT_EQ(HeaderVersion(header), 9411);
  // Scrambled again in the header.
  EXPECT_EQ(HeaderPassword(header), "other");
  // The first stored byte differs from the typed 'o', so the password is not kept as plain text.
  EXPECT_NE(header.password[0], 'o');

  // Unchanged boxes keep their bytes, the spare byte of App Name included.
  TexHeader same = Model(original).Apply();
  // Compares encoded bytes, which also covers the spare byte that the App Name box does not show.
  EXPECT_EQ(EncodeTexHeader(same), EncodeTexHeader(original));
  // A changed text is stored as typed and padded with 0 bytes.
  Model shorter(original);
  shorter.SetText(Box("Extra Chars"), "#");
  TexHeader changed = shorter.Apply();
  EXPECT_EQ(changed.extra_chars[0], '#');
  // The '+' of the old "-+" must not survive behind the shorter text.
  EXPECT_EQ(changed.extra_chars[1], 0);
}

class RunModifyTexHeaderTest : public EngineTest {
 protected:
  // The header is passed by pointer because writing fills in its checksum. The file then holds
  // nothing but the header.
  void WriteSample() {
    TexHeader header = SampleHeader();
    auto file = files().Open(db_.path, platform::OpenMode::kCreate);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WriteTexHeader(app_, *file, &header));
  }
  // Decodes the bytes without ReadTexHeader, so a wrong checksum would not hide the fields. The
  // file must hold at least a whole header, as the copy takes its full size.
  TexHeader OnDisk() {
    std::string bytes = FileBytes();
    TexHeaderBytes raw{};
    std::memcpy(raw.data(), bytes.data(), raw.size());
    return DecodeTexHeader(raw);
  }
  // The handler keeps only the pointer and runs later, so text must live until the dialog has run.
  // The string literals passed here do.
  void ChangeRecnoBase(const char* text) {
    platform_.ui.SetDialogHandler(Model::kDialogId,
                                  [text](platform::DialogModel& d) {
                                    auto& model = static_cast<Model&>(d);
                                    model.SetText(Box("Recno Base"), text);
                                    return false;  // Escape takes it too
                                  });
  }
};

TEST_F(RunModifyTexHeaderTest, WritesTheHeaderWithItsChecksum) {
  WriteSample();
  ChangeRecnoBase("41");
  EXPECT_TRUE(RunModifyTexHeader(app_, db_.path, false));
  TexHeader header = OnDisk();
  EXPECT_EQ(header.recno_base, 41);
  // The checksum is computed again after the edit. The old one would make the next read refuse the
  // file.
  EXPECT_EQ(header.alt_stop_crc, TexHeaderChecksum(header));
  EXPECT_EQ(HeaderPassword(header), "Secret");
  // The header still reads back.
  auto file = files().Open(db_.path, platform::OpenMode::kRead);
  EXPECT_TRUE(ReadTexHeader(app_, *file, &header));
}

TEST_F(RunModifyTexHeaderTest, ReadOnlyWritesNothing) {
  WriteSample();
  const std::string before = FileBytes();
  ChangeRecnoBase("41");
  EXPECT_FALSE(RunModifyTexHeader(app_, db_.path, true));
  // The dialog is still shown for a read-only file, but the changed box is dropped and the call
  // returns false.
  EXPECT_EQ(platform_.ui.dialogs_run().size(), 1u);
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(RunModifyTexHeaderTest, MissingFileAndRejectedHeader) {
  EXPECT_FALSE(RunModifyTexHeader(app_, db_.path, false));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{300});

  WriteSample();
  std::string bytes = FileBytes();
  // Byte 20 belongs to the extra characters, so magic and version stay valid and only the checksum
  // can refuse the header. A low bit is flipped because the checksum ignores bit 7.
  bytes[20] ^= 0x01;  // breaks the checksum
  ASSERT_TRUE(platform::WriteWholeFile(files(), db_.path, bytes));
  ForgetLog();
  EXPECT_FALSE(RunModifyTexHeader(app_, db_.path, false));
  EXPECT_TRUE(Logged(83));
  EXPECT_TRUE(platform_.ui.dialogs_run().empty());
  EXPECT_EQ(FileBytes(), bytes);
}

}  // namespace
}  // namespace lexora::engine
