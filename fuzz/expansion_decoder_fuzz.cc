// Expands hostile packed files, and packs and expands again what it is
// given as plain bytes. A file that is expanded gives exactly the length
// its header names; one that is not leaves nothing behind; packing then
// expanding gives back the bytes.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_app.h"
#include "packer.h"  // the tests' packer, written from the format alone
#include "transfer/expansion_decoder.h"

namespace {

using lexora::transfer::ExpandPackedFile;
using lexora::transfer::ExpandResult;
using lexora::transfer::PackedHeader;

constexpr size_t kMaxExpanded = size_t{1} << 24;
// The packer looks back over the whole ring at every byte.
constexpr size_t kMaxPacked = 2048;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  if ((choice & 1) != 0) {
    if (input.size() > kMaxPacked) return 0;
    std::string packed =
        lexora::testing::Pack(input, /*references=*/(choice & 2) != 0);
    std::string out;
    if (ExpandPackedFile(packed, kMaxExpanded, &out) !=
            ExpandResult::kExpanded ||
        out != input) {
      Fail("packed bytes did not expand to themselves");
    }
    return 0;
  }
  std::string out("left over");
  PackedHeader header;
  size_t limit = (choice & 2) != 0 ? input.size() : kMaxExpanded;
  ExpandResult result = ExpandPackedFile(input, limit, &out, &header);
  if (result == ExpandResult::kExpanded) {
    if (out.size() != header.expanded_size) Fail("expanded to another length");
    if (out.size() > limit) Fail("expanded beyond the limit");
  } else if (!out.empty()) {
    Fail("a failed expansion left bytes");
  }
  return 0;
}
