/*
 * Defines the main menu as constant tables and turns one menu at a time into the list of entries
 * to show. The tables hold the fixed items, with place markers for the recent databases and the
 * open windows. ShownEntries walks a table in order and uses the given context to drop commands
 * that don't exist, fill the markers and tidy the separators. Submenus go through the same
 * function, so they follow the same rules. Nothing is kept between calls, so the result reflects
 * the context passed in each time.
 */
#include "shell/windows/main_menu.h"

#include "shell/windows/accelerators.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/menu_enabling.h"

namespace lexora::shell {
namespace {

using Kind = MenuEntry::Kind;

// Usable at compile time, so that the tables below can be constants. The entry holds only a view
// of the text, which must outlive it, as a string literal does.
constexpr MenuEntry Item(int menu, std::string_view text) {
  return MenuEntry{Kind::kCommand, menu, text, {}};
}
constexpr MenuEntry kSeparator{Kind::kSeparator, 0, {}, {}};
// Holds only a span over the inner table, which therefore needs static storage and has to be
// defined above the menu that nests it.
constexpr MenuEntry Submenu(std::string_view text,
                            std::span<const MenuEntry> entries) {
  return MenuEntry{Kind::kSubmenu, 0, text, entries};
}

// The recent files have a separator on both sides. With none to show, the second follows the first
// directly and ShownEntries drops it, so a single line remains before Exit.
constexpr MenuEntry kFileMenu[] = {
    Item(1001, "&New..."),
    Item(1002, "&Open..."),
    Item(1005, "&Close"),
    kSeparator,
    Item(1004, "Save Copy &As..."),
    Item(1006, "&Delete..."),
    Item(1007, "&Reindex"),
    kSeparator,
    Item(1008, "&Import..."),
    Item(1009, "&Export..."),
    Item(1010, "&Print..."),
    kSeparator,
    Item(1011, "Pass&word..."),
    Item(1012, "Op&tions..."),
    Item(1999, "R&un Program..."),
    kSeparator,
    MenuEntry{Kind::kRecentFiles, 0, {}, {}},
    kSeparator,
    Item(1013, "E&xit"),
};

constexpr MenuEntry kInsertMenu[] = {
    Item(1128, "&Item"),         Item(1110, "&Date"),
    Item(1111, "&Time"),         Item(1113, "Record &Number"),
    Item(1112, "&Graphic..."),   Item(1114, "&Vocabulary..."),
    Item(1118, "Pic&k List..."), Item(1115, "&Button..."),
    Item(1116, "&Function..."),  Item(1117, "&Command..."),
    Item(1909, "Hard &Space"),
};

constexpr MenuEntry kEditMenu[] = {
    Item(1101, "&Undo"),
    kSeparator,
    Item(1102, "Cu&t"),
    Item(1103, "&Copy"),
    Item(1104, "Copy &Record"),
    Item(1105, "&Paste"),
    Item(1125, "&Delete"),
    Item(1131, "Delete &Line"),
    Item(1124, "Select &All"),
    kSeparator,
    Item(1106, "&Find..."),
    Item(1107, "R&eplace..."),
    Item(1120, "Find A&gain"),
    Item(1997, "Next &Hit"),
    kSeparator,
    Item(1108, "Gl&ossary..."),
    Item(1121, "E&xpand Glossary Entry"),
    Item(1122, "Change Ca&se"),
    Item(1123, "Refor&m"),
    Submenu("&Insert", kInsertMenu),
    kSeparator,
    Item(1109, "Spelli&ng..."),
    Item(1130, "Spelling Options..."),
    kSeparator,
    Item(1986, "Run Commands..."),
    Item(1991, "Repeat Command"),
};

// A number doesn't tell which menu an item is in: 1305 stands here among the 12xx items.
constexpr MenuEntry kSearchMenu[] = {
    Item(1201, "&Find..."),
    Item(1202, "&Widen..."),
    Item(1203, "&Narrow..."),
    Item(1204, "&Exclude..."),
    Item(1208, "Find &All Records"),
    kSeparator,
    Item(1305, "&Cross-Reference"),
    Item(1206, "List All &Hits"),
    Item(1250, "&Index to File..."),
    Item(1251, "Search-U-&Like..."),
    kSeparator,
    Item(1205, "S&ynonyms..."),
    Item(1207, "Search &Options..."),
};

constexpr MenuEntry kHitListMenu[] = {
    Item(1340, "&Push"),
    Item(1341, "&Back"),
    Item(1344, "&Merge"),
    kSeparator,
    Item(1342, "&Save..."),
    Item(1343, "&Load..."),
    kSeparator,
    Item(1345, "&Delete Records..."),
    Item(1346, "&Options..."),
};

constexpr MenuEntry kLayoutMenu[] = {
    Item(1351, "&New"),
    Item(1352, "&Open..."),
    Item(1353, "&Close"),
    Item(1360, "&Save"),
    Item(1361, "Save &As..."),
    kSeparator,
    Item(1354, "&Insert Item..."),
    Item(1355, "&Delete Item"),
    Item(1357, "&Move Item"),
    Item(1356, "&Properties..."),
    kSeparator,
    Item(1358, "Create &Type..."),
    Item(1359, "Delete Typ&e..."),
    Item(1362, "Snap &Grid..."),
};

constexpr MenuEntry kViewMenu[] = {
    Item(1301, "&Next"),
    Item(1302, "&Previous"),
    Item(1320, "&Go To..."),
    Item(1303, "&Overview"),
    Item(1304, "&Sort..."),
    Item(1322, "&Duplicates..."),
    kSeparator,
    Submenu("Hit &List", kHitListMenu),
    Submenu("La&yout", kLayoutMenu),
    kSeparator,
    Item(1321, "Source &View"),
    Item(1910, "Field &Comment"),
    Item(1312, "Modify &Button..."),
    kSeparator,
    Item(1313, "Op&tions..."),
};

constexpr MenuEntry kFieldMenu[] = {
    Item(1401, "&Insert..."),
    Item(1402, "&Append..."),
    Item(1403, "&Split"),
    Item(1404, "&Join"),
    Item(1405, "&Delete"),
    Item(1406, "&Change Type..."),
    Item(1407, "&Go To..."),
    kSeparator,
    Item(1408, "De&fine Fields..."),
};

constexpr MenuEntry kKinMenu[] = {
    Item(1551, "Find &Children"),
    Item(1558, "Find Children of &All"),
    Item(1552, "&Beget Child..."),
    Item(1553, "A&dopt Children..."),
    Item(1554, "Abandon C&hild..."),
    kSeparator,
    Item(1555, "Find &Parents"),
    Item(1559, "Find Parents of A&ll"),
    Item(1556, "&Imprint Parents..."),
    Item(1557, "Abandon Pa&rents"),
    kSeparator,
    Item(1561, "&Modify Kin..."),
};

constexpr MenuEntry kRecordMenu[] = {
    Item(1501, "&New..."),
    Item(1502, "New from &Template..."),
    Item(1503, "Save as Tem&plate..."),
    Item(1995, "&Save"),
    kSeparator,
    Item(1504, "&Drop"),
    Item(1505, "&Mark"),
    Item(1506, "Drop M&arked"),
    Item(1507, "Drop &Unmarked"),
    kSeparator,
    Item(1508, "&Erase..."),
    Item(1509, "Unde&lete..."),
    kSeparator,
    Item(1510, "C&hange Type..."),
    Item(1511, "&Rename..."),
    Item(1514, "&Invent Name"),
    Item(1513, "&Conform"),
    Item(1512, "Define Rec&ord Types..."),
    kSeparator,
    Submenu("&Kin", kKinMenu),
};

// The window list comes last, so with no window open the separator before it would trail and is
// taken off.
constexpr MenuEntry kWindowMenu[] = {
    Item(1603, "&Cascade"),
    Item(1601, "Tile &Horizontally"),
    Item(1602, "Tile &Vertically"),
    Item(1604, "Close &All"),
    kSeparator,
    MenuEntry{Kind::kWindowList, 0, {}, {}},
};

constexpr MenuEntry kHelpMenu[] = {
    Item(1701, "&Contents"),        Item(1702, "&Index..."),
    Item(1703, "&Using Help"),      kSeparator,
    Item(1704, "&About Lexora..."),
};

// File has to stay first: MenuInitialisation::file_menu_position gives its popup as 0, or 1 behind
// a maximised window's system menu.
constexpr TopMenu kMainMenu[] = {
    {"&File", kFileMenu},     {"&Edit", kEditMenu},   {"&Search", kSearchMenu},
    {"&View", kViewMenu},     {"F&ield", kFieldMenu}, {"&Record", kRecordMenu},
    {"&Window", kWindowMenu}, {"&Help", kHelpMenu},
};

// Refuses a separator at the start or after another one, judged by what has been shown so far, not
// by the table. If only New and Exit exist and there are no recent files, the five separators of
// the File menu shrink to one.
void AddSeparator(std::vector<ShownEntry>* shown) {
  if (shown->empty() || shown->back().kind == Kind::kSeparator) return;
  shown->push_back(ShownEntry{Kind::kSeparator, 0, {}, {}});
}

}  // namespace

std::span<const TopMenu> MainMenu() { return kMainMenu; }

std::vector<ShownEntry> ShownEntries(std::span<const MenuEntry> entries,
                                     const MenuContext& context) {
  std::vector<ShownEntry> shown;
  for (const MenuEntry& entry : entries) {
    switch (entry.kind) {
      case Kind::kSeparator:
        AddSeparator(&shown);
        break;
      case Kind::kCommand: {
        // The function itself is tested first, because calling an empty std::function throws;
        // without one, no command from the tables is shown.
        if (!context.has_command || !context.has_command(entry.menu)) break;
        std::string text(entry.text);
        std::string_view key = AcceleratorText(entry.menu);
        // Item 1105 becomes "&Paste", a tab and "Ctrl+V", the first of its two keys. Item 1001 has
        // no key and gets no tab.
        if (!key.empty()) text += "\t" + std::string(key);
        shown.push_back(ShownEntry{Kind::kCommand, entry.menu, text, {}});
        break;
      }
      case Kind::kSubmenu: {
        std::vector<ShownEntry> inner = ShownEntries(entry.submenu, context);
        // A submenu whose commands are all absent comes back empty even if its table has
        // separators, since none of them may start a list.
        if (inner.empty()) break;
        shown.push_back(ShownEntry{Kind::kSubmenu, 0, std::string(entry.text),
                                   std::move(inner)});
        break;
      }
      case Kind::kRecentFiles:
        for (int i = 0; i < static_cast<int>(context.recent_files.size());
             ++i) {
          // An empty slot is skipped but still uses up its number: with slot 1 empty, slot 2 is
          // still item 1022 and its text still starts with "&3 ". The item number thus leads
          // straight back to the slot.
          if (context.recent_files[i].empty()) continue;
          shown.push_back(ShownEntry{Kind::kCommand,
                                     kMenuFirstRecentFile + i,
                                     MruMenuText(context.recent_files, i),
                                     {}});
        }
        break;
      case Kind::kWindowList:
        for (size_t i = 0; i < context.window_menu_texts.size(); ++i) {
          // The number follows from the place in the list: the first window sends 1605, the third
          // 1607. Like the recent files, these entries are added without asking has_command.
          shown.push_back(ShownEntry{Kind::kCommand,
                                     kFirstWindowMenuItem + static_cast<int>(i),
                                     context.window_menu_texts[i],
                                     {}});
        }
        break;
    }
  }
  // AddSeparator can't know whether anything will follow, so a trailing separator is removed here.
  // One removal is enough, as no two stand together.
  if (!shown.empty() && shown.back().kind == Kind::kSeparator) shown.pop_back();
  return shown;
}

}  // namespace lexora::shell
