#ifndef LEXORA_PRINT_PRINT_JOB_H_
#define LEXORA_PRINT_PRINT_JOB_H_

#include <string>

namespace lexora::shell {
struct AppState;
}

namespace lexora::print {

// What to print, as the Print command and the PrintWhat setting number it.
inline constexpr int kPrintCurrent = 1;
inline constexpr int kPrintHitList = 2;
inline constexpr int kPrintAll = 3;
inline constexpr int kPrintRange = 4;

struct PrintRequest {
  int what = kPrintHitList;
  long from = 1;  // hit list positions from 1, for kPrintRange
  long to = 1;
  std::string format_file;  // empty: the plain printout
};

// Prints records of the active database on the current printer, each by
// the format when there is one, else by the screen layout when it has one
// for the record's type, else plainly: the current record is left first
// (nothing is printed when it cannot be);
// message 316 without a printer, 300 or 304 when the format cannot be
// loaded, 348 when the printer fails. The progress dialog shows
// "Printing %ld" and Stop ends the job after the record being printed,
// its last page finished. The current record and the hit list are as they
// were afterwards, and the record is shown again. True when the document
// was ended normally.
bool RunPrint(shell::AppState& app, PrintRequest request);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PRINT_JOB_H_
