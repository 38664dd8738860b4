/*
 * Checks how the clipboard's Unicode text is turned into the program's bytes.
 */
#include "app/qt_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

namespace lexora::app {
namespace {

TEST(QtClipboardTest, LinesOfOtherProgramsEndInCrLf) {
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8("one\ntwo\r\nthr\xC3\xA9"));
  QtClipboard clipboard;
  std::string text;
  ASSERT_EQ(clipboard.GetText(&text), platform::ClipboardStatus::kOk);
  // The lone \n gains a \r, the existing pair stays, and the two-byte é becomes E9.
  EXPECT_EQ(text, "one\r\ntwo\r\nthr\xE9");
}

}  // namespace
}  // namespace lexora::app
