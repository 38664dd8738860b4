#ifndef LEXORA_PRINT_FORMAT_FILE_H_
#define LEXORA_PRINT_FORMAT_FILE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "print/print_format.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::print {

// The largest format file read, the most a format ever held: far beyond any
// format drawn by hand or in the editor, and small enough that a damaged or
// wrong file costs next to nothing.
inline constexpr size_t kMaxFormatFileSize = 64 * 1024;

// The extended message codes of a keyword that no table holds.
inline constexpr unsigned kExtUnknownPageKeyword = 21;
inline constexpr unsigned kExtUnknownElementKeyword = 22;

// Reads the text of a format file (lines ending in CR LF or LF). Lines up
// to the first that begins with `record_char` are page settings; from
// there on, record lines and their element lines. Never fails: what cannot
// be read is left at its default. The code of each unknown keyword is
// appended to *unknown_keywords, once per occurrence.
PrintFormat ParsePrintFormat(std::string_view text, char record_char,
                             std::vector<unsigned>* unknown_keywords);

// The file text of `format`, lines ending in CR LF: the 18 page lines in
// their table's order (empty when their attribute is not set), then each
// section that has elements.
std::string PrintFormatText(const PrintFormat& format, char record_char);

// Reads the format file at `path` with the RecordChar setting, logging
// unknown keywords. Message 300 when it cannot be read, 304 when it is
// larger than kMaxFormatFileSize.
bool LoadPrintFormat(shell::AppState& app, const std::string& path,
                     PrintFormat* format);
// Writes the file whole through a temporary that replaces it; message 328
// when it cannot be created, 357 when the write fails.
bool SavePrintFormat(shell::AppState& app, const std::string& path,
                     const PrintFormat& format);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_FORMAT_FILE_H_
