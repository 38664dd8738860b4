/*
 * Prints through QPrinter and QPainter, to a CUPS printer or a PDF file. SetUp and PrinterOf
 * translate between the program's printer record and a QPrinter, and the setup dialog uses both,
 * one before and one after it runs. Open hands out a page surface whose coordinates are tenths of
 * a millimetre from the paper's corner, for positions, font heights and text widths alike.
 */
#include "app/qt_printers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <string>

#include "app/color_ref.h"
#include "app/text.h"
#include "shell/text.h"

namespace lexora::app {

namespace {

constexpr char kPdfDriver[] = "PDF";
// Windows' usual ten points, when a font asks for no size.
constexpr int kDefaultFontHeight = 35;

bool IsPdf(const platform::Printer& printer) {
  return shell::EqualsNoCase(printer.driver, kPdfDriver);
}

void SetUp(QPrinter& qt, const platform::Printer& printer) {
  if (IsPdf(printer)) {
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setOutputFileName(ToQt(printer.port));
  } else {
    qt.setOutputFormat(QPrinter::NativeFormat);
    // With no device named, the QPrinter keeps the printer it chose for itself, normally the
    // system's default.
    if (!printer.device.empty()) qt.setPrinterName(ToQt(printer.device));
  }
}

// The reverse of SetUp: a PDF's file name goes into the port, where SetUp looks for it, so a
// printer chosen in the dialog can be opened again later.
platform::Printer PrinterOf(const QPrinter& qt) {
  if (qt.outputFormat() == QPrinter::PdfFormat) {
    return {"PDF", kPdfDriver, FromQt(qt.outputFileName())};
  }
  std::string name = FromQt(qt.printerName());
  return {name, "CUPS", name};
}

// One print job. The calls run StartDocument, then StartPage and EndPage for each page, then
// EndDocument, or AbortDocument to give up. Fonts and measurements work before the document starts
// too.
class QtPageSurface : public platform::PageSurface {
 public:
  explicit QtPageSurface(const platform::Printer& printer)
      : printer_(QPrinter::HighResolution) {
    SetUp(printer_, printer);
    // Positions are taken from the paper's corner, as the formats give
    // them.
    printer_.setFullPage(true);
    QSizeF paper =
        printer_.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // Millimetres times ten: A4, 210 by 297 mm, becomes 2100 by 2970.
    width_ = static_cast<int>(std::lround(paper.width() * 10));
    height_ = static_cast<int>(std::lround(paper.height() * 10));
  }

  int page_width() const override { return width_; }
  int page_height() const override { return height_; }

  bool StartDocument(std::string_view name) override {
    printer_.setDocName(ToQt(name));
    if (!painter_.begin(&printer_)) return false;
    // An inch is 254 tenths of a millimetre, so at 1200 dots per inch one unit is about 4.72 dots.
    // All later drawing relies on this scale.
    double scale = printer_.resolution() / 254.0;
    painter_.scale(scale, scale);
    painter_.setBackgroundMode(Qt::TransparentMode);
    // A font set before the document began could not reach the inactive painter, so it is given
    // now.
    ApplyFont();
    return true;
  }
  bool StartPage() override {
    // The first page comes with the document; each later one is asked for.
    if (!page_ended_) return true;
    page_ended_ = false;
    return printer_.newPage();
  }
  bool EndPage() override {
    // The new page is asked for in StartPage, not here; otherwise the document would close with an
    // empty sheet.
    page_ended_ = true;
    return painter_.isActive();
  }
  bool EndDocument() override { return painter_.end(); }
  void AbortDocument() override {
    // The abort comes before the painter ends, since ending it is what completes a job.
    printer_.abort();
    if (painter_.isActive()) painter_.end();
  }

  void SetFont(const platform::PageFont& font) override {
    font_ = font;
    ApplyFont();
  }
  void SetTextColor(uint32_t rgb) override { color_ = FromColorRef(rgb); }

  int LineHeight() override {
    // Leaves out the leading, which ExternalLeading reports on its own; a caller adds the two for
    // the distance between lines.
    return Round(Metrics().ascent() + Metrics().descent());
  }
  int ExternalLeading() override {
    return std::max(0, Round(Metrics().leading()));
  }
  int AverageCharWidth() override {
    // Stays at 1 or more, even when a tiny font's average would round to 0.
    return std::max(1, Round(Metrics().averageCharWidth()));
  }
  int TextWidth(std::string_view text) override {
    return Round(Metrics().horizontalAdvance(ToQt(text)));
  }

