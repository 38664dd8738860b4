/*
 * Drives the glossary dialog through real Qt widgets and checks that its buttons follow what the
 * model allows. Each test builds a model, queues a lambda on a zero timer and then calls
 * RunGlossary, whose modal loop lets the lambda run against the open dialog. The lambda ends by
 * pressing a button that closes the dialog, and the return value and the model are looked at after
 * that.
 */
#include "app/glossary_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "editor/glossary_dialog.h"

namespace lexora::app {
namespace {

using namespace std::string_literals;

// Matches the caption exactly, mnemonic ampersand included, and gives null when no button has it.
QPushButton* Button(QDialog* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

TEST(GlossaryView, DefineThenInsertAsTheModelEnables) {
  // The s suffix keeps the embedded NULs, where a plain char pointer would be cut at the first
  // one: the joined literal is one entry, its terminator and one more NUL.
  editor::GlossaryDialog model(
      "addr 1 Main Street\0"s
      "\0"s,
      "Jane Doe",
      /*can_insert=*/true, /*read_only=*/false);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("selection")->text(), "Jane Doe");
    auto* names = dialog->findChild<QComboBox*>();
    EXPECT_EQ(names->count(), 1);
    // A name without an entry can be defined but not inserted or deleted; Define adds it as the
    // second name, and Insert wakes.
    names->setEditText("me");
    EXPECT_FALSE(Button(dialog, "&Insert")->isEnabled());
    EXPECT_FALSE(Button(dialog, "De&lete")->isEnabled());
    Button(dialog, "&Define")->click();
    EXPECT_EQ(names->count(), 2);
    EXPECT_TRUE(Button(dialog, "&Insert")->isEnabled());
    Button(dialog, "&Insert")->click();
  });
  ASSERT_TRUE(RunGlossary(model, nullptr));
  EXPECT_EQ(model.inserted(), "Jane Doe");
  EXPECT_TRUE(model.changed());
}

TEST(GlossaryView, AReadOnlyGlossaryOnlyInserts) {
  editor::GlossaryDialog model(
      "addr 1 Main Street\0"s
      "\0"s,
      "",
      /*can_insert=*/false, /*read_only=*/true);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("selection")->text(),
              "(No selection)");
    EXPECT_FALSE(Button(dialog, "&Insert")->isEnabled());
    EXPECT_FALSE(Button(dialog, "&Define")->isEnabled());
    EXPECT_FALSE(Button(dialog, "De&lete")->isEnabled());
    Button(dialog, "Cancel")->click();
  });
  EXPECT_FALSE(RunGlossary(model, nullptr));
}

}  // namespace
}  // namespace lexora::app
