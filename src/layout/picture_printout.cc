/*
 * Prints one picture on one page: PrintPicture checks the sides, asks for a printer and hands
 * RunDocument a callback, which has PicturePlace fit the picture between the margins of the
 * surface it is given.
 */
#include "layout/picture_printout.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "print/print_document.h"
#include "print/screen_units.h"

namespace lexora::layout {

namespace {

// Where the picture goes on a page of `surface`.
platform::PageRect PicturePlace(const platform::PageSurface& surface,
                                const Picture& picture) {
  // At least 1, so a page smaller than its two margins still leaves a positive room; 64 bits keep
  // the cross products below from overflowing.
  const int64_t room_width =
      std::max(1, surface.page_width() - 2 * kPicturePrintMargin);
  const int64_t room_height =
      std::max(1, surface.page_height() - 2 * kPicturePrintMargin);
  int64_t width = std::max(1, print::PixelsToTenths(picture.width));
  int64_t height = std::max(1, print::PixelsToTenths(picture.height));
  // Shrunk by the side that overflows most; both sides by the same ratio.
  if (width * room_height > height * room_width) {
    // The picture is wider in shape than the room, so fitting the width fits the height too: 3000
    // by 1000 in a room of 1900 by 2770 becomes 1900 by 633.
    if (width > room_width) {
      height = std::max<int64_t>(1, height * room_width / width);
      width = room_width;
    }
  } else if (height > room_height) {
    // Taken before height is overwritten, since the ratio needs the old height.
    width = std::max<int64_t>(1, width * room_height / height);
    height = room_height;
  }
  return platform::PageRect{kPicturePrintMargin, kPicturePrintMargin,
                            static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

bool PrintPicture(shell::AppState& app, const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  std::optional<platform::Printer> printer = print::PrinterForJob(app);
  if (!printer) return false;
  return print::RunDocument(
      app, *printer, [&picture](platform::PageSurface& surface) {
        if (!surface.StartPage()) return false;
        surface.DrawPicture(PicturePlace(surface, picture), picture.width,
                            picture.height, picture.pixels);
        return surface.EndPage();
      });
}

}  // namespace lexora::layout
