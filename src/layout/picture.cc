/*
 * Guards the making of picture buffers: nothing is allocated until both sides pass the size check.
 */
#include "layout/picture.h"

namespace lexora::layout {

bool PictureSizeAllowed(int64_t width, int64_t height) {
  // Each side is bounded first, at 2^25, so the 64-bit product reaches at most 2^50 and cannot
  // overflow.
  return width > 0 && height > 0 && width <= kMaxPicturePixels &&
         height <= kMaxPicturePixels && width * height <= kMaxPicturePixels;
}

bool NewPicture(int width, int height, Pixel fill, Picture* out) {
  if (!PictureSizeAllowed(width, height)) return false;
  out->width = width;
  out->height = height;
  out->pixels.assign(static_cast<size_t>(width) * height, fill);
  return true;
}

PictureFile FailedPicture(PictureError error) {
  PictureFile file;
  file.error = error;
  return file;
}

}  // namespace lexora::layout
