/*
 * Converts between Windows-1252 bytes and QString, going through UTF-8 in both directions.
 */
#include "app/text.h"

#include "platform/charset_1252.h"

namespace lexora::app {

QString ToQt(std::string_view text) {
  return QString::fromStdString(platform::Windows1252ToUtf8(text));
}

std::string FromQt(const QString& text) {
  return platform::Utf8ToWindows1252(text.toStdString());
}

std::optional<std::string> FromQtExactly(const QString& text) {
  std::string bytes = FromQt(text);
  // A character replaced on the way out makes the round trip differ.
  if (ToQt(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace lexora::app
