#ifndef LEXORA_PRINT_LINE_PRINTOUT_H_
#define LEXORA_PRINT_LINE_PRINTOUT_H_

#include <functional>
#include <string>

namespace lexora::shell {
struct AppState;
}

namespace lexora::print {

// A printout of one line each, as the overview prints its list: a 2.8 mm
// sans-serif font, 10 mm margins at top and bottom, 2 mm at the left and
// 5 mm at the right, line ends inside a line printed as spaces.
inline constexpr int kLineFontHeight = 28;
inline constexpr int kLineTopMargin = 100;
inline constexpr int kLineBottomMargin = 100;
inline constexpr int kLineLeftMargin = 20;
inline constexpr int kLineRightMargin = 50;
inline constexpr char kLineFontFace[] = "MS Sans Serif";

// Prints line(0) to line(count - 1) on the current printer, a new page
// where the next line would pass the bottom margin, under the progress
// dialog ("Printing %ld", with Stop). A printer that fails or cannot be
// reached shows 348 (316 when there is none). False when the printout
// did not complete.
bool PrintLines(shell::AppState& app, long count,
                const std::function<std::string(long)>& line);

// Makes PrintLines the program's way to print lines (AppState's
// print_lines).
void InstallLinePrintout(shell::AppState& app);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_LINE_PRINTOUT_H_
