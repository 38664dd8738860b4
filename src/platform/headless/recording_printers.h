#ifndef LEXORA_PLATFORM_HEADLESS_RECORDING_PRINTERS_H_
#define LEXORA_PLATFORM_HEADLESS_RECORDING_PRINTERS_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/page_surface.h"
#include "platform/printers.h"

namespace lexora::platform {

// One call made on a recording surface.
struct PageOp {
  enum class Kind {
    kStartDocument,
    kStartPage,
    kEndPage,
    kEndDocument,
    kAbortDocument,
    kText,
    kFrame,
    kFill,
    kPicture,
  };
  Kind kind = Kind::kText;
  // The page the call was made on, from 1; 0 outside a page.
  int page = 0;
  // Text: where its line box stands, as wide as the text measures and one
  // line high. Frame, fill and picture: the rectangle.
  PageRect rect;
  PageRect clip;     // text only
  std::string text;  // the text drawn, or the document's name
  // A picture: its size in pixels and its first pixel.
  int picture_width = 0;
  int picture_height = 0;
  uint32_t first_pixel = 0;
  PageFont font;
  uint32_t color = 0;
};

// Printers that draw nothing and record every call, for tests and for runs
// that only count pages. Fonts measure the same everywhere: each character
// half the font's height wide, a line as high as the font, no leading.
class RecordingPrinters : public Printers {
 public:
  std::optional<Printer> DefaultPrinter() override { return default_printer; }
  bool RunSetupDialog(Printer* printer) override;
  std::unique_ptr<PageSurface> Open(const Printer& printer) override;

  // What DefaultPrinter gives; what the setup dialog answers (none: Cancel).
  std::optional<Printer> default_printer;
  std::optional<Printer> setup_answer;
  // Faults to inject: Open refuses; the n-th EndPage (from 1) of a job
  // fails; EndDocument fails.
  bool refuse_open = false;
  int fail_end_page = 0;
  bool fail_end_document = false;
  int page_width = 2100;  // A4
  int page_height = 2970;

  // The printer of the last job and every call made in it.
  Printer opened;
  std::vector<PageOp> ops;
  int setup_dialogs_run = 0;

  // The ops of one kind, or the text ops of one page.
  std::vector<PageOp> Ops(PageOp::Kind kind) const;
  std::vector<PageOp> TextsOnPage(int page) const;
  // The first text op whose text is `text`; none when there is none.
  std::optional<PageOp> FindText(std::string_view text) const;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_RECORDING_PRINTERS_H_
