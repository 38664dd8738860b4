#include "app/view_options_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "platform/headless/headless_platform.h"
#include "program/view_options_model.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

TEST(ViewOptionsView, BoxesEditTheModelAndOkLeavesItToApply) {
  platform::HeadlessPlatform headless;
  shell::AppState app;
  app.platform = headless.platform();
  app.settings.view_flags = 0x0008;  // status bar shown, menu bar shown
  program::ViewOptionsModel model(app);
  ViewOptionsView view(app, model, nullptr);

  QCheckBox* menu = view.Box(program::kViewMenuBarHidden);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isChecked());  // the box shows the menu bar
  EXPECT_TRUE(view.Box(0x0008)->isChecked());
  EXPECT_FALSE(view.Box(0x0800)->isChecked());
  menu->setChecked(false);
  view.Box(0x0800)->setChecked(true);
  EXPECT_FALSE(model.menu_bar());
  EXPECT_TRUE(model.flag(0x0800));
  // Without a database the field bar stays as it is.
  EXPECT_FALSE(view.field_bar()->isEnabled());

  model.Apply(app);
  EXPECT_EQ(app.settings.view_flags & (0x1000 | 0x0800 | 0x0008),
            0x1000u | 0x0800u | 0x0008u);
}

}  // namespace
}  // namespace lexora::app
