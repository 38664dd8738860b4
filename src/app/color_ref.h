#ifndef LEXORA_APP_COLOR_REF_H_
#define LEXORA_APP_COLOR_REF_H_

#include <QColor>
#include <cstdint>

namespace lexora::app {

// The system keeps colours as the old platform did: red in the low byte,
// then green, then blue.
QColor FromColorRef(uint32_t value);
uint32_t ToColorRef(const QColor& color);

}  // namespace lexora::app

#endif  // LEXORA_APP_COLOR_REF_H_
