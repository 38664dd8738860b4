/*
 * Opens the import dialog for real and checks that its controls and its model keep in step. A
 * lambda on a zero timer works the widgets while RunImportDialog holds the modal loop, changing
 * the method and ticking a box before it cancels. The model is looked at both during the run and
 * after it.
 */
#include "app/import_dialog_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"
#include "transfer/import_dialog.h"
#include "transfer/import_settings.h"

namespace lexora::app {
namespace {

template <typename Widget>
Widget* Control(QWidget* dialog, const QString& text) {
  for (Widget* widget : dialog->findChildren<Widget*>()) {
    if (widget->text() == text) return widget;
  }
  ADD_FAILURE() << "no control " << text.toStdString();
  return nullptr;
}

TEST(ImportDialogView, ControlsFollowTheMethodAndOkNeedsASource) {
  platform::HeadlessPlatform headless;
  shell::AppState app;
  app.platform = headless.platform();
  transfer::ImportSettings settings;
  settings.method = transfer::ImportMethod::kSimple;
  transfer::ImportDialogModel model(app, settings, {"Default", "Book"},
                                    /*clipboard_has_text=*/false);
  QTimer::singleShot(0, [&model] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QCheckBox* names =
        Control<QCheckBox>(dialog, "First Line Holds Field Names");
    QPushButton* ok =
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(names->isEnabled());
    EXPECT_FALSE(ok->isEnabled());  // no source, and no clipboard text
    auto* method = dialog->findChildren<QComboBox*>().front();
    // The enum value serves as the row, so the combo box must list the methods in enum order.
    int comma = static_cast<int>(transfer::ImportMethod::kCommaSeparated);
    method->setCurrentIndex(comma);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to make the dialog react.
    Q_EMIT method->activated(comma);
    EXPECT_EQ(model.settings().method, transfer::ImportMethod::kCommaSeparated);
    EXPECT_TRUE(names->isEnabled());
    names->click();
    qobject_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_FALSE(RunImportDialog(model, nullptr));
  // Cancel returned false, yet the tick is in the settings: the controls write to the model as
  // they change, not at OK.
  EXPECT_NE(model.settings().flags & transfer::kImportFieldNamesLine, 0u);
}

}  // namespace
}  // namespace lexora::app
