#ifndef LEXORA_PLATFORM_CAIRO_CAIRO_PRINTERS_H_
#define LEXORA_PLATFORM_CAIRO_CAIRO_PRINTERS_H_

#include <memory>
#include <optional>

#include "platform/printers.h"

namespace lexora::platform {

// Printers of a run without windows: every printer is a PDF file, its
// port the file's name, drawn by cairo on A4 paper. There is no default
// printer and no setup dialog; a printer without a port cannot be opened.
class CairoPdfPrinters : public Printers {
 public:
  CairoPdfPrinters() = default;
  // Frees the caches cairo and fontconfig keep for the whole process, so
  // that a run ends with nothing of theirs left allocated. No surface may
  // outlive this.
  ~CairoPdfPrinters() override;
  CairoPdfPrinters(const CairoPdfPrinters&) = delete;
  CairoPdfPrinters& operator=(const CairoPdfPrinters&) = delete;

  std::optional<Printer> DefaultPrinter() override { return std::nullopt; }
  bool RunSetupDialog(Printer*) override { return false; }
  std::unique_ptr<PageSurface> Open(const Printer& printer) override;

 private:
  bool used_ = false;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_CAIRO_CAIRO_PRINTERS_H_
