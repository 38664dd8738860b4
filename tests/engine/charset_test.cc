/*
 * Checks the in-place conversions between the Windows character set and those of the Macintosh and
 * of DOS. Small wrappers copy the string, convert the copy and return it, so that a test can chain
 * both directions. Bytes below 0x80 pass unchanged, and the upper half goes through tables. The
 * two families differ at a NUL, where the Macintosh conversion stops and the DOS one goes on, and
 * in what replaces a character that the target set lacks.
 */
#include <cstdint>
#include <set>
#include <string>

#include "engine/dos_charset.h"
#include "engine/mac_charset.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

std::string AllBytesFrom1() {
  std::string text;
  // The counter is an int because a byte would wrap from 255 to 0 and the loop would not end.
  for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
  return text;
}

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

std::string MacToWindows(std::string text) {
  MacToWindowsString(&text);
  return text;
}

std::string WindowsToMac(std::string text) {
  WindowsToMacString(&text);
  return text;
}

TEST(MacCharset, ConvertsByTheTable) {
  struct Case {
    int mac, windows;
  } cases[] = {{0x8A, 0xE4}, {0x80, 0xC4}, {0xA5, 0x95}, {0xDE, 'f'},
               {0xDF, 'f'},  {0xF5, 'i'},  {0xF6, '^'},  {0xDA, '/'},
               {0xFF, 0x88}, {0xCA, 0xA0}, {0xD8, 0xFF}};
  for (const Case& c : cases) {
    EXPECT_EQ(MacToWindows(Byte(c.mac)), Byte(c.windows)) << c.mac;
  }
  // The literal is split because b would be read as a further hex digit of \x8A.
  std::string text =
      "A\x8A"
      "b\xDE";
  // This form takes a length: two bytes are converted, and the 0xDE behind them stays, though it
  // would otherwise become f.
  MacToWindowsText(text.data(), 2);
  EXPECT_EQ(text,
            "A\xE4"
            "b\xDE");
}

// Windows bytes that no Macintosh byte maps to become a question mark. The letter f comes back as
// itself, although 0xDE and 0xDF also turn into it.
TEST(MacCharset, ReverseTakesTheLowestMacintoshByteOrAQuestionMark) {
  struct Case {
    int windows, mac;
  } cases[] = {{0xE4, 0x8A}, {0x95, 0xA5}, {0xA6, '?'}, {0x80, '?'},
               {'f', 'f'},   {0xA0, 0xCA}, {0x88, 0xFF}};
  for (const Case& c : cases) {
    EXPECT_EQ(WindowsToMac(Byte(c.windows)), Byte(c.mac)) << c.windows;
  }
}

TEST(MacCharset, RoundTripsWhereTheTableIsOneToOne) {
  const auto& table = MacToWindowsTable();
  std::multiset<uint8_t> produced(table.begin(), table.end());
  int one_to_one = 0;
  for (int m = 0x80; m <= 0xFF; ++m) {
    uint8_t w = table[m - 0x80];
    // Two kinds cannot come back: bytes mapped to a low byte, which the reverse leaves alone, and
    // bytes that share their result with another, of which the reverse gives just the lowest.
    if (w < 0x80 || produced.count(w) != 1) continue;
    ++one_to_one;
    EXPECT_EQ(WindowsToMac(MacToWindows(Byte(m))), Byte(m)) << m;
    EXPECT_EQ(MacToWindows(WindowsToMac(Byte(w))), Byte(w)) << int{w};
  }
  // Guards against a loop that passes because it skipped nearly everything.
  EXPECT_GT(one_to_one, 90);
}

