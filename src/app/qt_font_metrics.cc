/*
 * Measures screen fonts by building the Qt font for each request and asking QFontMetrics about it;
 * nothing is kept between calls.
 */
#include "app/qt_font_metrics.h"

#include <QApplication>
#include <QFontMetrics>

#include "app/text.h"

namespace lexora::app {

QFont ToQtFont(const platform::FontSpec& font) {
  QFont qt = QApplication::font();
  if (!font.face_name.empty()) {
    qt.setFamily(ToQt(font.face_name));
    // Faces the system lacks fall back to one of the same kind.
    qt.setStyleHint(font.face_name == "Courier" ? QFont::TypeWriter
                                                : QFont::AnyStyle);
  }
  // A size of 0 or less leaves the application font's own size, since Qt takes only positive point
  // sizes.
  if (font.points > 0) qt.setPointSize(font.points);
  qt.setBold(font.bold);
  qt.setItalic(font.italic);
  return qt;
}

int QtFontMetrics::LineHeight(const platform::FontSpec& font) {
  return QFontMetrics(ToQtFont(font)).height();
}

int QtFontMetrics::ExternalLeading(const platform::FontSpec& font) {
  return QFontMetrics(ToQtFont(font)).leading();
}

int QtFontMetrics::CharWidth(const platform::FontSpec& font, uint8_t c) {
  // The byte goes through ToQt as a text of length one, so the width is that of the character it
  // converts to.
  char byte = static_cast<char>(c);
  return QFontMetrics(ToQtFont(font))
      .horizontalAdvance(ToQt(std::string_view(&byte, 1)));
}

int QtFontMetrics::MaxCharWidth(const platform::FontSpec& font) {
  return QFontMetrics(ToQtFont(font)).maxWidth();
}

int QtFontMetrics::AverageCharWidth(const platform::FontSpec& font) {
  return QFontMetrics(ToQtFont(font)).averageCharWidth();
}

}  // namespace lexora::app
