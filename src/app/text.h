#ifndef LEXORA_APP_TEXT_H_
#define LEXORA_APP_TEXT_H_

#include <QString>
#include <string>
#include <string_view>

namespace lexora::app {

// The system's texts are Windows-1252 bytes; Qt's are Unicode.
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);

}  // namespace lexora::app

#endif  // LEXORA_APP_TEXT_H_
