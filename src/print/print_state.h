#ifndef LEXORA_PRINT_PRINT_STATE_H_
#define LEXORA_PRINT_PRINT_STATE_H_

#include <optional>
#include <string>

#include "platform/printers.h"

namespace lexora::print {

// How a record fared with its screen layout on paper.
enum class LayoutPrintout {
  kNoLayout,  // the layout has nothing for its type, or there is no layout
  kPrinted,
  kFailed,  // the device failed
};

// What printing keeps for the whole run.
struct PrintState {
  // The printer that PrinterSetup chose; none until then, when jobs go to
  // the default printer.
  std::optional<platform::Printer> printer;
  // The format file chosen in the Print Records dialog; empty for none.
  std::string format_file;
};

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PRINT_STATE_H_
