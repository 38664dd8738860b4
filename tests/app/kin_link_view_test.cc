/*
 * Tests the window that links the current record to a parent or child the person goes on to find.
 * KinAdopt and KinImprint open it without blocking, so the tests need no timer: they run further
 * commands and press widgets in turn while it stays up. Closing it ends the open dialog at once,
 * while the widget is hidden first and deleted later through the event queue.
 */
#include "app/kin_link_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "app/qt_ui.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "records/kin_dialogs.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

// A database of a nameless record and a named one, the named one current,
// with the desktop's Ui once started.
class KinLinkViewTest : public ::testing::Test {
 protected:
  KinLinkViewTest() : ui_(app_) {
    app_.platform = headless_.platform();
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("")}};
    EXPECT_TRUE(program::StartUp(app_, ""));
    EXPECT_TRUE(Run("FileNew(\"" + dir_.File("kin.tex") +
                    "\") RecordCreate(Default) Insert(Child) Save() "
                    "RecordCreate(Default) Insert(Series) RecordName(Series) "
                    "Save()"));
    app_.platform.ui = &ui_;
  }
  ~KinLinkViewTest() override {
    // ShutDown gets the same headless Ui that StartUp had, and the swap comes before ui_ is
    // destroyed with the other members.
    app_.platform.ui = headless_.platform().ui;
    program::ShutDown(app_);
  }

  // Commands may be posted while the text runs, so the queue is emptied before returning; the
  // result is that of the text alone.
  bool Run(const std::string& text) {
    bool ok = commands::RunCommandText(app_, text);
    commands::RunPostedCommands(app_);
    return ok;
  }

  // Hidden windows are passed over because a closed one stays among the top-level widgets until
  // its deferred deletion.
  KinLinkView* View() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* view = dynamic_cast<KinLinkView*>(widget);
      if (view != nullptr && view->isVisible()) return view;
    }
    return nullptr;
  }

  QRadioButton* Radio(KinLinkView& view, const QString& text) {
    for (QRadioButton* radio : view.findChildren<QRadioButton*>()) {
      if (radio->text() == text) return radio;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }

  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  shell::AppState app_;
  QtUi ui_;
};

TEST_F(KinLinkViewTest, StaysUpWhileTheChildIsFoundAndOkLinksIt) {
  // The record named Series is current here and so is the parent to be.
  ASSERT_TRUE(Run("KinAdopt"));
  KinLinkView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->windowTitle(), "Adopt Child Record(s)");
  EXPECT_FALSE(view->isModal());
  EXPECT_TRUE(Radio(*view, "Adopt the &Current Record")->isChecked());
  QRadioButton* unique =
      Radio(*view, "Give &Unique Names to Nameless Children");
  QLineEdit* name = view->findChild<QLineEdit*>();
  EXPECT_FALSE(unique->isEnabled());
  EXPECT_FALSE(name->isEnabled());

  // The naming choices wake with the hit list, the name box with a common
  // name; choosing the current record again puts them back to sleep.
  Radio(*view, "Adopt &All the Hit List Records")->click();
  // The press reaches the model at once, without waiting for OK.
  EXPECT_TRUE(records::OpenKinLinkDialog(app_)->all_hit_list());
  EXPECT_TRUE(unique->isEnabled());
  EXPECT_FALSE(name->isEnabled());
  Radio(*view, "Give a Co&mmon Name to Nameless Children")->click();
  EXPECT_TRUE(name->isEnabled());
  Radio(*view, "Adopt the &Current Record")->click();
  EXPECT_FALSE(name->isEnabled());

  // The person goes to the child with the dialog still up, and presses OK.
  ASSERT_TRUE(Run("Prev()"));
  ASSERT_EQ(View(), view);
  view->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(records::OpenKinLinkDialog(app_), nullptr);
  EXPECT_EQ(View(), nullptr);
  // The test body runs no event loop of its own, so the deferred deletion is sent by hand.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The current record is the nameless one that Prev() reached, and its parent is the record that
  // was current when KinAdopt ran.
  EXPECT_EQ(app_.active_database->current_record.parents, "Series");
}

TEST_F(KinLinkViewTest, CancelLinksNothing) {
  ASSERT_TRUE(Run("KinImprint"));
  KinLinkView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->windowTitle(), "Imprint Parent Record(s)");
  ASSERT_TRUE(Run("Prev()"));
  view->findChild<QDialogButtonBox*>()
      ->button(QDialogButtonBox::Cancel)
      ->click();
  EXPECT_EQ(records::OpenKinLinkDialog(app_), nullptr);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // In an imprint the record found is the parent, so a link would have shown in its children.
  EXPECT_EQ(app_.active_database->current_record.children, "");
}

}  // namespace
}  // namespace lexora::app
