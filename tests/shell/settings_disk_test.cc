// The settings file on real files, through the headless platform.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "settings_fakes.h"
#include "shell/app_state.h"
#include "shell/settings_file.h"

namespace lexora::shell {
namespace {

// Runs WriteSettings and ReadSettings on a real temporary directory, to show what files in memory
// cannot: that the file on disk is complete and stands alone there.
class SettingsDiskTest : public ::testing::Test {
 protected:
  SettingsDiskTest() {
    app_.platform = headless_.platform();
    app_.settings_directory = dir_.path();
    settings_test::StartLogWindow(app_);
  }

  // The iterator gives no fixed order, so compare the result with more than one name only after
  // sorting.
  std::vector<std::string> DirectoryNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  AppState app_;
};

TEST_F(SettingsDiskTest, WrittenSettingsReadBack) {
  app_.settings.view_flags = 0x1234;
  app_.settings.middle_mouse = "Find(\"x\")";
  app_.settings.mru_files[2] = dir_.File("c d.tex");
  // The frame rectangle goes into the file but not into app_.settings, which is why the expected
  // window_pos is set by hand below.
  ASSERT_TRUE(WriteSettings(app_, FrameRectangle{3, 4, 500, 400}));
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"qlex.ini"});

  AppState read;
  read.platform = headless_.platform();
  read.settings_directory = dir_.path();
  ASSERT_TRUE(ReadSettings(read));
  Settings expected = app_.settings;
  expected.window_pos = {3, 4, 500, 400};
  EXPECT_TRUE(read.settings == expected);
  EXPECT_TRUE(settings_test::LoggedExtended(app_).empty());
}

TEST_F(SettingsDiskTest, FullDiskKeepsTheOldFile) {
  ASSERT_TRUE(WriteSettings(app_));
  std::string before;
  ASSERT_TRUE(platform::ReadWholeFile(headless_.files, SettingsFilePath(app_),
                                      &before));
  // One hundred bytes are too few for the settings text, so the write fails before the old file is
  // replaced.
  headless_.files.set_free_space(100);
  app_.settings.flash = 9;
  EXPECT_FALSE(WriteSettings(app_));
  EXPECT_EQ(settings_test::LoggedExtended(app_), std::vector<unsigned>{108});
  std::string after;
  ASSERT_TRUE(
      platform::ReadWholeFile(headless_.files, SettingsFilePath(app_), &after));
  EXPECT_EQ(after, before);
  // What was written before the space ran out must be removed as well, leaving only the old file.
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"qlex.ini"});
}

}  // namespace
}  // namespace lexora::shell
