// Decodes hostile bytes as a TIFF file, every directory; the result must pass
// CheckPictureFile.

#include "layout/tiff_decoder.h"
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lexora::fuzz::CheckPictureFile(lexora::layout::DecodeTiff({data, size}));
  return 0;
}
