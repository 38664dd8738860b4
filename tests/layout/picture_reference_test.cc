/*
 * Checks how a picture reference, a line of text with a file name, an optional size and named
 * options, is parsed and what display size follows from it. The fixture gives the application a
 * glossary, from which names between percent signs are replaced. Parsing yields an optional that
 * is empty for blank text, so tests look at it before reading members.
 */
#include "layout/picture_reference.h"

#include <string>

#include "gtest/gtest.h"
#include "shell/app_state.h"
#include "shell/word_lists.h"

namespace lexora::layout {
namespace {

class PictureReferenceTest : public ::testing::Test {
 protected:
  PictureReferenceTest() {
    // The entries cover a name parted from its value by a space, one parted by an equals sign, and
    // one with no value.
    shell::WordList glossary;
    glossary.block = shell::WordListBlock(
        {"Pics /home/ann/pictures", "scans=/srv/scans", "x"});
    app.word_lists.glossary = glossary;
  }
  shell::AppState app;
};

TEST_F(PictureReferenceTest, ReadsTheFileTheSizeAndTheOptions) {
  struct Case {
    const char* text;
    const char* file;
    int width, height;
  };
  // Glossary names match in any case, and values go in as they stand: %SCANS%/%Pics%.tif joins two
  // absolute paths, hence the double slash. A negative width becomes 0 while the height beside it
  // is kept.
  const Case cases[] = {
      {"cat.bmp", "cat.bmp", 0, 0},
      {"  cat.bmp 120 80", "cat.bmp", 120, 80},
      {"\"my cat.bmp\" 10 20", "my cat.bmp", 10, 20},
      {"%pics%/cat.gif", "/home/ann/pictures/cat.gif", 0, 0},
      {"%SCANS%/%Pics%.tif", "/srv/scans//home/ann/pictures.tif", 0, 0},
      // A name the glossary lacks stays as written, and so does a lone %.
      {"%nope%/100%.bmp", "%nope%/100%.bmp", 0, 0},
      // One number is no size.
      {"cat.bmp 120", "cat.bmp", 0, 0},
      {"cat.bmp -5 80", "cat.bmp", 0, 80},
  };
  for (const Case& c : cases) {
    std::optional<PictureReference> r = ParsePictureReference(app, c.text);
    ASSERT_TRUE(r) << c.text;
    EXPECT_EQ(r->file, c.file) << c.text;
    EXPECT_EQ(r->width, c.width) << c.text;
    EXPECT_EQ(r->height, c.height) << c.text;
  }
  EXPECT_FALSE(ParsePictureReference(app, ""));
  EXPECT_FALSE(ParsePictureReference(app, "   "));
  // A name that is too long is cut to the limit and not refused.
  std::string long_name(300, 'a');
  EXPECT_EQ(ParsePictureReference(app, long_name)->file.size(),
            kMaxPictureName);

  // The unknown Bogus is passed over together with its number, so X after it is still read. Option
  // names match in any case.
  std::optional<PictureReference> r = ParsePictureReference(
      app, "fax.tif 0 0 zoom 60 PAGE 2 Rotate 90 invert 1 Bogus 3 X 40 Y");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->zoom, 60);
  EXPECT_EQ(r->page, 2);
  EXPECT_EQ(r->rotate, 90);
  EXPECT_EQ(r->invert, true);
  EXPECT_EQ(r->x, 40);
  EXPECT_FALSE(r->y);  // no number after it
  // Options without a size.
  r = ParsePictureReference(app, "fax.tif Page 3");
  EXPECT_EQ(r->width, 0);
  EXPECT_EQ(r->page, 3);
}

TEST_F(PictureReferenceTest, DisplaySizeIsTheGivenOneTheIconsOrItsOwn) {
  Picture picture;
  NewPicture(48, 20, kWhite, &picture);
  // The optional is dereferenced unchecked, so text passed here must name a file.
  auto size = [&](const char* text) {
    PictureSize s = DisplaySize(*ParsePictureReference(app, text), picture);
    return std::to_string(s.width) + "x" + std::to_string(s.height);
  };
  // A given size counts when both sides are above zero; 100 by 0 falls back to the picture's own
  // 48 by 20. An icon without a size is 32 by 32 whatever its pixels.
  EXPECT_EQ(size("a.bmp"), "48x20");
  EXPECT_EQ(size("a.bmp 100 50"), "100x50");
  EXPECT_EQ(size("a.bmp 100 0"), "48x20");
  EXPECT_EQ(size("a.ICO"), "32x32");
  EXPECT_EQ(size("a.ico 64 64"), "64x64");
}

}  // namespace
}  // namespace lexora::layout
