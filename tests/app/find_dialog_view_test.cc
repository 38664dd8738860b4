/*
 * Runs the Edit Find and Edit Replace dialogs, which share one view and one model class; the
 * model's first argument picks between them. Each test arms a zero timer, lets RunFindDialog
 * block, works the widgets from the timer and then reads text, flags and range back from the
 * model.
 */
#include "app/find_dialog_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "editor/find_dialog.h"
#include "editor/find_text.h"

namespace lexora::app {
namespace {

// Null when no modal window is up or when it is not a QDialog, so callers assert on it first.
QDialog* ModalDialog() {
  return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

// The text must match exactly, including the "&" that marks the mnemonic. The first match wins,
// and null means there was none.
template <typename Button>
Button* Labelled(QDialog* dialog, const QString& text) {
  for (Button* button : dialog->findChildren<Button*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

TEST(FindDialogView, TheOptionsAndTheTextReachTheModel) {
  // The stored search text is empty here, and the last argument, "cat", is what fills the text
  // box.
  editor::FindDialog model(false, "", "", editor::kFindWildcard, "cat");
  QTimer::singleShot(0, [] {
    QDialog* dialog = ModalDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Edit Find");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("replacement"), nullptr);
    auto* text = dialog->findChild<QLineEdit*>("text");
    EXPECT_EQ(text->text(), "cat");
    QPushButton* ok =
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    text->setText("");
    EXPECT_FALSE(ok->isEnabled());
    text->setText("dog");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(
        Labelled<QCheckBox>(dialog, "\"?\" Is a Wil&dcard")->isChecked());
    Labelled<QCheckBox>(dialog, "Match &Case")->click();
    Labelled<QRadioButton>(dialog, "Start of &Record")->click();
    Labelled<QRadioButton>(dialog, "End of &Hit List")->click();
    ok->click();
  });
  ASSERT_TRUE(RunFindDialog(model, nullptr));
  EXPECT_EQ(model.text(), "dog");
  // The wildcard flag was passed in and its box left alone; the other three come from the three
  // clicks.
  EXPECT_EQ(model.flags(), editor::kFindWildcard | editor::kFindMatchCase |
                               editor::kFindFromRecordStart |
                               editor::kFindThroughHitList);
}

TEST(FindDialogView, ReplaceShowsItsReplacement) {
  editor::FindDialog model(true, "cat", "dog", editor::kFindFieldOnly, "");
  QTimer::singleShot(0, [] {
    QDialog* dialog = ModalDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Edit Replace");
    EXPECT_TRUE(Labelled<QRadioButton>(dialog, "End of F&ield")->isChecked());
    auto* replacement = dialog->findChild<QLineEdit*>("replacement");
    EXPECT_EQ(replacement->text(), "dog");
    // Set first, so that the refused text after it has a known value to leave in place.
    replacement->setText("tiger");
    // A character the records cannot hold is refused, not turned into "?".
    replacement->setText(QString::fromUtf8("tig\u0101r"));
    EXPECT_EQ(replacement->text(), "tiger");
    dialog->findChild<QDialogButtonBox*>()
        ->button(QDialogButtonBox::Ok)
        ->click();
  });
  ASSERT_TRUE(RunFindDialog(model, nullptr));
  EXPECT_EQ(model.replacement(), "tiger");
  // No range button was clicked: kFindFieldOnly went in as a flag and comes back as the range
  // kField.
  EXPECT_EQ(model.range(), editor::FindRange::kField);
}

}  // namespace
}  // namespace lexora::app
