/*
 * Builds and takes apart the byte form of values. The readers go by the real size of bytes and not
 * by the length byte, and a key too short to hold a slot reads as empty or 0.
 */
#include "records/value_key.h"

namespace lexora::records {

std::string_view ValueKey::proper() const {
  if (bytes.size() < 3) return {};
  return std::string_view(bytes).substr(1, bytes.size() - 3);
}

uint16_t ValueKey::slot() const {
  if (bytes.size() < 3) return 0;
  size_t n = bytes.size();
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[n - 2]) |
                               static_cast<uint8_t>(bytes[n - 1]) << 8);
}

// A key under three bytes has no slot and stays as it is.
void ValueKey::set_slot(uint16_t slot) {
  if (bytes.size() < 3) return;
  size_t n = bytes.size();
  bytes[n - 2] = static_cast<char>(slot & 0xFF);
  bytes[n - 1] = static_cast<char>(slot >> 8);
}

ValueKey MakeValueKey(std::string_view proper, uint16_t slot) {
  if (proper.size() > kMaxKeyText) proper = proper.substr(0, kMaxKeyText);
  ValueKey key;
  key.bytes.reserve(proper.size() + 3);
  // The length counts the slot but not itself: "ab" with slot 0x0102 becomes 4, 'a', 'b', 2, 1.
  key.bytes += static_cast<char>(proper.size() + 2);
  key.bytes.append(proper);
  key.bytes += static_cast<char>(slot & 0xFF);
  key.bytes += static_cast<char>(slot >> 8);
  return key;
}

ValueKey MakeWordKey(uint32_t word, uint16_t slot) {
  // Bits of word above bit 23 are dropped.
  char proper[3] = {static_cast<char>(word >> 16 & 0xFF),
                    static_cast<char>(word >> 8 & 0xFF),
                    static_cast<char>(word & 0xFF)};
  return MakeValueKey(std::string_view(proper, 3), slot);
}

uint32_t KeyWord(const ValueKey& key) {
  std::string_view p = key.proper();
  if (p.size() != 3) return 0;
  // The unsigned casts stop bytes above 127 from spreading their sign into the higher bits.
  return static_cast<uint32_t>(static_cast<uint8_t>(p[0])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8 |
         static_cast<uint8_t>(p[2]);
}

}  // namespace lexora::records
