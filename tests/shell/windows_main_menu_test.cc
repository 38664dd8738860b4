/*
 * These tests check the main menu table, the accelerator table and ShownEntries(), which turns
 * table entries into the list a user sees. The menu number ties them together: it finds the item,
 * its help line through LoadString() and its key text. The table tests walk the menu tree
 * recursively and look for duplicates and gaps. The ShownEntries tests pass a MenuContext whose
 * has_command callback decides which commands exist, and compare the resulting texts in order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/string_table.h"
#include "shell/windows/accelerators.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/main_menu.h"

namespace lexora::shell {
namespace {

using Kind = MenuEntry::Kind;

// Every command entry of the main menu, submenus included.
void CollectItems(std::span<const MenuEntry> entries, std::vector<int>* out) {
  for (const MenuEntry& entry : entries) {
    if (entry.kind == Kind::kCommand) out->push_back(entry.menu);
    // The recent files and the window list are skipped along with separators: they are
    // placeholders whose items get their numbers when the menu is shown.
    if (entry.kind == Kind::kSubmenu) CollectItems(entry.submenu, out);
  }
}

// The access key of a text: the character after its one "&", lower-cased;
// 0 when it has none.
char AccessKey(std::string_view text) {
  size_t amp = text.find('&');
  // An "&" at the very end marks no character, and this test also keeps the index below inside the
  // text.
  if (amp == std::string_view::npos || amp + 1 >= text.size()) return 0;
  return static_cast<char>(
      std::tolower(static_cast<unsigned char>(text[amp + 1])));
}

void ExpectUniqueAccessKeys(std::string_view menu,
                            std::span<const MenuEntry> entries) {
  // Each call has its own map, so a submenu may use a key again that its parent menu uses.
  std::map<char, std::string_view> seen;
  for (const MenuEntry& entry : entries) {
    if (entry.kind != Kind::kCommand && entry.kind != Kind::kSubmenu) continue;
    EXPECT_LE(std::count(entry.text.begin(), entry.text.end(), '&'), 1)
        << entry.text;
    char key = AccessKey(entry.text);
    if (key != 0) {
      auto [it, added] = seen.emplace(key, entry.text);
      // When the key is already taken, emplace() leaves the map alone and returns the earlier
      // entry, which lets the message name both texts.
      EXPECT_TRUE(added) << menu << ": '" << entry.text << "' and '"
                         << it->second << "' share the key " << key;
    }
    if (entry.kind == Kind::kSubmenu) {
      ExpectUniqueAccessKeys(entry.text, entry.submenu);
    }
  }
}

TEST(MainMenu, HoldsEveryMenuCommandOnce) {
  std::vector<int> items;
  for (const TopMenu& top : MainMenu()) CollectItems(top.entries, &items);
  // A multiset keeps repeats, so an item that sits on two menus counts 2 and fails below.
  std::multiset<int> counted(items.begin(), items.end());
  for (int item : items) {
    EXPECT_EQ(counted.count(item), 1u) << item;
    // Every item has its help line on the status bar.
    EXPECT_TRUE(LoadString(static_cast<unsigned>(item)).has_value()) << item;
  }
  // Every command numbered below the keyboard's range has its item; the
  // recent files come from their list, and a help context needs its number,
  // which only command text gives.
  for (int number = 1000; number < 1900; ++number) {
    if ((number >= 1020 && number <= 1023) || number == 1705) continue;
    // A number without a text is taken as a gap in the numbering, not as a command that lacks its
    // item.
    if (!LoadString(static_cast<unsigned>(number))) continue;
    EXPECT_EQ(counted.count(number), 1u) << number << " is on no menu";
  }
}

TEST(MainMenu, TheWindowListIsInTheSeventhMenu) {
  ASSERT_GE(MainMenu().size(), 7u);
  const TopMenu& window = MainMenu()[6];
  EXPECT_EQ(window.text, "&Window");
  EXPECT_EQ(window.entries.back().kind, Kind::kWindowList);
}

TEST(MainMenu, AccessKeysAreUniqueInEachMenu) {
  std::map<char, std::string_view> tops;
  for (const TopMenu& top : MainMenu()) {
    // A top menu without an access key yields 0, and 0 is entered like a key here, so two such
    // menus would collide.
    EXPECT_TRUE(tops.emplace(AccessKey(top.text), top.text).second) << top.text;
    ExpectUniqueAccessKeys(top.text, top.entries);
  }
}

TEST(Accelerators, KeysAreUniqueAndSendNumberedCommands) {
  std::set<std::string_view> keys;
  for (const Accelerator& row : MainAccelerators()) {
    // Keys must differ but menu numbers may repeat, since one command can have several keys.
    EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    EXPECT_TRUE(LoadString(static_cast<unsigned>(row.menu)).has_value())
        << row.key;
  }
  EXPECT_EQ(AcceleratorMenu("F5"), 1201);
  EXPECT_EQ(AcceleratorMenu("Shift+Ins"), 1105);
  EXPECT_EQ(AcceleratorMenu("Num+*"), 1505);
  // Key names are matched with their case: "F5" is found, "f5" is not.
  EXPECT_EQ(AcceleratorMenu("f5"), std::nullopt);
  EXPECT_EQ(AcceleratorMenu("Ctrl+Q"), std::nullopt);
  // The first key of a command is the one its item shows.
  EXPECT_EQ(AcceleratorText(1103), "Ctrl+C");
  EXPECT_EQ(AcceleratorText(1001), "");
}

// Separators become "-", so that one comparison covers both the texts and the places of the
// separators.
std::vector<std::string> Texts(const std::vector<ShownEntry>& shown) {
  std::vector<std::string> texts;
  for (const ShownEntry& entry : shown) {
    texts.push_back(entry.kind == Kind::kSeparator ? "-" : entry.text);
  }
  return texts;
}

TEST(ShownEntries, LeaveOutWhatIsNotThereAndTidyTheSeparators) {
  // Static because the constexpr table below holds a span of it, and a constant expression may
  // point only to objects of static storage.
  static constexpr MenuEntry kEmpty[] = {
      {Kind::kCommand, 9001, "&Gone", {}},
  };
  // Commands from 9000 up do not exist in this context, so 9002, 9003 and the submenu holding just
  // 9001 drop out. The separators around them then shrink to one, and those at the start and the
  // end vanish.
  constexpr MenuEntry kEntries[] = {
      {Kind::kSeparator, 0, {}, {}},
      {Kind::kCommand, 1201, "&Find...", {}},
      {Kind::kCommand, 9002, "&Missing", {}},
      {Kind::kSeparator, 0, {}, {}},
      {Kind::kCommand, 9003, "&Missing too", {}},
      {Kind::kSeparator, 0, {}, {}},
      {Kind::kSubmenu, 0, "&Empty", kEmpty},
      {Kind::kCommand, 1001, "&New...", {}},
      {Kind::kRecentFiles, 0, {}, {}},
      {Kind::kSeparator, 0, {}, {}},
      {Kind::kWindowList, 0, {}, {}},
      {Kind::kSeparator, 0, {}, {}},
  };
  MenuContext context;
  context.has_command = [](int menu) { return menu < 9000; };
  // Empty slots show nothing. The filled ones are numbered from 1 in their text and from 1020 in
  // their menu number.
  context.recent_files = {"/data/a.tex", "/data/b.tex", "", ""};
  std::vector<ShownEntry> shown = ShownEntries(kEntries, context);
  EXPECT_EQ(Texts(shown),
            (std::vector<std::string>{"&Find...\tF5", "-", "&New...",
                                      "&1 /data/a.tex", "&2 /data/b.tex"}));
  EXPECT_EQ(shown[3].menu, 1020);
  EXPECT_EQ(shown[4].menu, 1021);

  // With windows instead of recent files, the separator before the window list has something after
  // it again and stays.
  context.recent_files = {};
  context.window_menu_texts = {"&1 /data/a.tex", "&2 /data/c.tex"};
  shown = ShownEntries(kEntries, context);
  EXPECT_EQ(Texts(shown),
            (std::vector<std::string>{"&Find...\tF5", "-", "&New...", "-",
                                      "&1 /data/a.tex", "&2 /data/c.tex"}));
  EXPECT_EQ(shown[5].menu, kFirstWindowMenuItem + 1);
}

TEST(ShownEntries, SubmenusKeepWhatTheirCommandsShow) {
  MenuContext context;
  // Just two commands exist, so the fourth menu shrinks to the one submenu that holds them, and
  // the separators between them to one.
  context.has_command = [](int menu) { return menu == 1340 || menu == 1346; };
  std::vector<ShownEntry> view = ShownEntries(MainMenu()[3].entries, context);
  ASSERT_EQ(view.size(), 1u);
  EXPECT_EQ(view[0].kind, Kind::kSubmenu);
  EXPECT_EQ(view[0].text, "Hit &List");
  EXPECT_EQ(Texts(view[0].submenu),
            (std::vector<std::string>{"&Push", "-", "&Options..."}));
}

}  // namespace
}  // namespace lexora::shell
