/*
 * Checks the menu state bits that can be set without a database: clipboard text, button bars and
 * synonyms. The test changes the clipboard, settings and synonym list and compares the whole
 * result, so a stray bit fails it.
 */
#include "shell/menu_state.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"

namespace lexora::shell {
namespace {

TEST(MenuState, BitsThatNeedNoDatabase) {
  platform::HeadlessPlatform headless;
  AppState app;
  app.platform = headless.platform();
  app.settings.view_flags = 0;
  app.settings.search_flags = 0;
  EXPECT_EQ(MenuState(app), 0u);

  headless.clipboard.SetText("x");
  app.settings.view_flags = 0x1;
  EXPECT_EQ(MenuState(app), kStateClipboardText | kStateButtonBars);

  // Synonyms count only when the list holds an entry and searches use it.
  headless.clipboard.SetText("");
  app.settings.view_flags = 0;
  app.word_lists.synonyms = WordList{};
  // A lone NUL is a list without entries.
  app.word_lists.synonyms->block.assign(1, '\0');
  app.settings.search_flags = 0x02;
  EXPECT_EQ(MenuState(app), 0u);
  // One entry with its NUL, then the NUL that ends the list.
  app.word_lists.synonyms->block = std::string("a b\0\0", 5);
  EXPECT_EQ(MenuState(app), kStateSynonyms);
  // Either search bit, 0x02 or 0x10, is enough.
  app.settings.search_flags = 0x10;
  EXPECT_EQ(MenuState(app), kStateSynonyms);
  app.settings.search_flags = 0x04;
  EXPECT_EQ(MenuState(app), 0u);
}

}  // namespace
}  // namespace lexora::shell
