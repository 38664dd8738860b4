/*
 * Checks the search form's lists, value box and buttons against the search::SearchFormDialog
 * model. The fixture builds two Book records with different authors. A queued lambda then picks
 * fields and an operator, types a value and closes the form while RunSearchForm waits.
 */
#include "app/search_form_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "search/search_fixture.h"
#include "search/search_form.h"

namespace lexora::app {
namespace {

class SearchFormViewTest : public search::SearchTest {
 protected:
  void SetUp() override {
    records_.push_back(search::TestRecord{"Book", "", {{"Author", "Smith"}}});
    records_.push_back(search::TestRecord{"Book", "", {{"Author", "Jones"}}});
    Build();
    app_.global_definitions = defs_;
  }
};

TEST_F(SearchFormViewTest, ListsValueAndButtonsFollowTheModel) {
  search::SearchFormDialog model(app_, db_, "Find Records", 0);
  QTimer::singleShot(0, [&model] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Find Records");
    auto* fields = dialog->findChild<QComboBox*>("search_form_fields");
    auto* operators = dialog->findChild<QComboBox*>("search_form_operators");
    auto* value = dialog->findChild<QLineEdit*>("search_form_value");
    auto* find_all = dialog->findChild<QPushButton*>("search_form_find_all");
    QPushButton* ok =
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(fields && operators && value && find_all && ok);
    EXPECT_TRUE(fields->font().bold());
    EXPECT_EQ(fields->itemText(0), "(Any text field)");
    EXPECT_EQ(operators->count(), 14);
    EXPECT_FALSE(ok->isEnabled());

    int author = fields->findText("Author");
    ASSERT_GE(author, 0);
    fields->setCurrentIndex(author);
    // setCurrentIndex does not emit activated, which is how the choice reaches the model, so the
    // test emits it.
    Q_EMIT fields->activated(author);
    EXPECT_EQ(model.field_name(), "Author");
    // "Sm" is completed to "Smith" from the stored authors. The added "ith" is left selected, so
    // the next key typed replaces it.
    QTest::keyClicks(value, "Sm");
    EXPECT_EQ(value->text(), "Smith");
    EXPECT_EQ(value->selectedText(), "ith");
    EXPECT_TRUE(ok->isEnabled());

    int born = fields->findText("Born");
    fields->setCurrentIndex(born);
    Q_EMIT fields->activated(born);
    // This field has 8 operators where the form opened with 14, and changing the field also
    // empties the value.
    EXPECT_EQ(operators->count(), 8);
    EXPECT_EQ(operators->itemText(0), "is equal to");
    EXPECT_EQ(value->text(), "");
    EXPECT_FALSE(ok->isEnabled());
    // This operator needs no value, so the box is hidden and OK is enabled without text.
    operators->setCurrentIndex(6);
    Q_EMIT operators->activated(6);  // is empty
    EXPECT_TRUE(value->isHidden());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(model.Clause(), "Born= ");
    find_all->click();
  });
  ASSERT_TRUE(RunSearchForm(model, nullptr));
  // Find All accepts the form and replaces the clause "Born= " that was built before it.
  EXPECT_EQ(model.Clause(), "(text)= *");
}

}  // namespace
}  // namespace lexora::app
