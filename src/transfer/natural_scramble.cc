#include "transfer/natural_scramble.h"

namespace lexora::transfer {
namespace {

// Any two 5-bit values serve, so long as reader and writer agree; files
// scrambled with other values cannot be read back.
constexpr uint8_t kScrambleEven = 0x0B;
constexpr uint8_t kScrambleOdd = 0x16;

}  // namespace

void ScrambleNaturalText(std::string* text) {
  size_t position = 0;
  for (char& c : *text) {
    uint8_t byte = static_cast<uint8_t>(c);
    if (byte == '\r' || byte == '\n' || byte == 0x1A) {
      position = 0;
    } else if (byte >= 32) {
      byte ^= (position % 2 == 0) ? kScrambleEven : kScrambleOdd;
      c = static_cast<char>(byte);
      ++position;
    }
  }
}

}  // namespace lexora::transfer