  void DrawText(int x, int y, std::string_view text,
                const platform::PageRect& clip) override {
    painter_.save();
    painter_.setClipRect(QRect(clip.x, clip.y, clip.width, clip.height));
    painter_.setPen(color_);
    // The caller's y is the top of the line but Qt draws from the baseline: y 100 with an ascent
    // of 28 draws at 128.
    painter_.drawText(QPointF(x, y + Metrics().ascent()), ToQt(text));
    painter_.restore();
  }
  void DrawFrame(const platform::PageRect& rect, uint32_t rgb) override {
    painter_.save();
    painter_.setPen(QPen(FromColorRef(rgb), 2));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRect(rect.x, rect.y, rect.width, rect.height));
    painter_.restore();
  }
  void FillRect(const platform::PageRect& rect, uint32_t rgb) override {
    painter_.fillRect(QRect(rect.x, rect.y, rect.width, rect.height),
                      FromColorRef(rgb));
  }

  void DrawPicture(const platform::PageRect& rect, int width, int height,
                   const std::vector<uint32_t>& pixels) override {
    // The cast makes the product a size_t, so large sides do not overflow an int. A 100 by 50
    // picture needs 5000 pixels; with fewer, nothing is drawn.
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<size_t>(width) * height) {
      return;
    }
    // The image borrows the caller's pixels without copying them, four bytes each with no padding
    // between rows, and is scaled to the rectangle when drawn.
    QImage picture(reinterpret_cast<const uchar*>(pixels.data()), width, height,
                   width * 4, QImage::Format_ARGB32);
    painter_.drawImage(QRect(rect.x, rect.y, rect.width, rect.height), picture);
  }

 private:
  static int Round(double value) {
    return static_cast<int>(std::lround(value));
  }
  QFontMetricsF Metrics() const { return QFontMetricsF(qfont_); }
  void ApplyFont() {
    qfont_ = font_.face_name.empty() ? QFont() : QFont(ToQt(font_.face_name));
    if (font_.face_name.empty()) qfont_.setStyleHint(QFont::SansSerif);
    // The sign of the height is ignored: -35 and 35 give the same font. A pixel here is one page
    // unit, so 35 is 3.5 mm, close to ten points, and the metrics need no conversion.
    qfont_.setPixelSize(font_.height == 0 ? kDefaultFontHeight
                                          : std::abs(font_.height));
    qfont_.setWeight(static_cast<QFont::Weight>(font_.weight));
    qfont_.setItalic(font_.italic);
    qfont_.setUnderline(font_.underline);
    qfont_.setStrikeOut(font_.strike_out);
    if (painter_.isActive()) painter_.setFont(qfont_);
  }

  QPrinter printer_;
  QPainter painter_;
  int width_ = 2100;
  int height_ = 2970;
  platform::PageFont font_;
  QFont qfont_;
  QColor color_ = Qt::black;
  bool page_ended_ = false;
};

}  // namespace

std::optional<platform::Printer> QtPrinters::DefaultPrinter() {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  std::string name = FromQt(info.printerName());
  return platform::Printer{name, "CUPS", name};
}

// The dialog starts from the given printer, which is overwritten only when the person accepts.
bool QtPrinters::RunSetupDialog(platform::Printer* printer) {
  QPrinter qt;
  SetUp(qt, *printer);
  QPrintDialog dialog(&qt, parent_);
  dialog.setWindowTitle(QObject::tr("Print Setup"));
  if (dialog.exec() != QDialog::Accepted) return false;
  *printer = PrinterOf(qt);
  return true;
}

std::unique_ptr<platform::PageSurface> QtPrinters::Open(
    const platform::Printer& printer) {
  // A PDF printer without a port has no file to write, so the caller gets null. Other printers get
  // a surface at once, and trouble with them shows when StartDocument returns false.
  if (IsPdf(printer) && printer.port.empty()) return nullptr;
  return std::make_unique<QtPageSurface>(printer);
}

}  // namespace lexora::app
