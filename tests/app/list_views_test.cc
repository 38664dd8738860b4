#include "app/list_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include "records/name_format_dialog.h"
#include "records/word_picker.h"

namespace lexora::app {
namespace {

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

TEST(ListViews, AVocabularyTakesTheItemsSelectedAtOk) {
  records::WordPickerModel model(true, {"red", "green", "blue"});
  WhenShown([](QListWidget& list) {
    list.item(0)->setSelected(true);
    list.item(2)->setSelected(true);
    list.item(0)->setSelected(false);  // changed its mind
    list.item(1)->setSelected(true);
  });
  ASSERT_TRUE(RunWordPicker(model, nullptr));
  EXPECT_EQ(model.Chosen(), (std::vector<std::string>{"green", "blue"}));
}

}  // namespace
}  // namespace lexora::app
