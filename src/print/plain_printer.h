#ifndef LEXORA_PRINT_PLAIN_PRINTER_H_
#define LEXORA_PRINT_PLAIN_PRINTER_H_

#include "platform/page_surface.h"

namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::print {

// The plain printout's margins: 10 mm all round.
inline constexpr int kPlainMargin = 100;
// Its font's height, and the space left after each field.
inline constexpr int kPlainFontHeight = 28;
inline constexpr int kPlainFieldGap = 4;

// Prints db's current record without a format, on pages of its own: each
// field's name in the field-name column (when the database has one) and
// its lines in its display font and colour beside it, a new page where the
// next line would pass the bottom margin. False when the device failed.
bool PrintPlainRecord(engine::DatabaseState& db,
                      platform::PageSurface& surface);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PLAIN_PRINTER_H_
