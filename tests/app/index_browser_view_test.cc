/*
 * Checks that typing, scrolling and clicking in the index browser reach its model and its edit
 * box. The fixture builds an index of eight words in alphabetical order, one to a record, and the
 * queued lambda works the open dialog until a double click closes it with the chosen word.
 */
#include "app/index_browser_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "search/index_browser.h"
#include "search/search_fixture.h"

namespace lexora::app {
namespace {

class IndexBrowserViewTest : public search::SearchTest {
 protected:
  void SetUp() override {
    for (const char* word : {"apple", "banana", "cherry", "damson", "elder",
                             "fig", "grape", "hazel"}) {
      records_.push_back(search::TestRecord{"Book", "", {{"Text", word}}});
    }
    Build();
  }
};

TEST_F(IndexBrowserViewTest, TypingScrollingAndClicksGoToTheModel) {
  search::IndexBrowserDialog model(app_, db_, engine::kKindWord, 0, "cherry");
  QTimer::singleShot(0, [&model] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>("index_browser_text");
    auto* lines = dialog->findChild<QWidget*>("index_panel_lines");
    auto* bar = dialog->findChild<QScrollBar*>("index_panel_bar");
    ASSERT_TRUE(edit && lines && bar);
    EXPECT_EQ(edit->text(), "cherry");
    EXPECT_EQ(edit->selectedText(), "cherry");

    edit->clear();
    // Typing a prefix makes the first word that starts with it current, here grape, and the scroll
    // bar follows.
    QTest::keyClicks(edit, "gr");
    EXPECT_EQ(model.panel().CurrentText(), "grape");
    EXPECT_EQ(bar->value(), model.panel().scroll_position());
    // One step back from grape is fig, and the minimum is the first word, apple.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(model.panel().CurrentText(), "fig");
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(model.panel().CurrentText(), "apple");

    // Line 3 is damson.
    int height = lines->fontMetrics().height();
    // Lines count from 0 below a margin of 2 pixels, and the half height aims at the middle: with
    // a height of 16, y is 2 + 48 + 8 = 58.
    QPoint row3(10, 2 + 3 * height + height / 2);
    QTest::mouseClick(lines, Qt::LeftButton, {}, row3);
    EXPECT_EQ(edit->text(), "damson");
    EXPECT_EQ(edit->selectedText(), "damson");
    // A click fills the edit box without scrolling, so the panel still stands at apple.
    EXPECT_EQ(model.panel().CurrentText(), "apple");
    QTest::mouseDClick(lines, Qt::LeftButton, {}, row3);
  });
  ASSERT_TRUE(RunIndexBrowser(model, nullptr));
  EXPECT_EQ(model.text(), "damson");
}

}  // namespace
}  // namespace lexora::app
