#include "app/export_format_editor_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "app/export_dialog_view.h"
#include "app/field_editor_view.h"
#include "app/qt_ui.h"
#include "app/started_program_test.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"
#include "transfer/export_dialog.h"
#include "transfer/export_format_editor.h"
#include "transfer/export_settings.h"

namespace lexora::app {
namespace {

// A started program with two record types and the desktop's windows, and
// a format file with a section for the first type.
class ExportFormatEditorViewTest : public StartedProgramTest {
 protected:
  ExportFormatEditorViewTest() : ui_(app_) {
    app_.platform.ui = &ui_;
    app_.global_definitions.record_types = {"Book Author Title",
                                            "Article Title"};
    path_ = dir_.File("books.exp");
    Write(":Book\r\n{Author}\r\n");
  }
  // The end of the program answers its questions headless; the window
  // lets go of the editor first.
  ~ExportFormatEditorViewTest() override {
    if (Model() != nullptr) ui_.CloseModeless(*Model());
    app_.platform.ui = headless_.platform().ui;
  }

  void Write(const std::string& text) {
    ASSERT_TRUE(platform::WriteWholeFile(headless_.posix_files, path_, text));
  }
  std::string Read() {
    std::string text;
    EXPECT_TRUE(platform::ReadWholeFile(headless_.posix_files, path_, &text));
    return text;
  }
  transfer::ExportFormatEditor* Model() {
    return transfer::OpenedExportFormatEditor(app_);
  }
  // The window the Export dialog's Edit... button opened.
  ExportFormatEditorView* Open() {
    transfer::ExportSettings settings;
    settings.method = transfer::ExportMethod::kFormatted;
    settings.format_file = path_;
    transfer::ExportDialog dialog(settings, 0);
    dialog.set_edit_handler([this](const std::string& file) {
      transfer::OpenExportFormatEditor(app_, file);
    });
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text() == "&Edit...") {
          EXPECT_TRUE(button->isEnabled());
          button->click();
        }
      }
      static_cast<QDialog*>(box)->reject();
    });
    app::RunExportDialog(dialog, nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* view = dynamic_cast<ExportFormatEditorView*>(widget)) {
        if (view->isVisible()) return view;
      }
    }
    return nullptr;
  }
  // Answers the message box that closing the window opens with the button
  // `answer` and remembers its text; the box is up once the close has
  // begun.
  void AnswerNextBox(const QString& answer) {
    QTimer::singleShot(30, [this, answer] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      for (QLabel* label : box->findChildren<QLabel*>()) {
        asked_ += label->text();
      }
      for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text().remove('&') == answer) button->click();
      }
    });
  }
  // Closes the window by its close box and lets the model answer.
  void CloseWindow(ExportFormatEditorView* view) {
    view->close();
    QTest::qWait(100);
  }

  QtUi ui_;
  std::string path_;
  QString asked_;
};

TEST_F(ExportFormatEditorViewTest, EditOpensTheFileInAWindowOfItsName) {
  ExportFormatEditorView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->windowTitle().toStdString(), path_);
  ASSERT_EQ(view->record_types()->count(), 2);
  EXPECT_EQ(view->record_types()->currentText(), "Book");
  // The parts sit where the model's layout puts them.
  transfer::ExportFormatEditor::Layout layout = Model()->LayOut(shell::Size{
      view->centralWidget()->width(), view->centralWidget()->height()});
  EXPECT_EQ(view->edit_area()->parentWidget()->parentWidget()->geometry().top(),
            layout.edit_area.y);
}

TEST_F(ExportFormatEditorViewTest, TypingAndChoosingTypesKeepEveryTemplate) {
  ExportFormatEditorView* view = Open();
  ASSERT_NE(view, nullptr);
  FieldEditorView* area = view->edit_area();
  QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
  TypeKey(area, "x");
  QTest::keyClick(area, Qt::Key_Tab);
  EXPECT_EQ(Model()->TemplateText(0), "{Author}x\t");
  EXPECT_TRUE(Model()->modified());

  QComboBox* types = view->record_types();
  types->setCurrentIndex(1);
  Q_EMIT types->activated(1);
  EXPECT_EQ(Model()->selected(), 1);
  EXPECT_EQ(Model()->edit_area().Text(), "");
  TypeKey(area, "A");
  QTest::keyClick(area, Qt::Key_Return);
  EXPECT_EQ(Model()->TemplateText(1), "A\r\n");

  types->setCurrentIndex(0);
  Q_EMIT types->activated(0);
  EXPECT_EQ(Model()->edit_area().Text(), "{Author}x\t");
}

TEST_F(ExportFormatEditorViewTest, SaveWritesTheFile) {
  ExportFormatEditorView* view = Open();
  ASSERT_NE(view, nullptr);
  QTest::keyClick(view->edit_area(), Qt::Key_End, Qt::ControlModifier);
  TypeKey(view->edit_area(), "!");
  // Ctrl+S is one of the editor's own keys.
  QTest::keyClick(view->edit_area(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Read(), ":Book\r\n{Author}!\r\n");
  EXPECT_FALSE(Model()->modified());
  CloseWindow(view);
  EXPECT_TRUE(asked_.isEmpty());
  EXPECT_EQ(Model(), nullptr);
}

TEST_F(ExportFormatEditorViewTest, ClosingAChangedFormatAsks457) {
  ExportFormatEditorView* view = Open();
  ASSERT_NE(view, nullptr);
  TypeKey(view->edit_area(), "z");
  // Cancel keeps the window and the edit.
  AnswerNextBox("Cancel");
  CloseWindow(view);
  EXPECT_TRUE(asked_.contains("Changes have been made to this export format"));
  ASSERT_NE(Model(), nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(Model()->TemplateText(0), "z{Author}");
  // No closes it without saving.
  AnswerNextBox("No");
  CloseWindow(view);
  EXPECT_EQ(Model(), nullptr);
  EXPECT_EQ(Read(), ":Book\r\n{Author}\r\n");
}

}  // namespace
}  // namespace lexora::app
