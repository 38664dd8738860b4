/*
 * Expands byte runs on demand; what is left of a run when `out` is full waits in literal_ or
 * repeat_ for the next call.
 */
#include "layout/pack_bits.h"

namespace lexora::layout {

bool PackBitsReader::Fill(std::span<uint8_t> out) {
  size_t i = 0;
  while (i < out.size()) {
    if (repeat_ > 0) {
      out[i++] = value_;
      --repeat_;
    } else if (literal_ > 0) {
      if (at_ >= data_.size()) return false;
      out[i++] = data_[at_++];
      --literal_;
    } else {
      if (at_ >= data_.size()) return false;
      int8_t n = static_cast<int8_t>(data_[at_++]);
      if (n >= 0) {
        literal_ = static_cast<size_t>(n) + 1;
      } else if (n != -128) {
        if (at_ >= data_.size()) return false;
        value_ = data_[at_++];
        // A count byte of −3 gives the value 4 times.
        repeat_ = static_cast<size_t>(1 - n);
      }
    }
  }
  return true;
}

}  // namespace lexora::layout
