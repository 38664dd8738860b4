/*
 * Computes a bitwise checksum with no lookup table; the public functions differ only in which
 * bytes they pass to Step.
 */
#include "shell/checksum.h"

namespace lexora::shell {
namespace {

// A zero byte leaves a sum of 0 unchanged, so leading zero bytes do not show when the start value
// is 0.
uint32_t Step(uint32_t sum, uint8_t byte) {
  for (int bit = 0; bit < 7; ++bit) {
    if (((byte >> bit) & 1u) != (sum & 1u)) {
      sum = (sum >> 1) ^ 0x84084804u;
    } else {
      sum >>= 1;
    }
  }
  return sum;
}

}  // namespace

// Passing one call's result as the next call's initial value continues the sum across pieces.
uint32_t Checksum32(std::span<const uint8_t> bytes, uint32_t initial) {
  uint32_t sum = initial;
  for (uint8_t b : bytes) sum = Step(sum, b);
  return sum;
}

uint32_t Checksum32(std::string_view bytes, uint32_t initial) {
  uint32_t sum = initial;
  for (char c : bytes) sum = Step(sum, static_cast<uint8_t>(c));
  return sum;
}

uint32_t Checksum32Text(std::string_view text, uint32_t initial) {
  uint32_t sum = initial;
  for (char c : text) {
    // Without the unsigned cast, bytes from 128 up could be negative and be skipped as blanks.
    auto b = static_cast<uint8_t>(c);
    if (b == 0) break;
    if (b <= 32) continue;
    sum = Step(sum, b);
  }
  return sum;
}

}  // namespace lexora::shell
