/*
 * Works the modal Define Records dialog from inside its own event loop. A zero timer, armed before
 * the blocking RunDefineRecords call, finds the dialog, clicks its buttons and presses OK. What
 * the test checks afterwards comes from the model, which holds the outcome once the dialog is
 * gone.
 */
#include "app/define_records_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/headless/headless_platform.h"
#include "records/define_records_model.h"
#include "records/definitions.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

TEST(DefineRecordsView, AFieldTypeAppendedToTheSelectedRecordType) {
  platform::HeadlessPlatform headless;
  shell::AppState app;
  app.platform = headless.platform();
  records::Definitions defs = records::DefaultDefinitions();
  records::DefineRecordsModel model(app, &defs, "", "Default", {}, false);
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QList<QListWidget*> lists = dialog->findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 3);
    EXPECT_EQ(lists[0]->currentItem()->text(), "Default");
    EXPECT_EQ(lists[1]->count(), 1);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == "A&ppend") button->click();
      if (button->text() == "&Make...") EXPECT_FALSE(button->isEnabled());
    }
    EXPECT_EQ(lists[1]->count(), 2);
    dialog->findChild<QDialogButtonBox*>()
        ->button(QDialogButtonBox::Ok)
        ->click();
  });
  ASSERT_TRUE(RunDefineRecords(app, model, 0, nullptr));
  ASSERT_EQ(model.types().size(), 1u);
  // The default type starts with one field, Text. Append takes its list from 1 entry to 2 without
  // asking for anything, and the added field is a Text as well.
  EXPECT_EQ(model.types()[0].fields,
            (std::vector<std::string>{"Text", "Text"}));
}

}  // namespace
}  // namespace lexora::app
