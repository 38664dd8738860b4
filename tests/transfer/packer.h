#ifndef LEXORA_TESTS_TRANSFER_PACKER_H_
#define LEXORA_TESTS_TRANSFER_PACKER_H_

// A packer of the old compression utility's format, written for the tests
// from the format's description, so that the decoder is checked against
// files made independently of it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexora::testing {

inline std::string PackHeader(uint32_t expanded_size, char replaced = 't',
                              char mode = 'A') {
  std::string header("SZDD\x88\xF0\x27\x33", 8);
  header += mode;
  header += replaced;
  for (int shift = 0; shift < 32; shift += 8) {
    header += static_cast<char>((expanded_size >> shift) & 0xFF);
  }
  return header;
}

// One reference item: a run of `length` (3 to 18) bytes from ring position
// `from` (0 to 4095).
inline std::string PackReference(unsigned from, unsigned length) {
  std::string item;
  item += static_cast<char>(from & 0xFF);
  item += static_cast<char>(((from >> 4) & 0xF0) | ((length - 3) & 0x0F));
  return item;
}

// Packs `data` greedily: at each byte the longest run the ring offers, the
// most recent first, else a literal. With `references` false every byte is a
// literal.
inline std::string Pack(std::string_view data, bool references = true,
                        char replaced = 't') {
  constexpr size_t kRing = 4096, kMask = kRing - 1;
  std::array<char, kRing> ring;
  ring.fill(' ');
  size_t pos = kRing - 16;
  std::string out = PackHeader(static_cast<uint32_t>(data.size()), replaced);

  // The byte a run from `from` gives at step k, counting the bytes the run
  // itself has written by then (data[i..i+k)).
  const auto run_byte = [&](size_t i, size_t from, size_t k) {
    size_t at = (from + k) & kMask;
    size_t written = (at - pos) & kMask;
    return written < k ? data[i + written] : ring[at];
  };
  const auto put = [&](char c) {
    ring[pos] = c;
    pos = (pos + 1) & kMask;
  };

  size_t i = 0;
  while (i < data.size()) {
    size_t flag_at = out.size();
    out += '\0';
    unsigned flags = 0;
    for (int item = 0; item < 8 && i < data.size(); ++item) {
      size_t longest = std::min<size_t>(18, data.size() - i);
      size_t best = 0, best_from = 0;
      for (size_t back = 1; references && back <= kRing && best < longest;
           ++back) {
        size_t from = (pos - back) & kMask;
        size_t k = 0;
        while (k < longest && run_byte(i, from, k) == data[i + k]) ++k;
        if (k > best) {
          best = k;
          best_from = from;
        }
      }
      if (best >= 3) {
        out += PackReference(static_cast<unsigned>(best_from),
                             static_cast<unsigned>(best));
        for (size_t k = 0; k < best; ++k) put(data[i + k]);
        i += best;
      } else {
        flags |= 1u << item;
        out += data[i];
        put(data[i]);
        ++i;
      }
    }
    out[flag_at] = static_cast<char>(flags);
  }
  return out;
}

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_TRANSFER_PACKER_H_
