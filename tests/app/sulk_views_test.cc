/*
 * Checks two modal views: a search form laid out from a definition, and the dialog that saves or
 * recalls a named search. Both tests queue a lambda that finds widgets by object name, works them
 * and closes the dialog with a button while the Run call waits. The results are then read from the
 * models.
 */
#include "app/sulk_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "search/search_fixture.h"
#include "search/sulk_dialog.h"

namespace lexora::app {
namespace {

class SulkViewTest : public search::SearchTest {
 protected:
  void SetUp() override {
    Build();
    app_.settings_directory = dir_.path();
  }
};

TEST_F(SulkViewTest, BoxesAndButtonsStandWhereTheModelPutsThem) {
  search::SulkDefinition definition;
  definition.caption = "Find Books";
  definition.rect = {0, 0, 200, 80};
  // Each line holds a label, a field, and the rectangles of the label and its box. The middle line
  // has no field and gets no edit box, but box names keep the line's index, so the year is
  // sulk_box_2.
  definition.lines = {{"&Author:", "Author", {4, 4, 40, 10}, {50, 4, 90, 12}},
                      {"Some words", "", {4, 20, 80, 10}, {}},
                      {"Year:", "Year", {4, 36, 40, 10}, {50, 36, 90, 12}}};
  search::SulkDialog model(app_, db_, definition, 0x0101, 0, "");
  QTimer::singleShot(0, [&model] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Find Books");
    auto* author = dialog->findChild<QLineEdit*>("sulk_box_0");
    auto* year = dialog->findChild<QLineEdit*>("sulk_box_2");
    auto* find = dialog->findChild<QPushButton*>("sulk_button_51");
    auto* cancel = dialog->findChild<QPushButton*>("sulk_button_59");
    ASSERT_TRUE(author && year && find && cancel);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("sulk_box_1"), nullptr);
    EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 2);
    EXPECT_TRUE(find->isDefault());
    // Only relative places are compared, not exact pixels.
    EXPECT_GT(year->geometry().top(), author->geometry().bottom());
    EXPECT_GT(find->geometry().left(), author->geometry().right());
    EXPECT_LT(cancel->geometry().top() - find->geometry().top(),
              3 * find->height());

    // A widget receives the keyboard focus only in an active window, so the test waits for that
    // before it moves the focus and checks the model.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    find->click();  // nothing entered: the form stays
    EXPECT_TRUE(dialog->isVisible());
    year->setFocus();
    EXPECT_EQ(model.focused(), 2u);
    QTest::keyClicks(year, ">1990");
    EXPECT_EQ(model.boxes()[2].text, ">1990");
    find->click();
  });
  ASSERT_TRUE(RunSulk(model, nullptr));
  // The typed operator is kept and follows the field's name; the empty author box adds nothing.
  EXPECT_EQ(model.command(), "Year>1990");
  // Message 535 is there once although Find was pressed twice: the press with text entered adds
  // none.
  EXPECT_EQ(platform_.ui.message_ids(0), std::vector<unsigned>{535});
}

TEST(SaveRecallView, PickDeleteAndOk) {
  search::SaveRecallDialog model("Recall Search", {"alpha", "beta", "gamma"});
  QTimer::singleShot(0, [&model] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>("save_recall_name");
    auto* names = dialog->findChild<QListWidget*>("save_recall_names");
    auto* remove = dialog->findChild<QPushButton*>("save_recall_delete");
    QPushButton* ok =
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(name && names && remove && ok);
    EXPECT_EQ(names->count(), 3);
    EXPECT_FALSE(ok->isEnabled());
    // Selecting a row copies its name into the edit box, which is what Delete then acts on.
    // Deleting clears the box and adds the name to the model's deleted list.
    names->setCurrentRow(1);
    EXPECT_EQ(name->text(), "beta");
    remove->click();
    EXPECT_EQ(names->count(), 2);
    EXPECT_EQ(name->text(), "");
    // A name that is not in the list is enough to enable OK.
    QTest::keyClicks(name, "mine");
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
  });
  ASSERT_TRUE(RunSaveRecall(model, nullptr));
  EXPECT_EQ(model.ChosenName(), "mine");
  EXPECT_EQ(model.deleted(), std::vector<std::string>{"beta"});
}

}  // namespace
}  // namespace lexora::app
