#ifndef LEXORA_LAYOUT_BYTE_READER_H_
#define LEXORA_LAYOUT_BYTE_READER_H_

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/byte_order.h"

namespace lexora::layout {

// Reads a picture file's bytes at offsets it gives, each read checked
// against the end: a read past it gives 0 and sets failed(), so a decoder
// can read a header whole and test once.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes, bool big_endian = false)
      : bytes_(bytes), big_endian_(big_endian) {}

  size_t size() const { return bytes_.size(); }
  bool failed() const { return failed_; }
  void set_big_endian(bool big) { big_endian_ = big; }
  bool big_endian() const { return big_endian_; }

  // Whether `length` bytes from `offset` lie inside the file.
  bool Has(uint64_t offset, uint64_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  std::span<const uint8_t> Bytes(uint64_t offset, uint64_t length) {
    if (!Has(offset, length)) {
      failed_ = true;
      return {};
    }
    return bytes_.subspan(offset, length);
  }
  // Everything from `offset` to the end (empty past it).
  std::span<const uint8_t> Rest(uint64_t offset) const {
    return offset < bytes_.size() ? bytes_.subspan(offset)
                                  : std::span<const uint8_t>();
  }

  uint8_t U8(uint64_t offset) {
    if (!Has(offset, 1)) return Fail();
    return bytes_[offset];
  }
  uint16_t U16(uint64_t offset) {
    if (!Has(offset, 2)) return Fail();
    const uint8_t* p = bytes_.data() + offset;
    return big_endian_ ? platform::Get16Be(p) : platform::Get16Le(p);
  }
  uint32_t U32(uint64_t offset) {
    if (!Has(offset, 4)) return Fail();
    const uint8_t* p = bytes_.data() + offset;
    return big_endian_ ? platform::Get32Be(p) : platform::Get32Le(p);
  }
  int16_t S16(uint64_t offset) { return static_cast<int16_t>(U16(offset)); }
  int32_t S32(uint64_t offset) { return static_cast<int32_t>(U32(offset)); }

 private:
  uint8_t Fail() {
    failed_ = true;
    return 0;
  }

  std::span<const uint8_t> bytes_;
  bool big_endian_;
  bool failed_ = false;
};

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_BYTE_READER_H_
