#ifndef LEXORA_CLI_FIND_OUTPUT_H_
#define LEXORA_CLI_FIND_OUTPUT_H_

#include <cstdio>
#include <string>

#include "cli/options.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::cli {

// --find: runs `query` on the active database as Find does (a search
// without hits stays without hits) and writes what it found to standard
// output: the records in `output`'s method, or their number alone. False,
// with the reason on `errors`, when there is no database or the export
// failed.
bool FindAndPrint(shell::AppState& app, const std::string& query,
                  const FindOutput& output, std::FILE* errors);

// --describe: the active database's record types, each with its fields and
// their data types, one line a field.
bool Describe(shell::AppState& app, std::FILE* out, std::FILE* errors);

}  // namespace lexora::cli

#endif  // LEXORA_CLI_FIND_OUTPUT_H_
