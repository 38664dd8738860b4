#ifndef LEXORA_APP_TEXT_H_
#define LEXORA_APP_TEXT_H_

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace lexora::app {

// The system's texts are Windows-1252 bytes; Qt's are Unicode.
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);
// The text in the system's character set, or none when a character of it
// has no byte there (FromQt would put a '?' in its place).
std::optional<std::string> FromQtExactly(const QString& text);

}  // namespace lexora::app

#endif  // LEXORA_APP_TEXT_H_
