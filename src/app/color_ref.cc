/*
 * Converts between packed colour values and QColor: 0x00FF8000 gives red 0, green 128 and blue
 * 255; alpha is dropped.
 */
#include "app/color_ref.h"

namespace lexora::app {

QColor FromColorRef(uint32_t value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

uint32_t ToColorRef(const QColor& color) {
  return static_cast<uint32_t>(color.red()) |
         static_cast<uint32_t>(color.green()) << 8 |
         static_cast<uint32_t>(color.blue()) << 16;
}

}  // namespace lexora::app
