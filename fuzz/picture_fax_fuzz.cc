// Decodes hostile bytes as fax-coded rows. The first byte chooses the
// coding (its two low bits: modified Huffman, group 3, group 4), group 3's
// two-dimensional rows (bit 2) and the bit order (bit 3); the next two give
// the width, the one after the rows. Rows that decode fill their buffer and
// no more.

#include <vector>

#include "fuzz_app.h"
#include "layout/fax_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using lexora::layout::FaxCoding;
  std::string_view input = lexora::fuzz::InputBytes(data, size);
  uint8_t choice = lexora::fuzz::TakeByte(&input);
  int width = lexora::fuzz::TakeByte(&input);
  width |= lexora::fuzz::TakeByte(&input) << 8;
  int rows = 1 + lexora::fuzz::TakeByte(&input);
  if (width == 0) width = 1728;
  FaxCoding coding;
  coding.kind = (choice & 3) == 0   ? FaxCoding::kModifiedHuffman
                : (choice & 3) == 1 ? FaxCoding::kGroup3
                                    : FaxCoding::kGroup4;
  coding.two_dimensional = (choice & 4) != 0;
  coding.low_bit_first = (choice & 8) != 0;
  size_t row_bytes = (static_cast<size_t>(width) + 7) / 8;
  // A guard past the rows shows a write beyond them.
  std::vector<uint8_t> out(row_bytes * rows + 1, 0);
  out.back() = 0xA5;
  lexora::layout::DecodeFax(
      {reinterpret_cast<const uint8_t*>(input.data()), input.size()}, coding,
      width, rows, std::span<uint8_t>(out).first(row_bytes * rows));
  if (out.back() != 0xA5) abort();
  return 0;
}
