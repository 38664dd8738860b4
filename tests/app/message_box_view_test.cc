/*
 * Checks that the message box window places, marks and answers its buttons as its model says. Box
 * lays out a model for a set of button flags, a MessageBoxView is built on it, and either its
 * buttons are inspected directly or Ask() is run with a queued click or key press.
 */
#include "app/message_box_view.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shell/buttons.h"
#include "shell/messages.h"

namespace lexora::app {
namespace {

platform::MessageBoxModel Box(uint16_t buttons) {
  platform::MessageBoxModel box = shell::LayOutMessageBox(
      "Do you want to stop?", "Do you want to stop?", buttons);
  box.caption = "Quendle Lexora";
  return box;
}

TEST(MessageBoxView, OneButtonStandsInTheMiddle) {
  platform::MessageBoxModel box = Box(shell::kBtnOk);
  MessageBoxView view(box, nullptr);
  ASSERT_EQ(view.buttons().size(), 1u);
  QRect button = view.buttons()[0]->geometry();
  // Centres are whole pixels, so rounding can put the two a little apart.
  EXPECT_NEAR(button.center().x(), view.width() / 2, 2);
  EXPECT_EQ(view.buttons()[0]->text(), "OK");
  EXPECT_TRUE(view.buttons()[0]->isDefault());
}

TEST(MessageBoxView, ButtonsSitWhereTheModelPutsThem) {
  // The flags combine a set of buttons with a choice of default: the second button, index 1, is No
  // and gets the default mark.
  platform::MessageBoxModel box = Box(shell::kYesNo | shell::kDefaultSecond);
  MessageBoxView view(box, nullptr);
  ASSERT_EQ(view.buttons().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& model = box.buttons[i];
    // ToPixels turns the model's units into the widget's before the two are compared.
    EXPECT_EQ(view.buttons()[i]->geometry(),
              view.ToPixels(model.x, model.y, model.width, model.height));
  }
  EXPECT_FALSE(view.buttons()[0]->isDefault());
  EXPECT_TRUE(view.buttons()[1]->isDefault());
}

TEST(MessageBoxView, AnswersTheButtonPressedAndEscapeItsValue) {
  struct Case {
    uint16_t buttons;
    int key;  // 0: click the first button
    uint16_t answer;
  } cases[] = {
      {shell::kYesNo, 0, shell::kBtnYes},
      {shell::kYesNo | shell::kDefaultSecond, Qt::Key_Return, shell::kBtnNo},
      // Escape on a box without Cancel answers Cancel all the same.
      {shell::kBtnOk, Qt::Key_Escape, shell::kBtnCancel},
  };
  for (const Case& c : cases) {
    platform::MessageBoxModel box = Box(c.buttons);
    MessageBoxView view(box, nullptr);
    // With the view as its context, the timer is dropped if the view goes first. The view and c
    // are captured by reference and both outlive Ask(), which returns once the press has answered
    // the box.
    QTimer::singleShot(0, &view, [&view, &c] {
      if (c.key == 0) {
        view.buttons()[0]->click();
      } else {
        QTest::keyClick(&view, static_cast<Qt::Key>(c.key));
      }
    });
    EXPECT_EQ(view.Ask(), c.answer) << std::hex << c.buttons;
  }
}

}  // namespace
}  // namespace lexora::app
