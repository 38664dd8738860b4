#ifndef LEXORA_TESTS_LAYOUT_TINY_BITMAP_H_
#define LEXORA_TESTS_LAYOUT_TINY_BITMAP_H_

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lexora::layout {

// Writes a 3 x 2 bitmap, 24 bits a pixel: red, green, blue along the
// bottom row, white, black, grey along the top.
inline void WriteTinyBitmap(const std::string& path) {
  std::vector<uint8_t> b(54, 0);
  b[0] = 'B';
  b[1] = 'M';
  b[10] = 54;
  b[14] = 40;
  b[18] = 3;
  b[22] = 2;
  b[26] = 1;
  b[28] = 24;
  const uint8_t rows[] = {0,   0,   255, 0, 255, 0, 255, 0,   0,   0, 0, 0,
                          255, 255, 255, 0, 0,   0, 128, 128, 128, 0, 0, 0};
  b.insert(b.end(), std::begin(rows), std::end(rows));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()),
             static_cast<std::streamsize>(b.size()));
}

}  // namespace lexora::layout

#endif  // LEXORA_TESTS_LAYOUT_TINY_BITMAP_H_
