/*
 * Tests the dialogs that choose a name or a field, each run modally over its model. WhenShown must
 * come before the Run call, which blocks until the queued action has changed the controls and
 * accepted the dialog; the outcome is then read from the model.
 */
#include "app/choose_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include "records/choose_dialogs.h"

namespace lexora::app {
namespace {

// Runs `act` on the dialog once it is up, then ends it with OK.
template <typename Act>
void WhenShown(Act act) {
  // The action is captured by copy, for the timer fires after WhenShown has returned.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
    dialog->accept();
  });
}

TEST(ChooseViews, ANameChosenFromTheListOrTyped) {
  records::ChooseNameModel model(600, "Choose Record Type",
                                 {"Article", "Book", "Default"}, "Default");
  WhenShown([](QDialog& dialog) {
    auto* names = dialog.findChild<QComboBox*>();
    EXPECT_EQ(names->count(), 3);
    EXPECT_EQ(names->currentText(), "Default");
    names->setEditText("Book");
  });
  ASSERT_TRUE(RunChooseName(model, nullptr));
  EXPECT_EQ(model.text(), "Book");

  WhenShown([](QDialog& dialog) {
    dialog.findChild<QComboBox*>()->setEditText(QString(40, 'x'));
  });
  ASSERT_TRUE(RunChooseName(model, nullptr));
  // Of the 40 characters entered the model gives back 31.
  EXPECT_EQ(model.text(), std::string(31, 'x'));
}

TEST(ChooseViews, AFieldChosenFromTheList) {
  records::ChooseFieldModel model({"Title", "Author", "Year"}, {0, 2, 3});
  WhenShown([](QDialog& dialog) {
    dialog.findChild<QListWidget*>()->setCurrentRow(1);
  });
  ASSERT_TRUE(RunChooseField(model, nullptr));
  // The answer is the position, not the row: row 1 of {0, 2, 3} is 2.
  EXPECT_EQ(model.SelectedPosition(), 2);
}

}  // namespace
}  // namespace lexora::app
