/*
 * Runs four list dialogs with real widgets and checks what each model reports after OK. A test
 * queues its choice through WhenShown before the blocking Run call; the choice is made on the list
 * widget, the dialog is accepted, and the result is read from the model.
 */
#include "app/list_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include "evaluator/choose_function.h"
#include "records/name_format_dialog.h"
#include "records/word_picker.h"
#include "search/list_all_hits.h"

namespace lexora::app {
namespace {

// Must be called before the Run function, whose modal loop is what fires the timer. The lambda
// takes a copy of act, since WhenShown returns before it runs.
template <typename Act>
void WhenShown(Act act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog->findChild<QListWidget*>());
    dialog->accept();
  });
}

TEST(ListViews, ANameFormatChosenFromItsLines) {
  records::ChooseNameFormatDialog model({"A=Smith", "B=Jones"}, true, 0);
  WhenShown([](QListWidget& list) {
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.currentRow(), 0);
    list.setCurrentRow(1);
  });
  ASSERT_TRUE(RunChooseNameFormat(model, nullptr));
  EXPECT_EQ(model.NameFormat(), 1);
}

TEST(ListViews, AFunctionChosenWithItsArguments) {
  evaluator::ChooseFunctionModel model(',');
  WhenShown([](QListWidget& list) {
    EXPECT_EQ(list.count(), 52);
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.item(1)->text(), "AddDays(date,number)");
    list.setCurrentRow(1);
  });
  ASSERT_TRUE(RunChooseFunction(model, nullptr));
  EXPECT_EQ(model.SelectedLine(), "AddDays(date,number)");
}

TEST(ListViews, AVocabularyTakesTheItemsSelectedAtOk) {
  records::WordPickerModel model(true, {"red", "green", "blue"});
  WhenShown([](QListWidget& list) {
    list.item(0)->setSelected(true);
    list.item(2)->setSelected(true);
    list.item(0)->setSelected(false);  // changed its mind
    list.item(1)->setSelected(true);
  });
  ASSERT_TRUE(RunWordPicker(model, nullptr));
  // The result is in list order, not the order of selection: blue was picked before green. Red was
  // taken back before OK and is left out.
  EXPECT_EQ(model.Chosen(), (std::vector<std::string>{"green", "blue"}));
}

TEST(ListViews, SearchHitsNarrowByTheTermsChosen) {
  search::SearchHitsDialog model({"dog", "Cat", "cow"});
  WhenShown([](QListWidget& list) {
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->text(), "Cat");  // sorted without regard to case
    // The sorted lines are Cat, cow and dog, so rows 0 and 2 give "Cat | dog" although dog was
    // handed in first.
    list.item(0)->setSelected(true);
    list.item(2)->setSelected(true);
  });
  ASSERT_TRUE(RunSearchHits(model, nullptr));
  EXPECT_EQ(model.NarrowCommand(), "Cat | dog");
}

}  // namespace
}  // namespace lexora::app
