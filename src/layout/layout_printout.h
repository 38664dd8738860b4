#ifndef LEXORA_LAYOUT_LAYOUT_PRINTOUT_H_
#define LEXORA_LAYOUT_LAYOUT_PRINTOUT_H_

#include "platform/page_surface.h"
#include "print/print_state.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// The margins of a record printed by its layout, in tenths of a
// millimetre: the plain printout's.
inline constexpr int kLayoutPrintMargin = 100;

// Prints db's current record by the record layout of its type, on pages of
// its own: the layout is drawn as one tall sheet at the places it has on
// the screen, pixels taken as tenths of a millimetre at the screen's
// resolution, inside the margins, and the sheet is cut into as many pages
// as it needs. A text line or a picture goes to the page its top falls on;
// frames and fills are cut at the pages' edges. Field items
// print their field's text in its display font and colour (word-wrapped to
// the item for wrapped-text fields, AutoSize making room for every line),
// or its picture. Command buttons are not printed. kNoLayout when the
// layout has nothing for the record's type.
print::LayoutPrintout PrintByLayout(shell::AppState& app,
                                    engine::DatabaseState& db,
                                    platform::PageSurface& surface);

// Lets printing reach PrintByLayout.
void InstallLayoutPrintout(shell::AppState& app);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_LAYOUT_PRINTOUT_H_
