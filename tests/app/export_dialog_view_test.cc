/*
 * Checks that the Export dialog enables its range boxes, its Copies box and its OK button to suit
 * the chosen range and method, and that the choices end up in the model. A zero timer set before
 * RunExportDialog blocks does the clicking within the dialog's own event loop.
 */
#include "app/export_dialog_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "transfer/export_dialog.h"
#include "transfer/export_settings.h"

namespace lexora::app {
namespace {

TEST(ExportDialogView, TheRangeAndTheMethodEnableTheirControls) {
  transfer::ExportSettings settings;
  settings.method = transfer::ExportMethod::kFormatted;
  transfer::ExportDialog model(settings, 10);
  QTimer::singleShot(0, [&model] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QPushButton* ok =
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QList<QSpinBox*> spins = dialog->findChildren<QSpinBox*>();
    ASSERT_GE(spins.size(), 3);  // From, To, Copies
    // From stays disabled until Hit List Range is chosen below.
    EXPECT_FALSE(spins[0]->isEnabled());
    EXPECT_FALSE(ok->isEnabled());  // Formatted needs a format file
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>()) {
      if (button->text() == "Hit List &Range") button->click();
    }
    EXPECT_TRUE(spins[0]->isEnabled());
    spins[1]->setValue(4);
    auto* method = dialog->findChildren<QComboBox*>().front();
    int natural = static_cast<int>(transfer::ExportMethod::kNatural);
    method->setCurrentIndex(natural);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the test emits it by hand.
    Q_EMIT method->activated(natural);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(spins[2]->isEnabled());  // no copies of a Natural export
    ok->click();
  });
  ASSERT_TRUE(RunExportDialog(model, nullptr));
  EXPECT_EQ(model.what(), transfer::kExportRange);
  EXPECT_EQ(model.to(), 4);
  EXPECT_EQ(model.method(), transfer::ExportMethod::kNatural);
}

}  // namespace
}  // namespace lexora::app
