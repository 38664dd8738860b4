#ifndef LEXORA_LAYOUT_PICTURE_PRINTOUT_H_
#define LEXORA_LAYOUT_PICTURE_PRINTOUT_H_

#include "layout/picture.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// The margins of a picture printed alone, in tenths of a millimetre.
inline constexpr int kPicturePrintMargin = 100;

// Prints `picture` alone on a page of the current printer, at the top left
// inside the margins: at its size on the screen, or smaller, its sides in
// proportion, where that does not fit the page. 316 without a printer, 348
// when it fails; true when the page was printed.
bool PrintPicture(shell::AppState& app, const Picture& picture);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_PICTURE_PRINTOUT_H_
