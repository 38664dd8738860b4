#ifndef LEXORA_RECORDS_WORD_FILES_H_
#define LEXORA_RECORDS_WORD_FILES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/definitions.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// A word file holds at most this many bytes.
inline constexpr int64_t kMaxWordFileSize = 64000;

enum class WordFileKind { kVocabulary, kPickList, kComment };

// The word file of a field type: in the directory of `definitions_path`,
// named by the first 8 characters of the field type name in lower case.
std::string WordFilePath(std::string_view definitions_path,
                         std::string_view field_name, WordFileKind kind);

// The lines of a word file without empty and comment lines. None, after
// message 300, when it cannot be opened; an empty list, after message 324,
// when it is too big (*too_big set).
std::optional<std::vector<std::string>> LoadWordFile(shell::AppState& app,
                                                     const std::string& path,
                                                     bool* too_big);

// Puts a table in use: gives every field type its font (equal descriptions
// share one; "System" takes none) and loads its word files. A word file that
// cannot be opened takes its attribute from the field type until the table
// is released.
void PrepareTable(shell::AppState& app, Definitions* defs,
                  std::string_view definitions_path);

// Frees the fonts and word files and gives back the attributes taken.
void ReleaseTable(Definitions* defs);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_WORD_FILES_H_
