/*
 * Runs the page and record dialogs of the format editor on their models and checks that edits,
 * counts and check boxes get there. WhenShown queues the work for the dialog's event loop, so it
 * has to be called before the Run function that blocks.
 */
#include "app/format_editor_dialog_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "print/format_editor_dialogs.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

// The timer fires after this function has returned, so the lambda holds its own copy of `act`.
template <typename Act>
void WhenShown(Act act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

QPushButton* Ok(QDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// QLineEdit emits textEdited only for a user's edits, not for setText, so it is emitted by hand.
void Type(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  Q_EMIT edit->textEdited(text);
}

TEST(FormatEditorDialogViews, OkFollowsTheModelAsLengthsAreTyped) {
  shell::AppState app;
  print::PageDialog model(app, print::PageSettings{});
  WhenShown([&model](QDialog& dialog) {
    // Each spin box has a line edit inside it, which a recursive search would count too.
    QList<QLineEdit*> edits =
        dialog.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(edits.size(), 9);  // three margins, three headers, three footers
    QList<QSpinBox*> counts = dialog.findChildren<QSpinBox*>();
    ASSERT_EQ(counts.size(), 2);
    counts[0]->setValue(2);
    counts[1]->setValue(3);
    Type(edits[0], "99999999999mm");  // too long to be a length
    EXPECT_FALSE(Ok(dialog)->isEnabled());
    Type(edits[0], "12mm");
    EXPECT_TRUE(Ok(dialog)->isEnabled());
    // Index 3 follows the three margins, so this is the first header, header[0] in the model.
    Type(edits[3], "{Title}");
    Ok(dialog)->click();
  });
  ASSERT_TRUE(RunPageDialog(model, nullptr));
  EXPECT_EQ(model.rows, 2);
  EXPECT_EQ(model.columns, 3);
  EXPECT_EQ(model.header[0], "{Title}");
  EXPECT_EQ(model.Result().rows, 2);
}

TEST(FormatEditorDialogViews, TheRecordDialogsBoxesAndCheckBoxes) {
  shell::AppState app;
  print::RecordSection section;
  print::RecordDialog model(app, section);
  bool border = model.border;
  WhenShown([](QDialog& dialog) {
    dialog.findChildren<QCheckBox*>()[0]->click();
    Ok(dialog)->click();
  });
  ASSERT_TRUE(RunRecordDialog(model, nullptr));
  EXPECT_EQ(model.border, !border);
}

}  // namespace
}  // namespace lexora::app
