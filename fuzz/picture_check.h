#ifndef LEXORA_FUZZ_PICTURE_CHECK_H_
#define LEXORA_FUZZ_PICTURE_CHECK_H_

// What every picture decoder must give for any input: a refusal with an
// error and no page, or pages within the caps whose pixels fill them.

#include <cstdio>
#include <cstdlib>

#include "layout/picture.h"

namespace lexora::fuzz {

inline void CheckPictureFile(const layout::PictureFile& file) {
  auto fail = [](const char* what) {
    std::fprintf(stderr, "%s\n", what);
    abort();
  };
  if (file.error != layout::PictureError::kNone) {
    if (!file.pages.empty()) fail("a refused picture kept pages");
    return;
  }
  if (file.pages.empty()) fail("a picture read without a page");
  if (file.pages.size() > static_cast<size_t>(layout::kMaxPicturePages)) {
    fail("more pages than the cap");
  }
  for (const layout::Picture& page : file.pages) {
    if (!layout::PictureSizeAllowed(page.width, page.height) ||
        page.pixels.size() != static_cast<size_t>(page.width) * page.height) {
      fail("a page whose pixels do not fit its sides");
    }
  }
}

}  // namespace lexora::fuzz

#endif  // LEXORA_FUZZ_PICTURE_CHECK_H_
