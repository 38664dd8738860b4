#ifndef LEXORA_PRINT_PRINT_DOCUMENT_H_
#define LEXORA_PRINT_PRINT_DOCUMENT_H_

#include <functional>
#include <optional>

#include "platform/page_surface.h"
#include "platform/printers.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::print {

// The printer a job goes to (CurrentPrinter); without one, or without
// printers at all, message 316 has been shown and there is none.
std::optional<platform::Printer> PrinterForJob(shell::AppState& app);

// One document on `printer`, named with the program's title: `draw` makes
// its pages and says whether the device kept up. A printer that cannot be
// opened or refuses the document, a `draw` that fails (the document is then
// given up) or an end that fails show 348. True when the document was
// ended normally.
bool RunDocument(shell::AppState& app, const platform::Printer& printer,
                 const std::function<bool(platform::PageSurface&)>& draw);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PRINT_DOCUMENT_H_
