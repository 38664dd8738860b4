#ifndef LEXORA_TRANSFER_EXPORT_SETTINGS_H_
#define LEXORA_TRANSFER_EXPORT_SETTINGS_H_

#include <cstdint>
#include <string>

#include "transfer/natural_scramble.h"
#include "transfer/natural_writer.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::transfer {

// Which records an export writes: the ids of the What buttons of the
// Export dialog.
inline constexpr int kExportCurrent = 1001;
inline constexpr int kExportHitList = 1002;
inline constexpr int kExportAll = 1003;
inline constexpr int kExportRange = 1004;

// The methods, in the order of their choice list.
enum class ExportMethod {
  kFormatted = 0,
  kComma = 1,
  kTab = 2,
  kNatural = 3,
  kFieldList = 4,  // each field on lines of its own, for a person to read
  kBibtex = 5,     // bibliography entries, as the BibTeX import reads them
  kRis = 6,        // bibliography records, as the RIS import reads them
};
inline constexpr int kExportMethodCount = 7;

// A range end that stands for the end of the hit list.
inline constexpr long kMaxRangeEnd = 16300;

// Bits of ExportFlags beside kExportWindowsToDos, kExportWindowsToMac and
// kNaturalScrambled.
inline constexpr uint32_t kExportUncollated = 0x04;
inline constexpr uint32_t kExportSuppressBlankLines = 0x08;
// The output file is written in UTF-8 rather than in the Windows character
// set; the character conversions then do not apply. Clipboard output is
// unchanged, since the clipboard converts at its own edge.
inline constexpr uint32_t kExportUtf8 = 0x1000;

// What one export run is asked to do. Kept between runs: the method, the
// choice of records and the flags in the settings, the rest in the
// process's export state.
struct ExportSettings {
  int what = kExportHitList;
  // 1-based positions in the hit list, for kExportRange.
  long from = 1;
  long to = 1;
  ExportMethod method = ExportMethod::kFormatted;
  // Empty: the clipboard.
  std::string output;
  std::string format_file;
  long copies = 1;
  uint32_t flags = 0;

  bool collated() const { return (flags & kExportUncollated) == 0; }
};

// The settings the last run left, with ExportWhat, ExportMethod and
// ExportFlags from the settings file; out-of-range values read as the
// defaults.
ExportSettings LastExportSettings(const shell::AppState& app);
// Keeps `settings` for the next run: the three settings keys and the rest.
void RememberExportSettings(shell::AppState& app,
                            const ExportSettings& settings);

// The what id for an argument or ExportWhat value 1 to 4; 0 for others.
int ExportWhatFromNumber(long number);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_SETTINGS_H_
