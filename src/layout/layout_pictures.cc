/*
 * Fills a layout's map of decoded pictures, keyed by the file name in the item's text, and looks
 * items up in it.
 */
#include "layout/layout_pictures.h"

#include <utility>

#include "layout/read_picture.h"
#include "shell/app_state.h"

namespace lexora::layout {

void DecodeLayoutPictures(shell::AppState& app, Layout* layout) {
  for (RecordLayout& record : layout->records) {
    for (LayoutItem& item : record.items) {
      if (!IsPictureKind(item.kind)) continue;
      // Items naming the same file share one picture. A file that failed is not remembered, so the
      // next item naming it tries again.
      if (layout->pictures.count(item.text) != 0) continue;
      PictureFile file = ReadPicture(app, item.text);
      if (!file.ok()) {
        item.kind = ItemKind::kText;
        continue;
      }
      layout->pictures[item.text] =
          std::make_shared<const Picture>(std::move(file.pages.front()));
    }
  }
}

const Picture* ItemPicture(const Layout& layout, const LayoutItem& item) {
  if (!IsPictureKind(item.kind)) return nullptr;
  auto found = layout.pictures.find(item.text);
  return found != layout.pictures.end() ? found->second.get() : nullptr;
}

}  // namespace lexora::layout
