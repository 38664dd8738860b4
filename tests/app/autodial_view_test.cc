/*
 * Runs the real modal autodial dialog over an AutodialModel: a zero-delay timer queued before
 * RunAutodial blocks fires in the dialog's event loop, works the controls and accepts, and the
 * checks after the call read the model.
 */
#include "app/autodial_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "automation/autodial.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

// The text is matched with its mnemonic ampersand, "COM&2" rather than "COM2"; null when no radio
// button has it.
QRadioButton* Radio(QDialog& dialog, const QString& text) {
  for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
    if (radio->text() == text) return radio;
  }
  return nullptr;
}

TEST(AutodialView, EditsTheModelAndOkLeavesItToTheCommand) {
  shell::AppState app;
  app.settings.modem_port = '2';
  automation::AutodialModel model(app, "555 0100");
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 2);
    EXPECT_EQ(edits[0]->text(), "555 0100");
    edits[0]->setText("555 0199");
    // setText emits textChanged but not textEdited, which Qt keeps for typing, so the signal is
    // sent by hand.
    Q_EMIT edits[0]->textEdited(edits[0]->text());
    ASSERT_NE(Radio(*dialog, "COM&2"), nullptr);
    EXPECT_TRUE(Radio(*dialog, "COM&2")->isChecked());
    Radio(*dialog, "COM&4")->click();
    Radio(*dialog, "Pu&lse")->click();
    dialog->findChild<QCheckBox*>()->click();
    dialog->accept();
  });
  ASSERT_TRUE(RunAutodial(model, nullptr));
  EXPECT_EQ(model.number(), "555 0199");
  EXPECT_EQ(model.port(), 4);
  EXPECT_TRUE(model.pulse());
  EXPECT_TRUE(model.use_prefix());
  EXPECT_EQ(app.settings.modem_port, '2');  // until the command takes it
}

}  // namespace
}  // namespace lexora::app
