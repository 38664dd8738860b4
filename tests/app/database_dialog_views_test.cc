/*
 * Tests the change password dialog: a queued action fills the new password and its repeat, watches
 * OK become enabled and clicks it, which lets RunChangePassword return true.
 */
#include "app/database_dialog_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "engine/change_password_model.h"
#include "engine/tex_header.h"

namespace lexora::app {
namespace {

TEST(DatabaseDialogViews, ChangePasswordOffersOkOnceTheNewOneIsVerified) {
  engine::TexHeader header;
  engine::ChangePasswordModel model(header);
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 3);
    for (QLineEdit* edit : edits) {
      EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    }
    QPushButton* ok =
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    edits[1]->setText("secret");
    // The question mark is what makes this differ from "secret"; the capital T alone would still
    // match.
    edits[2]->setText("secreT?");
    EXPECT_FALSE(ok->isEnabled());
    edits[2]->setText("SECRET");  // verified without regard to case
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
  });
  ASSERT_TRUE(RunChangePassword(model, nullptr));
  // The first edit was left empty, which this default-constructed header accepts.
  EXPECT_TRUE(model.Ok(header));
}

}  // namespace
}  // namespace lexora::app
