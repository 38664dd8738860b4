/*
 * Works the sort and dedupe dialogs through their widgets and checks which choices reach the
 * models. The helpers find controls in the active modal dialog by visible text, so they work only
 * while one is open. Two tests queue their steps with WhenShown, which also accepts the dialog;
 * the double-click test sets its own timer, because there the click itself must close it.
 */
#include "app/sort_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "search/dedupe_dialog.h"
#include "search/sort_dialog.h"
#include "search/sort_key.h"

namespace lexora::app {
namespace {

QWidget* Shown() { return QApplication::activeModalWidget(); }

// The control of the open dialog whose text is `text`.
template <typename Widget>
Widget* Control(const QString& text) {
  for (Widget* widget : Shown()->findChildren<Widget*>()) {
    if (widget->text() == text) return widget;
  }
  ADD_FAILURE() << "no control " << text.toStdString();
  return nullptr;
}

QPushButton* Ok() {
  return Shown()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// Call this before the Run function: the timer fires once the dialog's event loop is running.
// `act` is copied into the lambda because it runs after this function has returned. Accepting the
// dialog directly goes past the OK button, so its state has to be checked inside `act`.
template <typename Act>
void WhenShown(Act act) {
  QTimer::singleShot(0, [act] {
    act();
    qobject_cast<QDialog*>(Shown())->accept();
  });
}

TEST(SortViews, SortShowsTheModelAndGivesItTheChoices) {
  using D = search::SortDialog;
  // "Author" is entry 3, hence the current row. The words are given without their flag, so their
  // box shows them but is disabled.
  D model({"(First)", "(Name)", "(Type)", "Author", "Title"}, "Author",
          search::kSortIgnoreBlanks, "a an the");
  WhenShown([] {
    auto* list = Shown()->findChild<QListWidget*>();
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_TRUE(Control<QRadioButton>("&Ascending")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("&Blanks")->isChecked());
    auto* words = Shown()->findChild<QLineEdit*>();
    EXPECT_EQ(words->text(), "a an the");
    EXPECT_FALSE(words->isEnabled());
    Control<QCheckBox>("&First Word(s):")->click();
    EXPECT_TRUE(words->isEnabled());
    words->setText("the");
    Control<QRadioButton>("&Descending")->click();
    Control<QCheckBox>("&Last Word Only")->click();
    list->setCurrentRow(4);
  });
  ASSERT_TRUE(RunSortDialog(model, nullptr));
  EXPECT_EQ(model.SortField(), "Title");
  EXPECT_EQ(model.first_words(), "the");
  // Blanks was never clicked, so its flag from the start is kept beside the three new ones.
  EXPECT_EQ(model.SortFlags(),
            search::kSortDescending | search::kSortIgnoreBlanks |
                search::kSortFirstWords | search::kSortLastWordOnly);
}

TEST(SortViews, ADoubleClickedFieldIsOk) {
  search::SortDialog model({"(First)", "Title"}, "", 0, "");
  QTimer::singleShot(0, [] {
    auto* list = Shown()->findChild<QListWidget*>();
    list->setCurrentRow(1);
    Q_EMIT list->itemDoubleClicked(list->item(1));
  });
  ASSERT_TRUE(RunSortDialog(model, nullptr));
  EXPECT_EQ(model.SortField(), "Title");
}

TEST(SortViews, DedupeSelectsFieldsOnlyWhenTheModelLetsIt) {
  using D = search::DedupeDialog;
  D model({"(First)", "(Name)", "Title"}, false);
  WhenShown([] {
    auto* list = Shown()->findChild<QListWidget*>();
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(Ok()->isEnabled());
    // Choosing by field needs at least one field, so OK goes off until something in the list is
    // selected.
    Control<QRadioButton>("A &selection of fields:")->click();
    EXPECT_TRUE(list->isEnabled());
    EXPECT_FALSE(Ok()->isEnabled());
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    EXPECT_TRUE(Ok()->isEnabled());
    Control<QRadioButton>("Only &indexed words")->click();
  });
  ASSERT_TRUE(RunDedupeDialog(model, nullptr));
  search::DedupeChoice choice = model.Choice();
  // The names come from items 0 and 2; the unselected "(Name)" between them is left out.
  EXPECT_EQ(choice.names, (std::vector<std::string>{"(First)", "Title"}));
  EXPECT_TRUE(choice.indexed_words);
}

}  // namespace
}  // namespace lexora::app
