#ifndef LEXORA_LAYOUT_PACK_BITS_H_
#define LEXORA_LAYOUT_PACK_BITS_H_

#include <cstddef>
#include <cstdint>
#include <span>

namespace lexora::layout {

// The byte-run code of MacPaint pictures and TIFF strips: a count byte n
// copies n + 1 bytes (n 0 to 127) or repeats the next byte 1 − n times (n
// −1 to −127); −128 does nothing. Read as one stream across rows.
class PackBitsReader {
 public:
  explicit PackBitsReader(std::span<const uint8_t> data) : data_(data) {}

  // Fills `out` whole; false when the data ends first.
  bool Fill(std::span<uint8_t> out);

 private:
  std::span<const uint8_t> data_;
  size_t at_ = 0;
  size_t literal_ = 0;  // bytes of a copy run still to come
  size_t repeat_ = 0;   // times value_ is still to come
  uint8_t value_ = 0;
};

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_PACK_BITS_H_
