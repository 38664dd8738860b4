#ifndef LEXORA_PRINT_SCREEN_UNITS_H_
#define LEXORA_PRINT_SCREEN_UNITS_H_

#include <cstdint>

namespace lexora::print {

// The screen's pixels per inch, which screen measures (the field-name
// column, pictures' display sizes, layouts) are taken in on paper.
inline constexpr int kScreenDpi = 96;

// Screen pixels in tenths of a millimetre.
inline int PixelsToTenths(int pixels) {
  return static_cast<int>(int64_t{pixels} * 254 / kScreenDpi);
}

}  // namespace lexora::print

#endif  // LEXORA_PRINT_SCREEN_UNITS_H_
