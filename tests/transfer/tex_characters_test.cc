#include "transfer/tex_characters.h"

#include <string>

#include "gtest/gtest.h"

namespace lexora::transfer {
namespace {

struct TexCase {
  const char* tex;
  const char* text;  // Windows-1252
};

TEST(TexCharactersTest, AccentsAndMacrosBecomeCharacters) {
  const TexCase cases[] = {
      {"Caf\\'e", "Caf\xE9"},
      {"M{\\\"u}ller", "M\xFCller"},
      {"M\\\"{u}ller", "M\xFCller"},
      {"\\c{c}a",
       "\xE7"
       "a"},
      {"{\\c c}a",
       "\xE7"
       "a"},
      {"Gar{\\c c}on", "Gar\xE7on"},
      {"\\v{S}koda \\v s", "\x8Akoda \x9A"},
      {"Ma\\'{\\i}z", "Ma\xEDz"},
      {"Ma{\\'\\i}z", "Ma\xEDz"},
      {"Stra{\\ss}e",
       "Stra\xDF"
       "e"},
      {"Stra\\ss e",
       "Stra\xDF"
       "e"},
      {"{\\O}resund {\\aa} {\\AE}", "\xD8resund \xE5 \xC6"},
      {"\\oe{}uvre", "\x9Cuvre"},
      {"A \\& B, 10\\% \\#1", "A & B, 10% #1"},
      {"Donald~E. Knuth",
       "Donald\xA0"
       "E. Knuth"},
      {"\\pounds 5, \\copyright{}",
       "\xA3"
       "5, \xA9"},
      {"{\\textasciitilde}", "~"},
      {"\\textbraceleft{}x\\textbraceright{}", "{x}"},
  };
  for (const TexCase& c : cases) {
    EXPECT_EQ(TexToWindows(c.tex), c.text) << c.tex;
  }
}

TEST(TexCharactersTest, Utf8BeyondTheCharacterSetBecomesTex) {
  const TexCase cases[] = {
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "{\\L}\xF3"
       "d{\\'z}"},
      {"Erd\xC5\x91s", "Erd{\\H o}s"},
      {"Dvo\xC5\x99\xC3\xA1k", "Dvo{\\v r}\xE1k"},
      {"\xE2\x82\xAC 5", "\x80 5"},
      {"\xC4\xB1 \xE4\xB8\xAD", "{\\i} ?"},
  };
  for (const TexCase& c : cases) {
    std::string text = Utf8ToWindowsOrTex(c.tex);
    EXPECT_EQ(text, c.text) << c.tex;
    // What it makes is kept by the reading of TeX, not taken for the
    // nearest letter of the character set.
    EXPECT_EQ(TexToWindows(text), text) << c.tex;
  }
}

TEST(TexCharactersTest, WhatHasNoCharacterIsKeptAsWritten) {
  const char* kept[] = {
      "The {TeX}book", "{\\L}\\'od\\'{\\l}", "$\\alpha$ \\$5",
      "\\emph{word}",  "{\\em word}",        "a\\\\b \\{ \\_",
      "\\'",           "\\=o \\u{g}",        "\\'{xy}",
  };
  // \L and \l are not in the character set; \' on o is.
  EXPECT_EQ(TexToWindows(kept[1]),
            "{\\L}\xF3"
            "d\\'{\\l}");
  for (const char* text : {kept[0], kept[2], kept[3], kept[4], kept[5], kept[6],
                           kept[7], kept[8]}) {
    EXPECT_EQ(TexToWindows(text), text) << text;
  }
}

// Those without a TeX form are written as they are, and read so.
TEST(TexCharactersTest, EveryCharacterWrittenReadsBack) {
  std::string all;
  for (int c = 0x20; c < 0x100; ++c) {
    if (c != '\\') all += static_cast<char>(c);
  }
  std::string tex = WindowsToTex(all);
  // The accented letters and symbols are written in ASCII.
  for (char c : {'\xE9', '\xDF', '\xA3', '\x8A'}) {
    EXPECT_EQ(tex.find(c), std::string::npos) << c;
  }
  EXPECT_EQ(TexToWindows(tex), all);
}

TEST(TexCharactersTest, WritesAccentsAsGroups) {
  EXPECT_EQ(WindowsToTex("Caf\xE9 & M\xFCller~"),
            "Caf{\\'e} \\& M{\\\"u}ller{\\textasciitilde}");
  EXPECT_EQ(WindowsToTex("Gar\xE7on \xDF \xA0"), "Gar{\\c c}on {\\ss} ~");
  EXPECT_EQ(WindowsToTex("{TeX} \\alpha"), "{TeX} \\alpha");
}

}  // namespace
}  // namespace lexora::transfer
