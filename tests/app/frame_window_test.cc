/*
 * Checks that the frame window mirrors the program's state and passes a person's actions back to
 * it. Scripts passed to Run change the shell's windows first, and the widgets catch up when Sync
 * is called, so the tests sync between a script and a look at views, titles or status texts. In
 * the other direction, menu choices, scroll bar moves, window closings and dropped files start at
 * the widgets and are checked in the model, the views or the list of windows.
 */
#include "app/frame_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QUrl>
#include <cstdlib>
#include <string>

#include "app/database_view.h"
#include "app/started_program_test.h"
#include "commands/interpreter.h"
#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::app {
namespace {

// A started program on a database of three records in a directory of its
// own, answered headlessly, and its frame.
class FrameWindowTest : public StartedProgramTest {
 protected:
  // The word "cat" is in the first and third records but not in the second, which the searches
  // below rely on. The check is an EXPECT because googletest's fatal assertions cannot be used in
  // a constructor.
  FrameWindowTest() {
    EXPECT_TRUE(Run("FileNew(\"" + Path() +
                    "\") RecordCreate(Default) Insert(\"the cat sat\") Save() "
                    "RecordCreate(Default) Insert(\"a dog\") Save() "
                    "RecordCreate(Default) Insert(\"a cat and a dog\") "
                    "Save()"));
  }

  std::string Path() const { return dir_.File("notes.tex"); }

  // The texts of the status bar's three labels.
  std::vector<QString> StatusTexts(FrameWindow& frame) {
    // findChildren also returns labels nested deeper, so only direct children of the status bar
    // are kept. Index 1 is the place in the hit list, such as "1st of 2".
    std::vector<QString> texts;
    for (QLabel* label : frame.statusBar()->findChildren<QLabel*>()) {
      if (label->parent() == frame.statusBar()) texts.push_back(label->text());
    }
    return texts;
  }

  // The actions of the top menu titled `title` as it opens now.
  QList<QAction*> OpenMenu(FrameWindow& frame, const QString& title) {
    for (QAction* top : frame.menuBar()->actions()) {
      if (top->text() != title) continue;
      QMenu* menu = top->menu();
      // Gives the frame its cue to bring the menu up to date without a popup appearing. It must
      // come before the actions are read, and a list fetched earlier is no guide to the state
      // after another command.
      Q_EMIT menu->aboutToShow();
      return menu->actions();
    }
    // A fatal assertion needs a function that returns void, so the helper records a failure and
    // returns an empty list.
    ADD_FAILURE() << "no menu " << title.toStdString();
    return {};
  }

  QAction* Item(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions) {
      // A shortcut follows the item's name after a tab, so only the part before the first tab is
      // compared: "&Open...\tCtrl+O" would match "&Open...". A text without a tab is compared
      // whole.
      if (action->text().section('\t', 0, 0) == text) return action;
    }
    QStringList texts;
    for (QAction* action : actions) texts << action->text();
    ADD_FAILURE() << "no item " << text.toStdString() << " among "
                  << texts.join(" | ").toStdString();
    return nullptr;
  }
};

TEST_F(FrameWindowTest, ADatabaseWindowShowsItsPathAndItsRecord) {
  FrameWindow frame(app_);
  frame.Sync();
  QList<QMdiSubWindow*> windows = frame.mdi_area()->subWindowList();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows[0]->windowTitle().toStdString(), Path());

  ASSERT_TRUE(Run("Find(cat)"));
  frame.Sync();
  DatabaseView* view = frame.ViewOf(app_.frame.active()->id());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->FieldNames(), std::vector<QString>{"Text"});
  EXPECT_EQ(view->FieldTexts(), std::vector<QString>{"the cat sat"});
  // Find(cat) hits two of the three records, so the status counts 2, and Next() goes straight from
  // the first record to the third.
  EXPECT_EQ(StatusTexts(frame)[1], "1st of 2");

  ASSERT_TRUE(Run("Next()"));
  frame.Sync();
  // The same view pointer is read again, since moving to another record refreshes the view and
  // does not replace it.
  EXPECT_EQ(view->FieldTexts(), std::vector<QString>{"a cat and a dog"});
  EXPECT_EQ(StatusTexts(frame)[1], "2nd of 2");
}

