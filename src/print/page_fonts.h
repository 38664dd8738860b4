#ifndef LEXORA_PRINT_PAGE_FONTS_H_
#define LEXORA_PRINT_PAGE_FONTS_H_

#include "platform/page_surface.h"
#include "print/print_format.h"
#include "records/field_def.h"

namespace lexora::print {

// The character height of `points` in tenths of a millimetre, as the
// printer's mapping gives it (an integer multiply-divide).
int PointsToTenths(int points);

// The page font of a format: the device's own font unless the format names
// a face.
platform::PageFont PageFontOf(const FormatFont& font);

// An element's font: its own face when it names one; otherwise, for a
// field, the field's display font with the element's styles and size laid
// over it (`field` null for anything else); otherwise the page font.
platform::PageFont ElementFontOf(const FormatFont& element,
                                 const records::FieldDef* field,
                                 const FormatFont& page);

// A field's display font on paper.
platform::PageFont FieldFontOf(const records::FontDesc& font);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PAGE_FONTS_H_
