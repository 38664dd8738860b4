#ifndef LEXORA_TRANSFER_EXPORT_FORMAT_H_
#define LEXORA_TRANSFER_EXPORT_FORMAT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// The widest left margin and text width a format keeps.
inline constexpr unsigned kMaxLeftMargin = 255;
inline constexpr unsigned kMaxTextWidth = 0xFFFF;

// Who reads a format file: the format editor also takes a margin word
// beginning with R or r as the text width, which an export ignores.
enum class ExportFormatReader { kExport, kEditor };

// One record type's template: its lines joined by CR LF, without a final
// line break.
struct ExportSection {
  std::string record_type;
  std::string text;
};

// An export format file (.exp): margin lines, then one section per record
// type, each a line of the record character and the type's name followed
// by the template's lines.
struct ExportFormat {
  unsigned left_margin = 0;
  unsigned text_width = 0;  // 0: no wrapping
  std::vector<ExportSection> sections;

  // The first section for `record_type`, compared case-blind; nullptr when
  // there is none.
  const ExportSection* Find(std::string_view record_type) const;
};

// Reads the text of a format file; lines may end in CR LF or LF. False,
// with *format holding what was read, when the text has no section.
bool ParseExportFormat(std::string_view text, char record_char,
                       ExportFormat* format,
                       ExportFormatReader reader = ExportFormatReader::kExport);

// The file text of `format`: "LeftMargin=%u" and "TextWidth=%u" when not
// 0, then each section; a template line that begins with the record
// character gets a backslash in front so that it is not read as a header.
std::string ExportFormatText(const ExportFormat& format, char record_char);

// Reads the format file at `path` with the RecordChar setting; message 300
// when it cannot be read, 334 when it has no section.
bool LoadExportFormat(shell::AppState& app, const std::string& path,
                      ExportFormat* format,
                      ExportFormatReader reader = ExportFormatReader::kExport);
// Writes the file whole through a temporary that replaces it, so that a
// failure leaves the old file as it was; message 328 when it cannot be
// created, 357 when the write fails.
bool SaveExportFormat(shell::AppState& app, const std::string& path,
                      const ExportFormat& format);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_FORMAT_H_
