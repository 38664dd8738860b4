#ifndef LEXORA_LAYOUT_LAYOUT_PICTURES_H_
#define LEXORA_LAYOUT_LAYOUT_PICTURES_H_

#include "layout/screen_layout.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// Decodes the picture of every picture item that has none yet (the first
// page of its file). An item whose file cannot be decoded, which the log
// tells why, becomes a text item showing the file's name.
void DecodeLayoutPictures(shell::AppState& app, Layout* layout);

// The decoded picture of a picture item, or none.
const Picture* ItemPicture(const Layout& layout, const LayoutItem& item);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_LAYOUT_PICTURES_H_
