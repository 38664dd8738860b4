/*
 * Checks the name format dialog first as a bare model and then through the function that runs it.
 * In the second part a handler stands in for the user, and its return value decides whether the
 * selection reaches the settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_platform.h"
#include "records/name_format_dialog.h"
#include "shell/app_state.h"

namespace lexora::records {
namespace {

TEST(ChooseNameFormatDialogTest, SelectionAndOk) {
  ChooseNameFormatDialog dialog({"A=Smith, Jones, Brown", "B=SMITH"}, true, 1);
  EXPECT_EQ(dialog.selected(), 1);
  EXPECT_TRUE(dialog.ok_enabled());
  // An index outside the two lines clears the selection. A double click counts only on an existing
  // line, which it also selects.
  dialog.Select(7);
  EXPECT_EQ(dialog.NameFormat(), -1);
  EXPECT_FALSE(dialog.DoubleClick(2));
  EXPECT_TRUE(dialog.DoubleClick(0));
  EXPECT_EQ(dialog.NameFormat(), 0);

  // A stored choice beyond the end of the list opens with nothing selected.
  ChooseNameFormatDialog beyond({"A=x"}, true, 5);
  EXPECT_EQ(beyond.selected(), -1);
  ChooseNameFormatDialog none({}, false, 0);
  EXPECT_FALSE(none.ok_enabled());
  EXPECT_FALSE(none.DoubleClick(0));
}

TEST(ChooseNameFormatDialogTest, RunStoresTheChoiceOnOk) {
  platform::HeadlessPlatform platform;
  shell::AppState app;
  app.platform = platform.platform();
  app.word_lists.names.emplace();
  // The length is given because the text holds zero bytes; without it the string would end after
  // "one". An empty entry closes the list.
  app.word_lists.names->block = std::string("one\0two\0three\0\0", 15);
  app.settings.name_format = 2;

  std::vector<std::string> shown;
  platform.ui.SetDialogHandler(
      ChooseNameFormatDialog::kDialogId, [&](platform::DialogModel& model) {
        // The cast is valid because the handler is registered under this dialog's own id.
        auto& dialog = static_cast<ChooseNameFormatDialog&>(model);
        shown = dialog.lines();
        EXPECT_EQ(dialog.selected(), 2);
        dialog.Select(1);
        return true;
      });
  RunChooseNameFormatDialog(app);
  EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(app.settings.name_format, 1);

  // The selection changes before the cancel, so the setting stays 1 only if the model's state is
  // dropped.
  platform.ui.SetDialogHandler(
      ChooseNameFormatDialog::kDialogId, [](platform::DialogModel& model) {
        static_cast<ChooseNameFormatDialog&>(model).Select(-1);
        return false;  // Cancel
      });
  RunChooseNameFormatDialog(app);
  EXPECT_EQ(app.settings.name_format, 1);

  // With OK, an empty selection is a choice like the others and is stored as -1.
  platform.ui.SetDialogHandler(
      ChooseNameFormatDialog::kDialogId, [](platform::DialogModel& model) {
        static_cast<ChooseNameFormatDialog&>(model).Select(-1);
        return true;
      });
  RunChooseNameFormatDialog(app);
  EXPECT_EQ(app.settings.name_format, -1);
}

}  // namespace
}  // namespace lexora::records
