/*
 * Drives the hit list overview dialog with Qt events and checks that its widgets and the
 * search::OverviewDialog model stay in step. The fixture stores twenty records and puts them on
 * the hit list. The test queues its checks with a zero timer before calling RunOverview, because
 * that call returns only when the modal dialog closes. The queued lambda ends the dialog with a
 * double click, and the chosen position is then read from the model.
 */
#include "app/overview_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "records/index_fixture.h"
#include "search/hit_list_marks.h"
#include "search/overview_dialog.h"

namespace lexora::app {
namespace {

class OverviewViewTest : public records::IndexTest {
 protected:
  void SetUp() override {
    CreateIndexedDatabase();
    // Store must return n, so hit list entry n is record n with the title "Title n".
    for (int n = 0; n < 20; ++n) {
      NewRecord();
      AddField("Title", "Title " + std::to_string(n));
      ASSERT_EQ(Store(), n);
      db_.hit_list.list.push_back(static_cast<uint32_t>(n));
    }
    // Positions count from zero: 3 is shown as "4th of 20" and is also where the view starts.
    db_.hit_list.position = 3;
  }
};

TEST_F(OverviewViewTest, KeysClicksAndFieldsGoToTheModel) {
  search::OverviewDialog model(app_, db_, "(First)");
  QTimer::singleShot(0, [&model] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Overview Hit List");
    auto* lines = dialog->findChild<QWidget*>("overview_lines");
    auto* vertical = dialog->findChild<QScrollBar*>("overview_vertical");
    auto* status = dialog->findChild<QLabel*>("overview_status");
    auto* fields = dialog->findChild<QListWidget*>("overview_fields");
    auto* mark = dialog->findChild<QPushButton*>("overview_mark");
    ASSERT_TRUE(lines && vertical && status && fields && mark);
    // The bar counts hits, not pixels: 19 is the last index of 20.
    EXPECT_EQ(vertical->maximum(), 19);
    EXPECT_EQ(vertical->value(), 3);
    EXPECT_EQ(status->text(), "4th of 20");
    EXPECT_EQ(fields->item(0)->text(), "(First)");
    EXPECT_TRUE(fields->item(0)->isSelected());

    QTest::keyClick(lines, Qt::Key_PageDown);
    EXPECT_EQ(model.scroll(), 13);
    EXPECT_EQ(vertical->value(), 13);
    QWheelEvent wheel(QPointF(10, 10), lines->mapToGlobal(QPointF(10, 10)),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(lines, &wheel);
    EXPECT_EQ(model.scroll(), 16);
    QTest::keyClick(lines, Qt::Key_Home);
    EXPECT_EQ(vertical->value(), 0);
    // Scrolling moves the view only; the current position stays at 3 until a line is clicked.
    vertical->setValue(7);
    EXPECT_EQ(model.scroll(), 7);
    EXPECT_EQ(model.position(), 3);

    // The line of row 6 is position 8.
    int height = lines->fontMetrics().height();
    QPoint row6(20, 2 + 6 * height + height / 2);
    QTest::mouseClick(lines, Qt::LeftButton, {}, row6);
    EXPECT_EQ(model.position(), 8);
    EXPECT_EQ(status->text(), "9th of 20");
    // The first click on a line selects it; another click on the selected line marks it, and the
    // Mark button takes the mark off again.
    QTest::mouseClick(lines, Qt::LeftButton, {}, row6);
    EXPECT_EQ(status->text(), "9th of 20 Marked");
    mark->click();
    EXPECT_EQ(status->text(), "9th of 20");

    fields->item(1)->setSelected(true);
    EXPECT_TRUE(model.selected(1));
    fields->item(0)->setSelected(false);
    EXPECT_FALSE(model.selected(0));
    EXPECT_EQ(model.LineAt(6).text, " (Empty)");

    QTest::mouseDClick(lines, Qt::LeftButton, {}, row6);
  });
  ASSERT_TRUE(RunOverview(model, nullptr));
  EXPECT_EQ(model.position(), 8);
}

}  // namespace
}  // namespace lexora::app
