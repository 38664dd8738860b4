/*
 * Tests that choices made in the define fields dialog reach the selected field of
 * DefineFieldsModel. The action queued before RunDefineFields picks a data type, ticks an
 * attribute and clicks OK from within the modal loop.
 */
#include "app/define_fields_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include "platform/headless/headless_platform.h"
#include "records/define_fields_model.h"
#include "records/definitions.h"
#include "records/field_def.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::app {
namespace {

TEST(DefineFieldsView, TheDataTypeAndAttributesOfTheSelectedType) {
  platform::HeadlessPlatform headless;
  shell::AppState app;
  // The headless platform is declared before app, so it is destroyed after it and the pointers app
  // holds stay valid.
  app.platform = headless.platform();
  records::Definitions defs = records::DefaultDefinitions();
  records::DefineFieldsModel model(app, &defs, "", 9400);
  model.Select(0);
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* type = dialog->findChild<QComboBox*>();
    int wrapped = type->findText("Wrapped text");
    type->setCurrentIndex(wrapped);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
    // emitted here.
    Q_EMIT type->activated(wrapped);
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
      if (box->text() == "&Mandatory") box->click();
    }
    dialog->findChild<QDialogButtonBox*>()
        ->button(QDialogButtonBox::Ok)
        ->click();
  });
  ASSERT_TRUE(RunDefineFields(model, nullptr));
  ASSERT_NE(model.Selected(), nullptr);
  EXPECT_EQ(model.Selected()->type, records::kTypeWrappedText);
  EXPECT_TRUE(model.AttributeShown(records::kAttrMandatory));
}

}  // namespace
}  // namespace lexora::app
