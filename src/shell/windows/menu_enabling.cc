/*
 * Decides from one word of state bits which menu items are enabled or checked, and gathers what
 * the menus show as they open. InitialiseMenu takes the word from MenuState and stores it in the
 * MenuInitialisation; MenuItemEnabled and MenuItemChecked take such a word as an argument, so they
 * need no AppState. Enabling is driven by a sorted table searched by item number, with one item
 * handled in code.
 */
#include "shell/windows/menu_enabling.h"

#include <algorithm>

#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/mru.h"

namespace lexora::shell {
namespace {

// One-letter names keep the table rows short; a row combines them with | and so asks for the bits
// together.
constexpr uint32_t A = kStateDatabaseActive;
constexpr uint32_t C = kStateCanChange;
constexpr uint32_t H = kStateHitList;
constexpr uint32_t R = kStateRecordShown;
constexpr uint32_t U = kStateRecordNotLocked;
constexpr uint32_t E = kStateFieldEditable;
constexpr uint32_t S = kStateSourceView;

// Sorted by item for the binary search.
constexpr MenuRequirement kRequirements[] = {
    {1004, A},
    {1005, A},
    {1008, A | C},
    {1009, A},
    {1010, A},
    {1011, A},
    {1101, C | U | kStateRecordChanged},
    {1102, C | U | kStateSelection | E},
    {1103, kStateSelection},
    {1104, R},
    {1105, C | R | U | kStateClipboardText | E},
    {1106, R},
    {1107, C | R | U | E},
    {1108, R | U},
    {1109, R | U | kStateSpelling},
    {1110, C | R | U | E},
    {1111, C | R | U | E},
    {1112, C | R | U | kStateGraphicField | S | E},
    {1113, C | R | U | E},
    {1114, C | R | U | kStateVocabulary | E},
    {1115, C | R | U | S | E | kStateTextField},
    {1116, C | R | U | S | E | kStateCalculatedField},
    {1117, C | R | U | S | E | kStateTextField},
    {1118, C | R | U | E | kStatePickList},
    {1201, A},
    {1202, H},
    {1203, H},
    {1204, H},
    {1205, kStateSynonyms},
    {1206, H},
    {1208, A},
    {1301, H},
    {1302, H},
    {1303, H},
    {1304, H},
    {1305, R},
    {1312, kStateButtonBars},
    {1322, C | H},
    {1340, H},
    {1341, kStateStacked},
    {1342, H},
    {1343, A},
    {1344, kStateStacked},
    {1345, C | R | U},
    {1351, A},
    {1352, A},
    {1353, kStateLayoutOpen},
    {1358, S | kStateLayoutWritable},
    {1359, S | kStateLayoutWritable},
    {1360, kStateLayoutWritable},
    {1361, kStateLayoutOpen},
    {1401, C | R | U},
    {1402, C | R | U},
    {1403, C | R | U | E},
    {1404, C | R | U | kStateSeveralFields | E},
    {1405, C | R | U | kStateSeveralFields | E},
    {1406, C | R | U | E},
    {1407, R},
    {1501, C},
    {1502, C},
    {1503, R},
    {1504, H},
    {1505, H},
    {1506, H},
    {1507, H},
    {1508, C | R | U},
    {1509, C},
    {1510, C | R | U},
    {1511, C | R | U},
    {1513, C | R | U},
    {1551, kStateChildren},
    {1552, C | H},
    {1553, C | H},
    {1554, C | kStateChildren},
    {1555, kStateParents},
    {1556, C | H},
    {1557, C | kStateParents},
    {1601, A},
    {1602, A},
    {1603, A},
    {1604, A},
};

}  // namespace

std::span<const MenuRequirement> MenuRequirements() { return kRequirements; }

bool MenuItemEnabled(int item, uint32_t state) {
  // This rule needs one bit set and another clear. A table row can only demand set bits, so the
  // item is handled before the search.
  if (item == kMenuReindex) {
    return (state & kStateDatabaseActive) && !(state & kStatePassword);
  }
  // Finds the first row whose item is not below the key. A row added out of order could make this
  // search miss items, which would then count as enabled.
  auto row = std::lower_bound(
      std::begin(kRequirements), std::end(kRequirements), item,
      [](const MenuRequirement& r, int key) { return r.item < key; });
  // The search stops at the next higher item when there is no exact match: 1207 lands on the row
  // of 1208 and is therefore enabled.
  if (row == std::end(kRequirements) || row->item != item) return true;
  // A partial match is not enough: item 1008 needs A and C, so a state with A alone leaves it
  // disabled.
  return (state & row->requirement) == row->requirement;
}

bool MenuItemChecked(int item, uint32_t state) {
  return item == kMenuPassword && (state & kStatePassword) != 0;
}

bool InitialiseMenu(AppState& app, MenuInitialisation* menu) {
  // Returns before anything is written, so the caller's structure keeps its earlier contents.
  if (app.frame.frame_show_state == ShowState::kMinimized) return false;
  menu->state = MenuState(app);
  menu->file_menu_position = (menu->state & kStateMaximized) ? 1 : 0;
  // An unused slot still gives its number, such as "&3 ", with no path after it.
  for (int i = 0; i < 4; ++i) {
    menu->recent_files[i] = MruMenuText(app.settings.mru_files, i);
  }
  return true;
}

}  // namespace lexora::shell
