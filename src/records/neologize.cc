/*
 * Invents record names from a seed kept in the database header and the clock. Neologize advances
 * the seed in place, so successive names start from different states, then spells seed and time as
 * hexadecimal digits that the two letter tables turn into syllables.
 */
#include "records/neologize.h"

#include <cstdio>

#include "engine/database_state.h"
#include "records/names.h"
#include "shell/app_state.h"

namespace lexora::records {

namespace {

// The letters of each hexadecimal digit at an even and at an odd position,
// so that vowels and consonants tend to alternate.
constexpr const char* kEvenLetters[16] = {"a",  "o",  "e",  "i",  "_", "oo",
                                          "io", "o",  "ie", "ow", "y", "c",
                                          "oi", "ea", "ai", "u"};
constexpr const char* kOddLetters[16] = {"b", "s", "m", "r", "k", "x",
                                         "g", "l", "z", "v", "n", "t",
                                         "d", "h", "p", "f"};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

void AdvanceNameSeed(uint32_t* seed, uint32_t tick) {
  if (*seed == 0) *seed = tick;
  // The remainder stays below 2^24, so the tick byte added above it cannot disturb it: seed 1 with
  // tick 0x12 gives 0x1205C019.
  uint32_t t = (2416u * *seed + 374441u) % 1771875u;
  *seed = t + ((tick & 0xFFu) << 24);
}

std::string InventName(uint32_t seed, int64_t unix_seconds) {
  char digits[32];
  // Six is only a minimum width: a seed of eight digits leaves four of the twelve places used to
  // the time.
  std::snprintf(
      digits, sizeof digits, "%06lx%06lx", static_cast<unsigned long>(seed),
      static_cast<unsigned long>(static_cast<uint32_t>(unix_seconds >> 8)));
  std::string name;
  for (int i = 0; i < 12 && digits[i] != '\0'; ++i) {
    int value = HexValue(digits[i]);
    // Digits 1, 2, 0, 5 give "o", "m", "a", "x".
    name += (i % 2 == 0) ? kEvenLetters[value] : kOddLetters[value];
  }
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  return NormaliseName(name);
}

std::string Neologize(shell::AppState& app, engine::DatabaseState& db) {
  platform::Clock& clock = *app.platform.clock;
  AdvanceNameSeed(&db.header.random, clock.TickCount());
  return InventName(db.header.random, clock.UnixSeconds());
}

}  // namespace lexora::records
