#ifndef LEXORA_PRINT_PRINT_MESSAGES_H_
#define LEXORA_PRINT_PRINT_MESSAGES_H_

namespace lexora::print {

// The numbers of the string table that printing shows.
inline constexpr unsigned kMsgIncompletePrinter = 316;
inline constexpr unsigned kMsgPrinterProblem = 348;
inline constexpr unsigned kMsgPrintFormatChanged = 458;     // Yes, No
inline constexpr unsigned kTextPrinting = 414;              // progress, "%ld"
inline constexpr unsigned kTextNoPrinter = 450;             // "(No printer)"
inline constexpr unsigned kTextNoneSelected = 234;          // "(None Selected)"
inline constexpr unsigned kTextPrintFormatExtension = 125;  // "prn"
inline constexpr unsigned kTextPrintFormatFilter = 162;
inline constexpr unsigned kTextOpenPrintFormatTitle = 614;

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PRINT_MESSAGES_H_
