// Decodes hostile bytes as a PCX file; the result must pass
// CheckPictureFile.

#include "layout/pcx_decoder.h"
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lexora::fuzz::CheckPictureFile(lexora::layout::DecodePcx({data, size}));
  return 0;
}