TEST(MacCharset, LeavesLowBytesAndWhatFollowsANulAlone) {
  std::string low;
  for (int b = 1; b < 0x80; ++b) low += static_cast<char>(b);
  EXPECT_EQ(MacToWindows(low), low);
  EXPECT_EQ(WindowsToMac(low), low);
  // The length is given because a string built from the literal alone would end at the NUL.
  std::string with_nul("\x8A\0\x8A", 3);
  EXPECT_EQ(MacToWindows(with_nul), std::string("\xE4\0\x8A", 3));
  EXPECT_EQ(WindowsToMac(std::string("\xE4\0\xE4", 3)),
            std::string("\x8A\0\xE4", 3));
}

std::string DosToWin(std::string text) {
  DosToWindows(&text);
  return text;
}

std::string WinToDos(std::string text) {
  WindowsToDos(&text);
  return text;
}

TEST(DosCharset, ConvertsCharactersThatBothSetsHold) {
  struct Case {
    int dos, windows;
  } cases[] = {{0x80, 0xC7}, {0x81, 0xFC}, {0x82, 0xE9}, {0x8E, 0xC4},
               {0x99, 0xD6}, {0x9C, 0xA3}, {0x9F, 0x83}, {0xA4, 0xF1},
               {0xAE, 0xAB}, {0xE1, 0xDF}, {0xE6, 0xB5}, {0xF1, 0xB1},
               {0xF6, 0xF7}, {0xF8, 0xB0}, {0xFA, 0xB7}, {0xFD, 0xB2},
               {0xFF, 0xA0}};
  for (const Case& c : cases) {
    EXPECT_EQ(DosToWin(Byte(c.dos)), Byte(c.windows)) << c.dos;
    EXPECT_EQ(WinToDos(Byte(c.windows)), Byte(c.dos)) << c.windows;
  }
}

// The loss is final: a DOS byte without a place becomes the bullet 0x95, and that bullet goes back
// to DOS as a question mark.
TEST(DosCharset, CharactersWithoutAPlaceBecomeBulletOrQuestionMark) {
  // Box drawing, blocks, Greek, mathematics, the peseta sign.
  for (int dos : {0xB0, 0xB3, 0xC4, 0xDB, 0xE0, 0xE3, 0xEC, 0xF9, 0xFB, 0xFE,
                  0x9E, 0xA9}) {
    EXPECT_EQ(DosToWin(Byte(dos)), "\x95") << dos;
  }
  // The euro, the bullet, the broken bar, the trade mark, Thorn.
  for (int windows : {0x80, 0x95, 0xA6, 0x99, 0xDE, 0x81}) {
    EXPECT_EQ(WinToDos(Byte(windows)), "?") << windows;
  }
}

TEST(DosCharset, RoundTripsWhereBothSetsHoldTheCharacter) {
  int both = 0;
  for (int d = 0x80; d <= 0xFF; ++d) {
    std::string windows = DosToWin(Byte(d));
    if (windows == "\x95") continue;
    ++both;
    EXPECT_EQ(WinToDos(windows), Byte(d)) << d;
  }
  // The accented letters, currency and punctuation of the upper half.
  EXPECT_EQ(both, 54);
  for (int w = 0x80; w <= 0xFF; ++w) {
    std::string dos = WinToDos(Byte(w));
    // A question mark here can only mean a missing character, since the loop starts at 0x80 and
    // the real one is 0x3F.
    if (dos == "?") continue;
    EXPECT_EQ(DosToWin(dos), Byte(w)) << w;
  }
}

TEST(DosCharset, LeavesLowBytesAloneAndConvertsPastNuls) {
  std::string low;
  for (int b = 0; b < 0x80; ++b) low += static_cast<char>(b);
  EXPECT_EQ(DosToWin(low), low);
  EXPECT_EQ(WinToDos(low), low);
  // The byte after the NUL is converted too, unlike in the Macintosh case.
  EXPECT_EQ(DosToWin(std::string("\x82\0\x82", 3)),
            std::string("\xE9\0\xE9", 3));
  EXPECT_EQ(DosToWin(AllBytesFrom1()).size(), 255u);
}

}  // namespace
}  // namespace lexora::engine
