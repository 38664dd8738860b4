#ifndef LEXORA_LAYOUT_LAYOUT_FILE_H_
#define LEXORA_LAYOUT_LAYOUT_FILE_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/screen_layout.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// The largest layout file read: hundreds of record types of a hundred and
// sixty fields each, and small enough that a wrong file costs little.
inline constexpr size_t kMaxLayoutFileSize = 1024 * 1024;

// Whether a name is that of an existing file: an item's text that names a
// picture file is a picture item only when the file is there.
using FileExists = std::function<bool(const std::string& path)>;

// The kind an item's text gives it. A quoted text is text, or a picture
// when it names one; otherwise "{" is a field, 0x11 a command button, the
// bytes 128 and 129 a frame and a rectangle, the name of an existing BMP,
// DIB, ICO, WMF, MAC, PCX or TIF file a picture (WMF a metafile, the others
// bitmaps), and anything else text.
ItemKind KindOfText(std::string_view text, bool quoted,
                    const FileExists& exists);

// Sets an item's text and what follows from it: its kind and, for a field
// item, the field. False, with the item unchanged, when a field item's
// text names no field.
bool SetItemText(LayoutItem* item, std::string text, bool quoted,
                 char list_separator, const FileExists& exists);

// Reads the text of a layout file (lines ending in CR LF or LF). Lines
// before the first record line are passed over, and so are blank lines and
// lines that are neither record nor item lines. False when the text is no
// layout: it has lines but no record line, a record type name that is
// empty or longer than 31 characters, or an item line without its text,
// its four whole numbers (within 16 bits, width and height not negative)
// or a keyword's number.
bool ParseLayout(std::string_view text, char record_char, char list_separator,
                 const FileExists& exists, std::vector<RecordLayout>* records);

// The file text of the record layouts, in order, lines ending in CR LF.
std::string LayoutText(const std::vector<RecordLayout>& records,
                       char record_char);

// Reads the layout file at `path` into *layout (its path set, unchanged,
// read-only when the file may not be written). Message 300 when it cannot
// be read, 324 when it is larger than kMaxLayoutFileSize, 353 when it is no
// layout; *layout is then left as it was.
bool LoadLayout(shell::AppState& app, const std::string& path, Layout* layout);

// Writes every record layout to the layout's file; message 328 when the
// file cannot be created, 302 when writing fails, and the changed flag
// stays set. On success the changed flag is cleared.
bool SaveLayout(shell::AppState& app, Layout* layout);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_LAYOUT_FILE_H_
