// Decodes hostile bytes as a MacPaint file; the result must pass
// CheckPictureFile.

#include "layout/macpaint_decoder.h"
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lexora::fuzz::CheckPictureFile(lexora::layout::DecodeMacPaint({data, size}));
  return 0;
}
