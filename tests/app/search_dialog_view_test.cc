/*
 * Works the modal search dialog from a zero timer while RunSearchDialog waits, then reads the
 * typed text from the model.
 */
#include "app/search_dialog_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include "search/search_dialog.h"

namespace lexora::app {
namespace {

TEST(SearchDialogView, TypedOrPickedAndOkOnlyWithText) {
  search::SearchDialog model("Find Records", {"cat", "dog [or] cow"});
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Find Records");
    auto* command = dialog->findChild<QComboBox*>();
    QPushButton* ok =
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(command->count(), 2);
    // Blanks alone do not count as text, so OK stays disabled.
    command->setEditText("  ");
    EXPECT_FALSE(ok->isEnabled());
    command->setEditText("title=rose");
    EXPECT_TRUE(ok->isEnabled());
    // Closes the dialog; until then RunSearchDialog does not return.
    ok->click();
  });
  ASSERT_TRUE(RunSearchDialog(model, nullptr));
  EXPECT_EQ(model.text(), "title=rose");
}

}  // namespace
}  // namespace lexora::app
