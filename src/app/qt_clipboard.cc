#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/text.h"

namespace lexora::app {

platform::ClipboardStatus QtClipboard::GetText(std::string* text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return platform::ClipboardStatus::kInUse;
  QString qt = clipboard->text();
  if (qt.isEmpty()) return platform::ClipboardStatus::kEmpty;
  // Other programs here end lines with LF alone; the system's text ends
  // them with CR LF.
  qt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  qt.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  *text = FromQt(qt);
  return platform::ClipboardStatus::kOk;
}

platform::ClipboardStatus QtClipboard::SetText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return platform::ClipboardStatus::kInUse;
  clipboard->setText(ToQt(text));
  return platform::ClipboardStatus::kOk;
}

}  // namespace lexora::app
