#ifndef LEXORA_SHELL_FOLD_TABLE_H_
#define LEXORA_SHELL_FOLD_TABLE_H_

#include <array>
#include <cstdint>
#include <string>

#include "platform/environment.h"

namespace lexora::shell {

struct AppState;

// Entry b is the folded form of byte b, as words are indexed and searched.
// Every entry is below 128, the size of the index's character code table.
using FoldTable = std::array<uint8_t, 256>;

// The table of the Windows 1252 character set.
const FoldTable& BuiltInFoldTable();

// This platform has no keyboard code page; the DOS one is assumed unless
// LEXORA_OEM_CODEPAGE names another, so that the other character sets can
// be chosen.
inline constexpr uint16_t kDefaultOemCodePage = 437;
uint16_t OemCodePage(const platform::Environment& env);

// The Windows character set that goes with a DOS code page: 852 gives 1250,
// 855 and 866 give 1251, 857 gives 1254, 869 gives 1253, any other 1252.
uint16_t AnsiCodePage(uint16_t oem_code_page);

// The fold table file of a character set, "qlex1250.bin" for 1250.
std::string FoldTableFileName(uint16_t ansi_code_page);

// Reads a fold table file into *table: message 300 when it cannot be opened,
// 356 when it is not exactly 256 bytes or has an entry of 128 or more. On
// failure *table is left as it was.
bool LoadFoldTableFile(AppState& app, const std::string& path,
                       FoldTable* table);

// Chooses the character set and the fold table at start-up, filling
// app.ansi_code_page, app.fold_table and app.fold_table_path (empty for the
// built-in table): the FoldTable setting's file, else the home directory's
// file for a character set other than 1252, else the built-in table. False
// after the file's message; start-up then ends.
bool SelectFoldTable(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_FOLD_TABLE_H_
