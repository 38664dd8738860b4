// Decodes hostile bytes as an icon file; the result must pass
// CheckPictureFile.

#include "layout/ico_decoder.h"
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lexora::fuzz::CheckPictureFile(lexora::layout::DecodeIco({data, size}));
  return 0;
}
