// Decodes hostile bytes as a GIF file, every image; the result must pass
// CheckPictureFile.

#include "layout/gif_decoder.h"
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lexora::fuzz::CheckPictureFile(lexora::layout::DecodeGif({data, size}));
  return 0;
}
