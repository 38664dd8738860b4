#ifndef LEXORA_PRINT_FORMAT_PRINTER_H_
#define LEXORA_PRINT_FORMAT_PRINTER_H_

#include <array>
#include <string>
#include <string_view>

#include "platform/page_surface.h"
#include "print/print_format.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::print {

// Where a job by a format stands. The origin is the top-left corner of the
// next record's cell, in tenths of a millimetre from the page's top-left
// corner.
struct PageState {
  int row = 1;  // from 1
  int column = 1;
  int x = 0;
  int y = 0;
  long page = 1;
  long count = 0;  // records printed so far
};

// Composes the pages of a job by a format on a surface whose document has
// started: records in cells, rows and columns of them on a page, with the
// page's header and footer.
class FormatPrinter {
 public:
  enum class Outcome { kPrinted, kNoSection, kFailed };

  FormatPrinter(shell::AppState& app, const PrintFormat& format,
                platform::PageSurface& surface);

  // Starts the first page and prints its header. False when the device
  // failed.
  bool Begin();
  // Prints db's current record in the next cell by the section of its
  // type: message 336 when the format has none. The last record of a job
  // leaves the origin where it is, so that no empty page follows it.
  Outcome PrintRecord(engine::DatabaseState& db, bool last);
  // Prints the footer and ends the last page.
  bool End();

  const PageState& state() const { return state_; }

  // A header or footer text with each special value replaced by its value,
  // at most kMaxHeaderText characters.
  std::string ExpandBandText(std::string_view text);

 private:
  void ResetOrigin();
  // Footer, end of page, next page and its header; the origin at the top.
  bool NextPage();
  void PrintBand(const std::array<std::string, 3>& texts, bool footer);
  void PrintElement(engine::DatabaseState& db, const FormatElement& element);

  shell::AppState& app_;
  const PrintFormat& format_;
  platform::PageSurface& surface_;
  PageState state_;
};

}  // namespace lexora::print

#endif  // LEXORA_PRINT_FORMAT_PRINTER_H_
