#ifndef LEXORA_APP_QT_PRINTERS_H_
#define LEXORA_APP_QT_PRINTERS_H_

#include <memory>
#include <optional>

#include "platform/printers.h"

class QWidget;

namespace lexora::app {

// The desktop's printers: the printers CUPS knows and PDF files, drawn with
// QPainter on QPrinter. A printer whose driver is "PDF" writes the file its
// port names; any other is the CUPS printer its device names.
class QtPrinters : public platform::Printers {
 public:
  // The print setup dialog opens over `parent` (may be null).
  explicit QtPrinters(QWidget* parent = nullptr) : parent_(parent) {}

  std::optional<platform::Printer> DefaultPrinter() override;
  // Qt's print dialog: a printer of CUPS or a PDF file.
  bool RunSetupDialog(platform::Printer* printer) override;
  std::unique_ptr<platform::PageSurface> Open(
      const platform::Printer& printer) override;

  void set_parent(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* parent_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_QT_PRINTERS_H_