TEST_F(FrameWindowTest, TheScrollBarsAreTheViewportModels) {
  FrameWindow frame(app_);
  frame.Sync();
  DatabaseView* view = frame.ViewOf(app_.frame.active()->id());
  ASSERT_NE(view, nullptr);
  shell::Viewport& model = app_.frame.active()->viewport();
  // The horizontal bar, off by default, is turned on.
  EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Flag 16 of View governs the horizontal bar. Here and at the end of the test, a step to another
  // record follows the flag change before the bar is looked at.
  ASSERT_TRUE(Run("SetFlag(View, 16) Prev()"));
  frame.Sync();
  QScrollBar* across = view->horizontalScrollBar();
  EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(across->minimum(), shell::kHorizontalRecordRange.min);
  EXPECT_EQ(across->maximum(), shell::kHorizontalRecordRange.max);
  // The range is an optional that is empty while a bar is off, so it may be dereferenced only for
  // a bar that is on.
  EXPECT_EQ(view->verticalScrollBar()->maximum(),
            model.range(shell::ScrollBar::kVertical)->max);

  // The person drags the bar: the model scrolls, the field area follows.
  across->setValue(120);
  // setValue emits valueChanged just as a drag does, so the model follows without a Sync.
  EXPECT_EQ(model.position(shell::ScrollBar::kHorizontal), 120);
  // Direct children only, to get the area that holds the fields and not a widget inside it.
  QWidget* area = view->viewport()->findChild<QWidget*>(
      QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(area, nullptr);
  // Scrolling right by 120 moves the area left by the same amount, to x = -120.
  EXPECT_EQ(area->x(), -120);

  // The scroll position survives the move to another record.
  ASSERT_TRUE(Run("Next()"));
  frame.Sync();
  EXPECT_EQ(across->value(), 120);
  EXPECT_EQ(area->x(), -120);

  // A bar that ViewFlags turns off is not shown at all.
  ASSERT_TRUE(Run("ClearFlag(View, 16)"));
  ASSERT_TRUE(Run("Next()"));
  frame.Sync();
  EXPECT_FALSE(model.range(shell::ScrollBar::kHorizontal).has_value());
  EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(FrameWindowTest, MenuItemsAreEnabledAsTheMenuStateSays) {
  FrameWindow frame(app_);
  frame.Sync();
  QList<QAction*> file = OpenMenu(frame, "&File");
  EXPECT_TRUE(Item(file, "&Close")->isEnabled());
  EXPECT_TRUE(Item(file, "&New...")->isEnabled());
  // Printing needs a database, which is open.
  EXPECT_TRUE(Item(file, "&Print...")->isEnabled());
  QList<QAction*> view = OpenMenu(frame, "&View");
  EXPECT_TRUE(Item(view, "&Next")->isEnabled());
  // A search without hits, and No to going back: nothing to step through.
  ASSERT_TRUE(Run("Reply(1024) Find(zebra)"));
  frame.Sync();
  view = OpenMenu(frame, "&View");
  EXPECT_FALSE(Item(view, "&Next")->isEnabled());

  ASSERT_TRUE(Run("FileClose()"));
  frame.Sync();
  EXPECT_TRUE(frame.mdi_area()->subWindowList().isEmpty());
  // The menu is opened again because the actions' states belong to the moment of opening. With no
  // window left, Close is disabled while Open stays available.
  file = OpenMenu(frame, "&File");
  EXPECT_FALSE(Item(file, "&Close")->isEnabled());
  EXPECT_TRUE(Item(file, "&Open...")->isEnabled());
  // The recent file is item 1 of the File menu.
  EXPECT_NE(Item(file, QString::fromStdString("&1 " + Path())), nullptr);
}

TEST_F(FrameWindowTest, ChoosingAnItemRunsItsCommand) {
  FrameWindow frame(app_);
  frame.Sync();
  QList<QAction*> search = OpenMenu(frame, "&Search");
  Item(search, "Find &All Records")->trigger();
  // There is no Sync after the trigger: choosing an item has to update the widgets by itself. Only
  // the end of the text is compared, so the test fixes the number of hits and not which record is
  // shown.
  EXPECT_TRUE(StatusTexts(frame)[1].endsWith(" of 3"))
      << StatusTexts(frame)[1].toStdString();
  QList<QAction*> window = OpenMenu(frame, "&Window");
  Item(window, "Close &All")->trigger();
  EXPECT_TRUE(frame.mdi_area()->subWindowList().isEmpty());
  // The close has to reach both sides, the subwindows on screen and the shell's own count of
  // windows.
  EXPECT_EQ(app_.frame.window_count(), 0u);
}

TEST_F(FrameWindowTest, ClosingAWindowSavesItsChangedRecord) {
  FrameWindow frame(app_);
  frame.Sync();
  // The script leaves out Save() on purpose, so that only closing the window can store the record.
  ASSERT_TRUE(Run("RecordCreate(Default) Insert(\"not saved by hand\")"));
  frame.Sync();
  ASSERT_EQ(frame.mdi_area()->subWindowList().size(), 1);
  frame.mdi_area()->subWindowList()[0]->close();
  EXPECT_TRUE(frame.mdi_area()->subWindowList().isEmpty());
  EXPECT_EQ(app_.frame.window_count(), 0u);

  // The text is looked up in the reopened file, so a hit shows that the close wrote the record and
  // indexed its words.
  ASSERT_TRUE(Run("FileOpen(\"" + Path() + "\") Find(hand)"));
  frame.Sync();
  DatabaseView* view = frame.ViewOf(app_.frame.active()->id());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->FieldTexts(), std::vector<QString>{"not saved by hand"});
}

TEST_F(FrameWindowTest, ADroppedDatabaseOpensInAWindow) {
  // Closes the database that the fixture opened, so that any window seen later comes from the
  // drop.
  ASSERT_TRUE(Run("FileClose()"));
  FrameWindow frame(app_);
  frame.Sync();
  ASSERT_TRUE(frame.mdi_area()->subWindowList().isEmpty());
  QMimeData data;
  // One database among the files is enough for the drag to be accepted. The text file beside it
  // opens nothing, which is why one window is expected from two files.
  data.setUrls(
      {QUrl::fromLocalFile(QString::fromStdString(Path())),
       QUrl::fromLocalFile(QString::fromStdString(dir_.File("x.txt")))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(&frame, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                  Qt::NoModifier);
  // sendEvent returns only after the frame has handled the drop, so the new window can be checked
  // at once.
  QApplication::sendEvent(&frame, &drop);
  QList<QMdiSubWindow*> windows = frame.mdi_area()->subWindowList();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows[0]->windowTitle().toStdString(), Path());

  // Nothing that is no database is taken.
  QMimeData text;
  text.setUrls(
      {QUrl::fromLocalFile(QString::fromStdString(dir_.File("x.txt")))});
  QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton,
                        Qt::NoModifier);
  // Cleared first, so that an accepted event could only mean that the frame took it.
  other.setAccepted(false);
  QApplication::sendEvent(&frame, &other);
  EXPECT_FALSE(other.isAccepted());
}

}  // namespace
}  // namespace lexora::app
