/*
 * Tests how a record is shown through a layout file and how the layout is edited on screen. The
 * fixture saves a one-record database, then writes a layout and opens it; each fixture test builds
 * a FrameWindow, whose Sync() brings it into line with the program's state, and takes the database
 * view or the tool bar from it. Dragging and the tool bar are tested in view mode 1. The last test
 * needs no started program, as it works the properties dialog on a single item.
 */
#include "app/layout_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <string>

#include "app/database_view.h"
#include "app/float_bar_view.h"
#include "app/frame_window.h"
#include "app/layout_item_view.h"
#include "app/started_program_test.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "layout/item_properties.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::app {
namespace {

// A started program on a database of one record, shown through a layout
// that places its field, a red rectangle and a button.
class LayoutViewTest : public StartedProgramTest {
 protected:
  LayoutViewTest() {
    EXPECT_TRUE(Run("FileNew(\"" + dir_.File("notes.tex") +
                    "\") RecordCreate(Default) Insert(\"the cat sat\") "
                    "Save()"));
    const std::string layout = dir_.File("notes.lay");
    // The numbers on an item line are left, top, width and height. A hex escape runs on through
    // any hex digits that follow it, so the S after \x11 and the L after \x7F are what end those
    // two; a label starting with A to F would need a split literal.
    EXPECT_TRUE(platform::WriteWholeFile(
        headless_.files, layout,
        ":Default\r\n"
        "\t{Text}\t40 10 200 20 Border\r\n"
        "\t\x11Snap\x7FLayoutSnap(24)\x10\t40 60 80 24\r\n"
        "\t\x81\t0 100 50 30 Color=255\r\n"));
    EXPECT_TRUE(Run("LayoutOpen(\"" + layout + "\")"));
  }
};

TEST_F(LayoutViewTest, TheFieldAreaDrawsTheLayoutAndItsButtons) {
  FrameWindow frame(app_);
  frame.resize(600, 400);
  frame.Sync();
  DatabaseView* view = frame.ViewOf(app_.frame.active()->id());
  ASSERT_NE(view, nullptr);
  QWidget* area = view->field_area();
  const engine::DatabaseState& db = app_.frame.active()->database();
  ASSERT_TRUE(db.record_view.by_layout);
  // What the field area paints behind its editors.
  QImage image(400, 300, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintRecordLayout(painter, app_, db);
  }
  // The rectangle is filled red (0x0000FF is red in the system's colours).
  EXPECT_EQ(image.pixelColor(25, 115), QColor(255, 0, 0));
  // The rectangle covers 0 to 49 across and 100 to 129 down, so y 115 is inside it and y 95 is 5
  // pixels above.
  EXPECT_EQ(image.pixelColor(25, 95), QColor(Qt::white));
  // The field's border lies one pixel outside its editor.
  EXPECT_NE(image.pixelColor(39, 15), QColor(Qt::white));
  // The field starts at x 40: 39 is its border, while 45 lies where the editor goes and stays
  // unpainted.
  EXPECT_EQ(image.pixelColor(45, 15), QColor(Qt::white));

  QList<QPushButton*> buttons = area->findChildren<QPushButton*>();
  QPushButton* snap = nullptr;
  for (QPushButton* button : buttons) {
    if (button->text() == "Snap") snap = button;
  }
  ASSERT_NE(snap, nullptr);
  EXPECT_EQ(snap->geometry(), QRect(40, 60, 80, 24));
  // The press posts the button's command, LayoutSnap(24), which takes effect when the posted
  // commands run.
  snap->click();
  commands::RunPostedCommands(app_);
  EXPECT_EQ(app_.settings.layout_snap, 24);
}

TEST_F(LayoutViewTest, TheFieldAreaTakesItemsPastEveryEditor) {
  const std::string wide = dir_.File("wide.lay");
  // The right edge is 700 + 250 = 950 and the bottom 500 + 230 = 730, while the editor ends at 240
  // across and 30 down.
  ASSERT_TRUE(platform::WriteWholeFile(headless_.files, wide,
                                       ":Default\r\n"
                                       "\t{Text}\t40 10 200 20\r\n"
                                       "\t\x81\t700 500 250 230\r\n"));
  ASSERT_TRUE(Run("LayoutOpen(\"" + wide + "\")"));
  FrameWindow frame(app_);
  frame.resize(600, 400);
  frame.Sync();
  DatabaseView* view = frame.ViewOf(app_.frame.active()->id());
  ASSERT_NE(view, nullptr);
  // The rectangle reaches 950 across and 730 down: the area is that large
  // although the window and the editor are smaller.
  EXPECT_GE(view->field_area()->width(), 950);
  EXPECT_GE(view->field_area()->height(), 730);
}

TEST_F(LayoutViewTest, DraggingInTheSourceViewMovesTheItem) {
  ASSERT_TRUE(Run("ViewMode(1)"));
  FrameWindow frame(app_);
  frame.resize(600, 400);
  frame.Sync();
  DatabaseView* view = frame.ViewOf(app_.frame.active()->id());
  ASSERT_NE(view, nullptr);
  QWidget* area = view->field_area();
  app_.settings.layout_snap = 8;
  // The press at 20, 110 falls in the rectangle that starts at 0, 100. The pointer then moves by
  // 16 and 14, which would put the item at 16, 114; the grid of 8 leaves 16 as it is and brings
  // 114 to 112.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 110),
                    QPointF(20, 110), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(area, &press);
  // In Qt a move has no button of its own, so the one held down is given in the buttons state; the
  // release below is the reverse.
  QMouseEvent move(QEvent::MouseMove, QPointF(36, 124), QPointF(36, 124),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(36, 124),
                      QPointF(36, 124), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(area, &release);
  const engine::DatabaseState& db = app_.frame.active()->database();
  ASSERT_TRUE(db.layout);
  // Items keep the order of the layout file, so index 2 is the rectangle, after the field and the
  // button.
  const layout::LayoutItem& rectangle = db.layout->records[0].items[2];
  EXPECT_EQ(rectangle.x, 16);
  EXPECT_EQ(rectangle.y, 112);
  EXPECT_TRUE(db.layout->changed);
}

TEST_F(LayoutViewTest, TheFloatingToolBarShowsWhileTheLayoutIsEdited) {
  FrameWindow frame(app_);
  frame.Sync();
  FloatBarView* bar = frame.float_bar();
  ASSERT_NE(bar, nullptr);
  // isHidden() tells the bar's own state whether or not the frame is on screen, and this test does
  // not show the frame.
  EXPECT_TRUE(bar->isHidden());
  ASSERT_TRUE(Run("ViewMode(1)"));
  // The command changes the view mode; the bar follows at the next Sync().
  frame.Sync();
  EXPECT_FALSE(bar->isHidden());
  QList<QToolButton*> tools = bar->findChildren<QToolButton*>();
  ASSERT_EQ(tools.size(), 10);
  // Pins down which tool stands at index 7 before it is pressed.
  EXPECT_EQ(tools[7]->toolTip(), "Toggle the snap grid");
  const engine::DatabaseState& db = app_.frame.active()->database();
  ASSERT_TRUE(db.layout);
  EXPECT_TRUE(db.layout->snap_on);
  tools[7]->click();
  commands::RunPostedCommands(app_);
  EXPECT_FALSE(db.layout->snap_on);
  ASSERT_TRUE(Run("ViewMode(0)"));
  frame.Sync();
  EXPECT_TRUE(bar->isHidden());
}

TEST(LayoutItemViewTest, ThePropertiesDialogEditsTheModel) {
  layout::LayoutItem item;
  item.kind = layout::ItemKind::kText;
  item.text = "Name:";
  item.x = 10;
  item.width = 80;
  item.height = 20;
  layout::ItemPropertiesDialog model(item, "Book Title");
  shell::AppState app;
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Layout Text Properties");
    QList<QSpinBox*> numbers = dialog->findChildren<QSpinBox*>();
    ASSERT_EQ(numbers.size(), 4);
    // The first spin box holds the item's x of 10, and the second is its y, which ends as 42.
    EXPECT_EQ(numbers[0]->value(), 10);
    numbers[1]->setValue(42);
    QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
    ASSERT_FALSE(edits.isEmpty());
    edits[edits.size() - 1]->setText("Title:");
    // A text item has no Auto Size.
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
      EXPECT_NE(box->text(), "&Auto Size");
      if (box->text() == "&Border") box->setChecked(true);
    }
    for (QPushButton* push : dialog->findChildren<QPushButton*>()) {
      if (push->text() == "Bring to &Front") push->click();
    }
    dialog->findChild<QDialogButtonBox*>()
        ->button(QDialogButtonBox::Ok)
        ->click();
  });
  ASSERT_TRUE(RunItemProperties(model, app, nullptr));
  // OK leaves the edits in the model, and Apply() carries them to the item; the press on Bring to
  // Front is read from the model's order instead.
  ASSERT_TRUE(model.Apply(app, &item));
  EXPECT_EQ(item.y, 42);
  EXPECT_EQ(item.text, "Title:");
  EXPECT_TRUE(item.border());
  EXPECT_EQ(model.order, layout::ItemPropertiesDialog::Order::kFront);
}

}  // namespace
}  // namespace lexora::app
