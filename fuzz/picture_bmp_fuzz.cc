// Decodes hostile bytes as a bitmap file; the result must pass
// CheckPictureFile.

#include "layout/bmp_decoder.h"
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lexora::fuzz::CheckPictureFile(lexora::layout::DecodeBmp({data, size}));
  return 0;
}
