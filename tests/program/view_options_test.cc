/*
 * Tests the model behind the view options dialog without showing a dialog. A model is built from
 * the application state, edited through its setters, and written back by Apply; until then the
 * application keeps its old values. Some controls depend on an active database window, others on a
 * loaded names list, so the tests set these up before building the model. The last test checks the
 * table of check boxes against the mask of editable bits.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string_view>

#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "program/view_options_model.h"
#include "records/name_format_dialog.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::program {
namespace {

class ViewOptionsTest : public ::testing::Test {
 protected:
  ViewOptionsTest() { app.platform = headless.platform(); }

  shell::DatabaseWindow& Open(bool read_only) {
    shell::DatabaseWindow& window = app.frame.AddWindow("/d/a.tex", read_only);
    // 85 is a third of 255, which gives the percentage test a value that has to be rounded.
    window.database().header.field_bar_width = 85;
    shell::SetActiveWindow(app, &window);
    return window;
  }

  platform::HeadlessPlatform headless;
  shell::AppState app;
};

TEST_F(ViewOptionsTest, OkAppliesTheEditedBitsOnly) {
  // Bits the dialog does not edit (stacking, wrapping, ...) stay as they are.
  app.settings.view_flags = 0x0002 | 0x0100 | 0x8000 | 0x0001;
  program::ViewOptionsModel dialog(app);
  EXPECT_TRUE(dialog.flag(0x0001));
  EXPECT_FALSE(dialog.flag(0x0002));  // not one of its boxes
  dialog.set_flag(0x0001, false);
  dialog.set_flag(0x0800, true);
  dialog.set_flag(0x0100, true);  // ignored: not its bit
  dialog.set_menu_bar(false);
  dialog.Apply(app);
  // The flags go from 0x8103 to 0x9902: bit 0x0001 is cleared, 0x0800 is added, and hiding the
  // menu bar sets 0x1000. The bits 0x0002, 0x0100 and 0x8000 pass through untouched.
  EXPECT_EQ(app.settings.view_flags,
            0x0002u | 0x0100 | 0x8000 | 0x0800 | 0x1000);
  EXPECT_FALSE(app.menu.attached);
}

TEST_F(ViewOptionsTest, TextsAreCutToTheirFields) {
  program::ViewOptionsModel dialog(app);
  dialog.set_units("inches");
  dialog.set_right_button_command(std::string(300, 'r'));
  dialog.set_middle_button_command("Next()");
  dialog.hit_back_color = 0x00FF00;
  dialog.Apply(app);
  // Units are cut to 4 characters and mouse commands to 255, so text that is too long is shortened
  // and not refused.
  EXPECT_EQ(app.settings.units, "inch");
  EXPECT_EQ(app.settings.right_mouse, std::string(255, 'r'));
  EXPECT_EQ(app.settings.middle_mouse, "Next()");
  EXPECT_EQ(app.settings.hit_back_color, 0x00FF00u);
}

TEST_F(ViewOptionsTest, DatabaseControlsNeedAnActiveDatabase) {
  {
    program::ViewOptionsModel dialog(app);
    EXPECT_FALSE(dialog.source_view_enabled());
    EXPECT_FALSE(dialog.field_bar_enabled());
    EXPECT_FALSE(dialog.name_format_enabled());
  }
  shell::DatabaseWindow& read_only = Open(true);
  {
    program::ViewOptionsModel dialog(app);
    EXPECT_FALSE(dialog.source_view_enabled());
    EXPECT_TRUE(dialog.field_bar_enabled());
    EXPECT_EQ(dialog.field_bar_width(), 85);
    // The width is shown as a share of 255: 85 * 100 / 255 is 33.3, shown as 33.
    EXPECT_EQ(dialog.FieldBarPercentText(), "33%");
    // A read-only database keeps its view whatever the box says.
    dialog.source_view = true;
    // Widths stop at 255, so 300 shows as 100% and 255 is what Apply stores, even in a read-only
    // database's header.
    dialog.set_field_bar_width(300);
    EXPECT_EQ(dialog.FieldBarPercentText(), "100%");
    dialog.Apply(app);
  }
  EXPECT_FALSE(read_only.source_view());
  EXPECT_EQ(read_only.database().header.field_bar_width, 255);
}

TEST_F(ViewOptionsTest, SourceViewOfAWritableDatabase) {
  shell::DatabaseWindow& window = Open(false);
  program::ViewOptionsModel dialog(app);
  ASSERT_TRUE(dialog.source_view_enabled());
  dialog.source_view = true;
  dialog.Apply(app);
  EXPECT_TRUE(window.source_view());
  EXPECT_EQ(app.frame.status_bar.texts().centre, "No Hit List");
}

TEST_F(ViewOptionsTest, ARecordThatCannotBeLeftKeepsItsView) {
  shell::DatabaseWindow& window = Open(false);
  // This hook decides whether the current record may be left. Switching the view has to ask it
  // first, and on false must give up with the view unchanged.
  app.leave_record = [](shell::AppState&, engine::DatabaseState&) {
    return false;
  };
  EXPECT_FALSE(program::SetSourceView(app, true));
  EXPECT_FALSE(window.source_view());
}

}  // namespace
}  // namespace lexora::program

namespace lexora::program {
namespace {

TEST(ViewOptionsNameFormat, OpensItsDialogOnlyWithTheNamesList) {
  platform::HeadlessPlatform headless;
  shell::AppState app;
  app.platform = headless.platform();
  program::ViewOptionsModel without(app);
  without.ChooseNameFormat(app);
  EXPECT_TRUE(headless.ui.dialogs_run().empty());

  // An empty list is enough: the control depends on the list being present, not on its contents,
  // and no database is open here.
  app.word_lists.names = shell::WordList{};
  program::ViewOptionsModel with(app);
  ASSERT_TRUE(with.name_format_enabled());
  with.ChooseNameFormat(app);
  EXPECT_EQ(headless.ui.dialogs_run(),
            std::vector<int>{records::ChooseNameFormatDialog::kDialogId});
}

}  // namespace
}  // namespace lexora::program

namespace lexora::program {
namespace {

TEST(ViewOptionBoxes, EachEditableBitHasOneBoxWithItsOwnKey) {
  uint32_t bits = 0;
  std::set<char> keys;
  for (const ViewOptionBox& box : ViewOptionBoxes()) {
    // The mask collects the bits seen so far, so a bit that two boxes share is caught at the
    // second box.
    EXPECT_EQ(bits & box.bit, 0u) << box.text;
    bits |= box.bit;
    std::string_view text = box.text;
    size_t amp = text.find('&');
    ASSERT_NE(amp, std::string_view::npos) << text;
    // The character after & is the box's key. Lower-casing makes keys that differ only in case
    // collide, and insert reports a repeat through second.
    EXPECT_TRUE(
        keys.insert(static_cast<char>(std::tolower(text[amp + 1]))).second)
        << text;
  }
  // Equality works both ways: an editable bit without a box fails, and so does a box for a bit
  // outside the mask.
  EXPECT_EQ(bits, kViewOptionBits);
}

}  // namespace
}  // namespace lexora::program
