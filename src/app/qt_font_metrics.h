#ifndef LEXORA_APP_QT_FONT_METRICS_H_
#define LEXORA_APP_QT_FONT_METRICS_H_

#include <QFont>

#include "platform/font_metrics.h"

namespace lexora::app {

// The screen's fonts as Qt measures them.
class QtFontMetrics : public platform::FontMetrics {
 public:
  int LineHeight(const platform::FontSpec& font) override;
  int ExternalLeading(const platform::FontSpec& font) override;
  int CharWidth(const platform::FontSpec& font, uint8_t c) override;
  int MaxCharWidth(const platform::FontSpec& font) override;
  int AverageCharWidth(const platform::FontSpec& font) override;
};

// The Qt font for a font the system asks for; an empty face is the
// program's own font.
QFont ToQtFont(const platform::FontSpec& font);

}  // namespace lexora::app

#endif  // LEXORA_APP_QT_FONT_METRICS_H_
