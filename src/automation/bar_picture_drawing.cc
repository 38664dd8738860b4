// The program's own button pictures, drawn here rather than shipped as
// files: a raised button face with a glyph on it, and the same face sunk,
// the glyph one pixel down and to the right, for the pressed image.

#include <array>
#include <string_view>

#include "automation/bar_picture.h"
#include "automation/button_bar.h"

namespace lexora::automation {
namespace {

constexpr uint32_t kFace = 0xFFC0C0C0;
constexpr uint32_t kHighlight = 0xFFFFFFFF;
constexpr uint32_t kShadow = 0xFF808080;
constexpr uint32_t kBlack = 0xFF000000;

constexpr uint32_t kNavy = 0xFF000080;
constexpr uint32_t kMaroon = 0xFF800000;
constexpr uint32_t kTeal = 0xFF008080;
constexpr uint32_t kGreen = 0xFF008000;
constexpr uint32_t kBlue = 0xFF0000C0;
constexpr uint32_t kRed = 0xFFC00000;

// A glyph: rows of '#' (ink) and '.' (face), drawn twice as large.
using Glyph = std::array<std::string_view, 7>;

// Letters and digits, 5 by 7.
constexpr Glyph kCharacters[] = {
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},  // C
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},  // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},  // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},  // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // I
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},  // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},  // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"},  // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},  // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."},  // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},  // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},  // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},  // 0
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},  // 1
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},  // 2
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},  // 4
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},  // 9
};
constexpr int kCharacterCount = 36;

// Signs for moving, adding, removing, marking, finding and pages, 7 by 7.
constexpr Glyph kSigns[] = {
    {"...#...", "..##...", ".######", "#######", ".######", "..##...",
     "...#..."},  // left
    {"...#...", "...##..", "######.", "#######", "######.", "...##..",
     "...#..."},  // right
    {"...#...", "..###..", ".#####.", "#######", "..###..", "..###..",
     "..###.."},  // up
    {"..###..", "..###..", "..###..", "#######", ".#####.", "..###..",
     "...#..."},  // down
    {"#....#.", "#...##.", "#..###.", "#.####.", "#..###.", "#...##.",
     "#....#."},  // to the first
    {".#....#", ".##...#", ".###..#", ".####.#", ".###..#", ".##...#",
     ".#....#"},  // to the last
    {"...#...", "...#...", "...#...", "#######", "...#...", "...#...",
     "...#..."},  // plus
    {".......", ".......", ".......", "#######", ".......", ".......",
     "......."},  // minus
    {"#.....#", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#...#.",
     "#.....#"},  // cross
    {"......#", ".....##", "#...##.", "##.##..", ".###...", "..#....",
     "......."},  // tick
    {".###...", "#...#..", "#...#..", "#...#..", ".####..", "....##.",
     ".....##"},  // lens
    {"#####..", "#...##.", "#....#.", "#....#.", "#....#.", "#....#.",
     "######."},  // page
};
constexpr int kSignCount = 12;

constexpr Glyph kShapes[] = {
    {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..",
     "......."},  // dot
    {".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.",
     "......."},  // block
    {"...#...", "...#...", "..###..", "..###..", ".#####.", ".#####.",
     "#######"},  // peak
    {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..",
     "...#..."},  // diamond
    {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.",
     "..###.."},  // ring
    {"#######", ".......", "#######", ".......", "#######", ".......",
     "#######"},  // lines
};

// Picture 100: any command at all.
constexpr Glyph kAsterisk = {"...#...", ".#.#.#.", "..###..", "#######",
                             "..###..", ".#.#.#.", "...#..."};

void Set(BarPicture& picture, int x, int y, uint32_t colour) {
  picture.pixels[y * BarPicture::kWidth + x] = colour;
}

// Both faces: raised at the left, sunk at the right.
void DrawFaces(BarPicture& picture) {
  const int side = BarPicture::kHeight;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      bool outer_low = x == side - 1 || y == side - 1;
      bool inner_low = !outer_low && (x == side - 2 || y == side - 2);
      bool outer_high = !outer_low && (x == 0 || y == 0);
      bool inner_high =
          !outer_low && !inner_low && !outer_high && (x == 1 || y == 1);
      uint32_t raised = outer_low    ? kBlack
                        : inner_low  ? kShadow
                        : outer_high ? kHighlight
                                     : kFace;
      uint32_t sunk = outer_high   ? kBlack
                      : inner_high ? kShadow
                      : outer_low  ? kHighlight
                                   : kFace;
      Set(picture, x, y, raised);
      Set(picture, side + x, y, sunk);
    }
  }
}

void DrawGlyph(BarPicture& picture, const Glyph& glyph, uint32_t ink) {
  const int width = static_cast<int>(glyph[0].size()) * 2;
  const int left = (BarPicture::kHeight - width) / 2;
  const int top = (BarPicture::kHeight - 14) / 2;
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < static_cast<int>(glyph[row].size());
         ++column) {
      if (glyph[row][column] != '#') continue;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          int x = left + column * 2 + dx;
          int y = top + row * 2 + dy;
          Set(picture, x, y, ink);
          Set(picture, BarPicture::kHeight + x + 1, y + 1, ink);
        }
      }
    }
  }
}

BarPicture Drawn(const Glyph& glyph, uint32_t ink) {
  BarPicture picture;
  DrawFaces(picture);
  DrawGlyph(picture, glyph, ink);
  return picture;
}

}  // namespace

bool IsProgramPicture(int number) {
  return (number >= 100 && number <= 178) || (number >= 200 && number <= 235);
}

// 101 to 136 are the letters and digits in navy, 137 to 172 the same in
// maroon, 173 to 178 shapes; 200 to 235 the signs in green, blue and red.
BarPicture ProgramPicture(int number) {
  if (!IsProgramPicture(number) || number == kDefaultPicture) {
    return Drawn(kAsterisk, kBlack);
  }
  if (number >= 200) {
    int index = number - 200;
    constexpr uint32_t kInks[] = {kGreen, kBlue, kRed};
    return Drawn(kSigns[index % kSignCount], kInks[index / kSignCount]);
  }
  int index = number - 101;
  if (index < 2 * kCharacterCount) {
    return Drawn(kCharacters[index % kCharacterCount],
                 index < kCharacterCount ? kNavy : kMaroon);
  }
  return Drawn(kShapes[index - 2 * kCharacterCount], kTeal);
}

}  // namespace lexora::automation
