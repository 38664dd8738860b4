/*
 * Gives the graphic fields of the current record their pictures, scaled to display size once when
 * the record is loaded. LoadFieldPictures parses a field's text to a reference, reads the file,
 * picks the page and stores the size and the pixels in the slot. InstallFieldPictures hooks it
 * into the application state.
 */
#include "layout/field_pictures.h"

#include <memory>
#include <optional>

#include "engine/database_state.h"
#include "layout/picture_reference.h"
#include "layout/read_picture.h"
#include "records/current_record.h"
#include "records/type_word.h"
#include "shell/app_state.h"

namespace lexora::layout {

std::vector<Pixel> ScaledPixels(const Picture& picture, int width, int height) {
  std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Rounds down, so the last row stays inside the source: from 4 rows to 10, row 9 reads 9 * 4 /
    // 10 = 3. The product is taken in 64 bits so that it cannot overflow.
    int from_y =
        static_cast<int>(static_cast<int64_t>(y) * picture.height / height);
    for (int x = 0; x < width; ++x) {
      int from_x =
          static_cast<int>(static_cast<int64_t>(x) * picture.width / width);
      pixels[static_cast<size_t>(y) * width + x] = picture.at(from_x, from_y);
    }
  }
  return pixels;
}

void LoadFieldPictures(shell::AppState& app, engine::DatabaseState& db) {
  for (records::FieldSlot& slot : db.current_record.fields) {
    // Cleared before any test, so a field that is skipped below keeps no earlier picture.
    slot.picture.reset();
    slot.picture_pixels.reset();
    if (records::TypeCharacter(slot.type()) != 'G') continue;
    std::optional<PictureReference> reference =
        ParsePictureReference(app, slot.StoredText());
    if (!reference) continue;
    PictureFile file = ReadPicture(app, reference->file);
    if (!file.ok()) continue;
    // Pages count from 1 in the text. A missing number, one below 1 or one past the end gives the
    // first page.
    size_t page = reference->page && *reference->page >= 1
                      ? static_cast<size_t>(*reference->page - 1)
                      : 0;
    if (page >= file.pages.size()) page = 0;
    const Picture& picture = file.pages[page];
    PictureSize size = DisplaySize(*reference, picture);
    // A size the text gives is as hostile as one a file gives.
    if (size.width <= 0 || size.height <= 0 ||
        !PictureSizeAllowed(size.width, size.height) || picture.width <= 0 ||
        picture.height <= 0) {
      continue;
    }
    slot.picture = records::FieldSlot::PictureSize{size.width, size.height};
    slot.picture_pixels = std::make_shared<const std::vector<uint32_t>>(
        ScaledPixels(picture, size.width, size.height));
  }
}

void InstallFieldPictures(shell::AppState& app) {
  app.load_field_pictures = LoadFieldPictures;
}

}  // namespace lexora::layout
