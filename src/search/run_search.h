#ifndef LEXORA_SEARCH_RUN_SEARCH_H_
#define LEXORA_SEARCH_RUN_SEARCH_H_

#include <string_view>

#include "records/definitions.h"
#include "search/clause.h"
#include "search/record_reader.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// Evaluates a parsed clause for its value and each synonym of it, and folds
// the results into the database's hit list by `op`. Find starts a new hit
// list and clears the hit terms first.
void EvaluateClause(shell::AppState& app, engine::DatabaseState& db,
                    CombineOp op, const Clause& clause, RecordReader& reader);

// Runs a search command against the database's hit list: each clause in
// turn, parsed with the definitions `defs`, combined from left to right. A
// command longer than 256 characters does nothing.
void RunSearchCommand(shell::AppState& app, engine::DatabaseState& db,
                      const records::Definitions& defs, CombineOp initial,
                      std::string_view command, RecordReader& reader);
// As above, reading records from the record file, with the definitions in
// force.
void RunSearchCommand(shell::AppState& app, engine::DatabaseState& db,
                      CombineOp initial, std::string_view command);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_RUN_SEARCH_H_
