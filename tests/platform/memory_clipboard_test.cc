/*
 * Takes the in-memory clipboard through one life cycle: empty, filled, in use, released, cleared
 * and filled with empty text. The status tells an empty clipboard from one in use, and reading an
 * empty one leaves the caller's string as it was.
 */
#include "platform/headless/memory_clipboard.h"

#include <string>

#include "gtest/gtest.h"

namespace lexora::platform {
namespace {

TEST(MemoryClipboardTest, HoldsTextUntilClearedAndRefusesWhileInUse) {
  MemoryClipboard clipboard;
  std::string text = "unchanged";
  EXPECT_EQ(clipboard.GetText(&text), ClipboardStatus::kEmpty);
  EXPECT_EQ(text, "unchanged");

  EXPECT_EQ(clipboard.SetText("caf\xE9"), ClipboardStatus::kOk);
  EXPECT_EQ(clipboard.GetText(&text), ClipboardStatus::kOk);
  EXPECT_EQ(text, "caf\xE9");

  clipboard.set_in_use(true);
  // A refused write must not replace the stored text, which the read after the release confirms.
  EXPECT_EQ(clipboard.SetText("other"), ClipboardStatus::kInUse);
  EXPECT_EQ(clipboard.GetText(&text), ClipboardStatus::kInUse);
  clipboard.set_in_use(false);
  EXPECT_EQ(clipboard.GetText(&text), ClipboardStatus::kOk);
  EXPECT_EQ(text, "caf\xE9");

  clipboard.Clear();
  EXPECT_EQ(clipboard.GetText(&text), ClipboardStatus::kEmpty);
  // Empty text is still text on the clipboard.
  EXPECT_EQ(clipboard.SetText(""), ClipboardStatus::kOk);
  EXPECT_EQ(clipboard.GetText(&text), ClipboardStatus::kOk);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace lexora::platform
