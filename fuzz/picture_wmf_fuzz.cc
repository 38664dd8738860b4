// Decodes hostile bytes as a metafile, drawn; the result must pass
// CheckPictureFile.

#include "layout/wmf_decoder.h"
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lexora::fuzz::CheckPictureFile(lexora::layout::DecodeWmf({data, size}));
  return 0;
}
