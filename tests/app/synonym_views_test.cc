/*
 * Works the synonym dialog as a person would and checks the word block that OK leaves in the
 * model. The dialog runs modally on a model built from a block in memory, while a queued callback
 * edits its widgets from inside.
 */
#include "app/synonym_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "platform/headless/headless_platform.h"
#include "search/synonym_dialogs.h"
#include "shell/app_state.h"
#include "shell/word_lists.h"

namespace lexora::app {
namespace {

TEST(SynonymViews, AnExpansionEditedAndATriggerDeleted) {
  platform::HeadlessPlatform headless;
  shell::AppState app;
  app.platform = headless.platform();
  shell::WordList list;
  // The length is given because the block holds NULs: 16 + 1 characters for cat, 10 + 1 for dog,
  // the closing NUL and the literal's own make 30.
  list.block = std::string("cat feline,kitty\0dog canine\0\0", 30);
  search::SynonymsDialog model(list, ',');
  // Queued first, because RunSynonyms does not return until the dialog closes; its event loop runs
  // this.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* triggers = dialog->findChild<QListWidget*>();
    ASSERT_EQ(triggers->count(), 2);
    triggers->setCurrentRow(0);
    auto* expansion = dialog->findChild<QLineEdit*>();
    EXPECT_EQ(expansion->text(), "feline,kitty");
    expansion->setText("feline");
    // setText does not emit textEdited, so the signal that typing would send is raised by hand.
    Q_EMIT expansion->textEdited("feline");
    triggers->setCurrentRow(1);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == "&Delete") button->click();
    }
    EXPECT_EQ(triggers->count(), 1);
    dialog->findChild<QDialogButtonBox*>()
        ->button(QDialogButtonBox::Ok)
        ->click();
  });
  ASSERT_TRUE(RunSynonyms(app, model, nullptr));
  std::string block = model.BlockAfterOk();
  EXPECT_NE(block.find("cat"), std::string::npos);
  EXPECT_NE(block.find("feline"), std::string::npos);
  EXPECT_EQ(block.find("kitty"), std::string::npos);
  EXPECT_EQ(block.find("dog"), std::string::npos);
}

}  // namespace
}  // namespace lexora::app
