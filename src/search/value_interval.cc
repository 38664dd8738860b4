/*
 * Compares value bytes and splits intervals where the order of the index keys may differ from that
 * of the values. Signed three-byte keys are read into integers, the split is decided on those, and
 * the ends are written back as key bytes. An unsigned kind, or bytes of another length, falls back
 * to plain key order.
 */
#include "search/value_interval.h"

#include <cstdint>

#include "engine/term_key.h"
#include "records/value_key.h"

namespace lexora::search {
namespace {

using records::kMagnitudeMask;
using records::kSignBit;

// A signed value as its three-byte key holds it, in the kind's units.
struct SignedEnd {
  int32_t value;
  bool open;
};

// Negative zero reads as 0, so both zeros compare equal; `value` is untouched when the length is
// wrong.
bool ReadSigned(std::string_view bytes, int32_t* value) {
  if (bytes.size() != 3) return false;
  uint32_t word = static_cast<uint32_t>(static_cast<uint8_t>(bytes[0])) << 16 |
                  static_cast<uint32_t>(static_cast<uint8_t>(bytes[1])) << 8 |
                  static_cast<uint8_t>(bytes[2]);
  int32_t magnitude = static_cast<int32_t>(word & kMagnitudeMask);
  *value = (word & kSignBit) != 0 ? -magnitude : magnitude;
  return true;
}

// An absent end succeeds and leaves `out` empty; false means an end that is not three bytes.
bool ReadSignedEnd(const std::optional<IntervalEnd>& end,
                   std::optional<SignedEnd>* out) {
  if (!end) return true;
  int32_t value = 0;
  if (!ReadSigned(end->value, &value)) return false;
  *out = SignedEnd{value, end->open};
  return true;
}

uint32_t Magnitude(int32_t value) {
  return static_cast<uint32_t>(value < 0 ? -value : value);
}

IntervalEnd WordEnd(uint32_t word, bool open) {
  std::string bytes = {static_cast<char>(word >> 16 & 0xFF),
                       static_cast<char>(word >> 8 & 0xFF),
                       static_cast<char>(word & 0xFF)};
  return IntervalEnd{bytes, open};
}

}  // namespace

int CompareInValueOrder(int kind, std::string_view a, std::string_view b) {
  int32_t x = 0, y = 0;
  if (records::IsSignedKind(kind) && ReadSigned(a, &x) && ReadSigned(b, &y)) {
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  return engine::CompareValues(engine::KeyView(a, 0), engine::KeyView(b, 0));
}

std::vector<ValueInterval> KeyStretches(int kind,
                                        const ValueInterval& interval) {
  std::optional<SignedEnd> low, high;
  if (!records::IsSignedKind(kind) || !ReadSignedEnd(interval.low, &low) ||
      !ReadSignedEnd(interval.high, &high)) {
    return {interval};
  }
  // Low 5 with high -2 passes neither test below and gives no stretch.
  std::vector<ValueInterval> stretches;
  // The negative keys run from negative zero, which is zero, up to the
  // largest magnitude: the interval's high end gives where the stretch
  // starts and its low end where it stops.
  if (!low || low->value < 0 || (low->value == 0 && !low->open)) {
    // From -5 to 3, this stretch covers magnitudes 0 to 5 under the sign bit and the next one 0 to
    // 3 without it.
    ValueInterval negatives;
    negatives.low = high && high->value <= 0
                        ? WordEnd(kSignBit | Magnitude(high->value), high->open)
                        : WordEnd(kSignBit, false);
    if (low) {
      negatives.high = WordEnd(kSignBit | Magnitude(low->value), low->open);
    }
    stretches.push_back(negatives);
  }
  if (!high || high->value > 0 || (high->value == 0 && !high->open)) {
    ValueInterval others;
    if (low && low->value >= 0) {
      others.low = WordEnd(Magnitude(low->value), low->open);
    }
    // With no high end the stretch must still stop at the largest magnitude, or it would run on
    // into the negative keys.
    others.high = high ? WordEnd(Magnitude(high->value), high->open)
                       : WordEnd(kMagnitudeMask, false);
    stretches.push_back(others);
  }
  return stretches;
}

}  // namespace lexora::search
