/*
 * Checks that a picture file is read by the format its extension names and that a failed read
 * leaves its reason in the log. Test files are written to a temporary directory and read through
 * an application on the headless platform. The fixture gives that application a log window model,
 * whose text the tests search.
 */
#include "layout/read_picture.h"

#include <memory>
#include <string>

#include "gtest/gtest.h"
#include "layout/picture_tools.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "shell/app_state.h"
#include "shell/log_window.h"
#include "shell/run_flags.h"

namespace lexora::layout {
namespace {

class ReadPictureTest : public ::testing::Test {
 protected:
  ReadPictureTest() {
    app.platform = headless.platform();
    app.phase = shell::Phase::kRunning;
    app.run_flags = shell::kRunLogWindow;
    // Logged reads through this pointer without a check, so the model must exist before a test
    // body runs.
    app.log.window = std::make_unique<shell::LogWindowModel>();
  }
  std::string Logged() const { return app.log.window->text(); }

  // Members are destroyed in reverse order, so the platform outlives the application that was
  // given it.
  platform::HeadlessPlatform headless;
  shell::AppState app;
  platform::TempDir dir;
};

TEST_F(ReadPictureTest, ReadsByTheExtensionWhateverItsCase) {
  EXPECT_EQ(FormatOfFile("a/B.Bmp"), PictureFormat::kBitmap);
  EXPECT_EQ(FormatOfFile("x.dib"), PictureFormat::kBitmap);
  EXPECT_EQ(FormatOfFile("x.TIFF"), PictureFormat::kTiff);
  EXPECT_EQ(FormatOfFile("x.mac"), PictureFormat::kMacPaint);
  // The extension is looked for in the last part of the path, so a dot in a directory name does
  // not count.
  EXPECT_EQ(FormatOfFile("dir.gif/picture"), PictureFormat::kUnknown);
  EXPECT_EQ(FormatOfFile("x.jpg"), PictureFormat::kUnknown);

  // A bitmap named as a PCX is read as a PCX, and refused.
  std::vector<uint8_t> bitmap = {'B', 'M'};
  // 200 bytes are more than the 128 of a PCX header, so the PCX reading below fails on the
  // contents and not on the length.
  bitmap.resize(200, 0);
  // The values are little-endian and small, so setting the low byte is enough: pixels at 54, info
  // header of 40, 1 by 1 pixel, 1 plane, 24 bits.
  bitmap[10] = 54;
  bitmap[14] = 40;
  bitmap[18] = 1;
  bitmap[22] = 1;
  bitmap[26] = 1;
  bitmap[28] = 24;
  bitmap[54] = 0xFF;  // blue
  WriteBytes(dir.File("one.BMP"), bitmap);
  WriteBytes(dir.File("one.pcx"), bitmap);
  PictureFile file = ReadPicture(app, dir.File("one.BMP"));
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.pages[0].at(0, 0), Rgb(0, 0, 255));
  EXPECT_EQ(Logged(), "");
  EXPECT_EQ(ReadPicture(app, dir.File("one.pcx")).error,
            PictureError::kBadHeader);
}

TEST_F(ReadPictureTest, LogsWhyAPictureCannotBeRead) {
  struct Case {
    std::string name;
    std::string contents;
    PictureError error;
  };
  const Case cases[] = {
      {"missing.bmp", "", PictureError::kCannotOpen},
      {"short.bmp", "BM", PictureError::kShortHeader},
      {"other.bmp", std::string(60, 'x'), PictureError::kBadHeader},
      {"picture.jpg", "whatever", PictureError::kBadHeader},
  };
  for (const Case& c : cases) {
    // Empty contents mean that no file is written, which makes the case of the missing file.
    if (!c.contents.empty()) {
      WriteBytes(dir.File(c.name),
                 std::vector<uint8_t>(c.contents.begin(), c.contents.end()));
    }
    // Cleared so that a message from the case before cannot satisfy the search below.
    app.log.window->Clear();
    PictureFile file = ReadPicture(app, dir.File(c.name));
    EXPECT_EQ(file.error, c.error) << c.name;
    EXPECT_TRUE(file.pages.empty());
    char code[8];
    // The log gives the error's number in four digits, padded with zeros, so a number 7 would be
    // looked for as 0007.
    std::snprintf(code, sizeof code, "%04u", static_cast<unsigned>(c.error));
    EXPECT_NE(Logged().find(std::string("Extended Message ") + code),
              std::string::npos)
        << c.name << ": " << Logged();
  }
}

}  // namespace
}  // namespace lexora::layout
