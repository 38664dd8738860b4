/*
 * Checks the print dialog, the print format editor and the Qt printers through what reaches the
 * objects behind them. The dialog test queues a lambda that works the modal dialog while
 * RunPrintDialog waits, then reads the choices from the model. The editor test holds its view
 * directly, so it needs no modal loop and sends menu actions and mouse events straight to it. The
 * printer test writes a two-page PDF and, where pdfinfo is installed, checks its page count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/print_dialog_view.h"
#include "app/print_format_editor_view.h"
#include "app/qt_printers.h"
#include "print/format_editor.h"
#include "print/print_dialog.h"
#include "records/definitions.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

// The text must match exactly, with the mnemonic ampersand, as in "&Edit..."; the result is null
// when no button has it.
QPushButton* ButtonNamed(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

// Searches labels at every depth of the dialog and compares the whole text, whether or not the
// label is visible.
bool ShowsLabel(QWidget* dialog, const QString& text) {
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    if (label->text() == text) return true;
  }
  return false;
}

TEST(PrintDialogView, ControlsFollowTheModel) {
  print::PrintDialog model(print::kPrintHitList, 12, "", std::nullopt);
  // Answers Setup at once with a fixed printer, so the click below opens no second dialog.
  model.set_setup_handler([] {
    return std::optional(platform::Printer{"Laser", "CUPS", "lp"});
  });
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QPushButton* ok =
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Without a printer there is nothing to print on.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(ShowsLabel(dialog, "(No printer)"));
    EXPECT_TRUE(ShowsLabel(dialog, "(None Selected)"));
    QPushButton* edit = ButtonNamed(dialog, "&Edit...");
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled());
    // The boxes are told apart only by their order among the dialog's children: the first is the
    // start of the range, the second its end, which begins at the 12 given to the model.
    QList<QSpinBox*> spins = dialog->findChildren<QSpinBox*>();
    ASSERT_EQ(spins.size(), 2);
    EXPECT_FALSE(spins[0]->isEnabled());
    EXPECT_EQ(spins[1]->value(), 12);
    // The start of the range can be edited only after the range button is chosen.
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>()) {
      if (button->text() == "Hit List &Range:") button->click();
    }
    EXPECT_TRUE(spins[0]->isEnabled());
    spins[0]->setValue(3);
    ButtonNamed(dialog, "&Setup...")->click();
    EXPECT_TRUE(ShowsLabel(dialog, "Laser on lp"));
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
  });
  ASSERT_TRUE(RunPrintDialog(model, nullptr));
  EXPECT_EQ(model.what(), print::kPrintRange);
  EXPECT_EQ(model.from(), 3);
  EXPECT_EQ(model.printer()->device, "Laser");
}

TEST(PrintFormatEditorView, TheMenuAndTheMouseReachTheModel) {
  shell::AppState app;
  records::Definitions defs;
  // The first word is the type's name and the rest are its fields, so the box shows "Book" for the
  // first entry.
  defs.record_types = {"Book Author Title", "Letter Text"};
  // Open gives a model even though the path does not exist, and its section starts without
  // elements.
  std::unique_ptr<print::PrintFormatEditor> model =
      print::PrintFormatEditor::Open(app, defs, "/nonexistent/f.prn");
  ASSERT_NE(model, nullptr);
  PrintFormatEditorView view(app, *model);
  auto* types = view.findChild<QComboBox*>();
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->count(), 2);
  EXPECT_EQ(types->currentText(), "Book");

  QAction* page_count = nullptr;
  // Looks one level deep, at the items directly in each menu of the bar.
  for (QAction* menu : view.menuBar()->actions()) {
    for (QAction* item : menu->menu()->actions()) {
      if (item->text() == "Page Count") page_count = item;
    }
  }
  ASSERT_NE(page_count, nullptr);
  page_count->trigger();
  ASSERT_EQ(model->section().elements.size(), 1u);
  EXPECT_EQ(model->section().elements[0].text, "{@Page}");

  // Dragging the element's inside moves it by as many units as pixels.
  PrintFormatCanvas* canvas = view.canvas();
  // The rectangle is kept from before the drag, as the checks compare against it. Pressing 20
  // right of and 10 below its corner lands inside the element.
  shell::Rect before = model->ElementRect(0);
  QPoint inside(before.x + 20, before.y + 10);
  QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, inside);
  QTest::mouseMove(canvas, inside + QPoint(30, 15));
  QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier,
                      inside + QPoint(30, 15));
  EXPECT_EQ(model->ElementRect(0).x, before.x + 30);
  EXPECT_EQ(model->ElementRect(0).y, before.y + 15);
  EXPECT_TRUE(model->modified());

  // Qt emits activated only for a choice made by the user, so setCurrentIndex alone would not tell
  // the model; the test emits the signal itself.
  types->setCurrentIndex(1);
  Q_EMIT types->activated(1);
  EXPECT_EQ(model->selected_type(), 1);
  // Elements belong to a record type: the page count added under "Book" does not show under
  // "Letter".
  EXPECT_TRUE(model->section().elements.empty());
}

// A job on the desktop's PDF printer: pages in tenths of a millimetre
// from the paper's corner, the text measured in the font set.
TEST(QtPrinters, APdfJob) {
  // The process id keeps test runs going on at the same time from writing to one file.
  std::string path = std::filesystem::temp_directory_path() /
                     ("lexora-qt-print-" + std::to_string(::getpid()) + ".pdf");
  QtPrinters printers;
  std::unique_ptr<platform::PageSurface> surface =
      printers.Open(platform::Printer{"PDF", "PDF", path});
  ASSERT_NE(surface, nullptr);
  // In tenths of a millimetre A4 is 2100 wide and Letter about 2159, so a tolerance of 60 admits
  // both.
  EXPECT_NEAR(surface->page_width(), 2100, 60);  // A4 or Letter
  ASSERT_TRUE(surface->StartDocument("Test"));
  ASSERT_TRUE(surface->StartPage());
  surface->SetFont(platform::PageFont{"", 50, 700});
  int line = surface->LineHeight();
  EXPECT_GE(line, 50);
  EXPECT_LT(line, 100);
  EXPECT_GT(surface->TextWidth("wide text"), surface->TextWidth("w"));
  surface->DrawText(100, 100, "page one", {100, 100, 1000, line});
  surface->DrawFrame({90, 90, 1020, line + 20}, 0);
  ASSERT_TRUE(surface->EndPage());
  ASSERT_TRUE(surface->StartPage());
  surface->DrawText(100, 100, "page two", {100, 100, 1000, line});
  ASSERT_TRUE(surface->EndPage());
  ASSERT_TRUE(surface->EndDocument());
  surface.reset();
  ASSERT_TRUE(std::filesystem::exists(path));
  // Without pdfinfo the page count goes unchecked and the test can still pass.
  if (std::filesystem::exists("/usr/bin/pdfinfo")) {
    std::string command = "pdfinfo " + path;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    // fread goes on until the buffer is full or pdfinfo ends, so one call collects up to 4096
    // bytes of output.
    std::string info(buffer, std::fread(buffer, 1, sizeof buffer, pipe));
    ::pclose(pipe);
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  }
  std::filesystem::remove(path);
  // A PDF printer needs its file.
  EXPECT_EQ(printers.Open(platform::Printer{"PDF", "pdf", ""}), nullptr);
}

}  // namespace
}  // namespace lexora::app
