/*
 * Keeps the main window's keys in one constant table and searches it both ways: from a key to the
 * menu number it sends, and from a menu number to the key shown beside its menu item. Both
 * searches run from the top and stop at the first match, so the order of the rows matters where
 * several keys send one number.
 */
#include "shell/windows/accelerators.h"

namespace lexora::shell {
namespace {

// Where two keys send the same number, the one to show on the menu has to come first: Ctrl+C
// stands before Ctrl+Ins, so 1103 is shown with Ctrl+C.
constexpr Accelerator kMainAccelerators[] = {
    {"Ctrl+B", 1123},            // EditReform
    {"Ctrl+C", 1103},            // EditCopy
    {"Ctrl+Ins", 1103},          //
    {"Ctrl+O", 1313},            // ViewOptions
    {"Ctrl+V", 1105},            // EditPaste
    {"Shift+Ins", 1105},         //
    {"Ctrl+X", 1102},            // EditCut
    {"Shift+Del", 1102},         //
    {"Ctrl+Y", 1131},            // EditDeleteLine
    {"Ctrl+Z", 1101},            // EditUndo
    {"Alt+Backspace", 1101},     //
    {"F1", 1701},                // HelpContents
    {"Ctrl+F1", 1910},           // ViewFieldComment
    {"F2", 1501},                // RecordCreate
    {"Shift+F2", 1501},          //
    {"Ctrl+F2", 1502},           // RecordCreateTemplate
    {"F3", 1121},                // GetGlossary
    {"Shift+F3", 1122},          // EditChangeCase
    {"F4", 1991},                // Repeat
    {"Shift+F4", 1120},          // EditRepeatFind
    {"F5", 1201},                // Find
    {"Ctrl+F5", 1997},           // EditFindNextHit
    {"Shift+F5", 1208},          // FindAllRecords
    {"F6", 1202},                // SearchWiden
    {"F7", 1203},                // Narrow
    {"F8", 1204},                // Exclude
    {"F9", 1321},                // ViewMode
    {"Alt+F10", 1986},           // UserCommand
    {"F11", 1999},               // Run
    {"Ctrl+F11", 1994},          // Autodial
    {"F12", 1995},               // Save
    {"Shift+F12", 1995},         //
    {"Ctrl+F12", 1002},          // FileOpen
    {"Ctrl+Shift+F12", 1010},    // FilePrint
    {"Num+*", 1505},             // RecordMark
    {"Num++", 1301},             // Next
    {"Shift+Num++", 1301},       //
    {"Num+-", 1302},             // Prev
    {"Shift+Num+-", 1302},       //
    {"Ins", 1128},               // EditInsert
    {"Ctrl+Shift+Space", 1909},  // HardSpace
};

}  // namespace

std::span<const Accelerator> MainAccelerators() { return kMainAccelerators; }

std::optional<int> AcceleratorMenu(std::string_view key) {
  for (const Accelerator& row : kMainAccelerators) {
    if (row.key == key) return row.menu;
  }
  return std::nullopt;
}

std::string_view AcceleratorText(int menu) {
  for (const Accelerator& row : kMainAccelerators) {
    // The view points into a string literal of the table, so it stays valid for the whole run.
    if (row.menu == menu) return row.key;
  }
  return {};
}

}  // namespace lexora::shell
