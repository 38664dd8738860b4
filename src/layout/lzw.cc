/*
 * Expands LZW codes of both kinds with one loop. CodeReader cuts codes of the current width from
 * the bytes, and ExpandLzw keeps the strings as linked entries: a prefix code, one suffix byte and
 * the string's first byte. A clear code resets width, next and previous together.
 */
#include "layout/lzw.h"

#include <array>

namespace lexora::layout {

namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;

class CodeReader {
 public:
  CodeReader(std::span<const uint8_t> data, bool high_first)
      : data_(data), high_first_(high_first) {}

  // Tops up bits_ by whole bytes; false when the data ends inside a code. For widths up to 12,
  // count_ stays at 19 or less, well within 32 bits.
  bool Read(int width, int* code) {
    while (count_ < width) {
      if (at_ >= data_.size()) return false;
      uint32_t byte = data_[at_++];
      if (high_first_) {
        bits_ = (bits_ << 8) | byte;
      } else {
        bits_ |= byte << count_;
      }
      count_ += 8;
    }
    if (high_first_) {
      *code =
          static_cast<int>((bits_ >> (count_ - width)) & ((1u << width) - 1));
    } else {
      *code = static_cast<int>(bits_ & ((1u << width) - 1));
      bits_ >>= width;
    }
    count_ -= width;
    if (high_first_) bits_ &= (1u << count_) - 1;
    return true;
  }

 private:
  std::span<const uint8_t> data_;
  bool high_first_;
  size_t at_ = 0;
  uint32_t bits_ = 0;
  int count_ = 0;
};

}  // namespace

size_t ExpandLzw(std::span<const uint8_t> data, LzwKind kind, int min_bits,
                 std::span<uint8_t> out, bool* damaged) {
  *damaged = false;
  const bool tiff = kind == LzwKind::kTiff;
  const int early = tiff ? 1 : 0;
  const int clear = 1 << min_bits;
  const int end = clear + 1;
  std::array<uint16_t, kTableSize> prefix{};
  std::array<uint8_t, kTableSize> suffix{};
  std::array<uint8_t, kTableSize> first{};
  std::array<uint8_t, kTableSize + 1> stack;
  for (int i = 0; i < clear; ++i) {
    suffix[i] = static_cast<uint8_t>(i);
    first[i] = static_cast<uint8_t>(i);
  }
  CodeReader in(data, tiff);
  int width = min_bits + 1;
  int next = clear + 2;
  // Negative means no code since the last clear; the next one must then be a plain byte and
  // defines no entry.
  int previous = -1;
  size_t written = 0;
  while (written < out.size()) {
    int code;
    if (!in.Read(width, &code) || code == end) break;
    if (code == clear) {
      width = min_bits + 1;
      next = clear + 2;
      previous = -1;
      continue;
    }
    if (previous < 0) {
      if (code >= clear) {
        *damaged = true;
        break;
      }
      out[written++] = static_cast<uint8_t>(code);
      previous = code;
      continue;
    }
    if (code > next) {
      *damaged = true;
      break;
    }
    int top = 0;
    int walk = code;
    // After the string "ab" this code means "aba".
    if (code == next) {
      // The code being defined: the previous string and its own first byte.
      stack[top++] = first[previous];
      walk = previous;
    }
    // The chain gives the string last byte first, so it goes through the stack. Each prefix is
    // older than its entry, which ends the walk.
    while (walk >= clear) {
      stack[top++] = suffix[walk];
      walk = prefix[walk];
    }
    stack[top++] = static_cast<uint8_t>(walk);
    if (next < kTableSize) {
      prefix[next] = static_cast<uint16_t>(previous);
      suffix[next] = static_cast<uint8_t>(walk);
      first[next] = first[previous];
      ++next;
      // With min_bits 8, codes grow to 10 bits when next reaches 512 for GIF and 511 for TIFF. A
      // full table stays as it is until a clear code.
      if (next + early == (1 << width) && width < kMaxCodeBits) ++width;
    }
    while (top > 0 && written < out.size()) out[written++] = stack[--top];
    previous = code;
  }
  // Data that merely runs out gives a short count without setting *damaged.
  return written;
}

}  // namespace lexora::layout
