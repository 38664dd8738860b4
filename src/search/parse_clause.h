#ifndef LEXORA_SEARCH_PARSE_CLAUSE_H_
#define LEXORA_SEARCH_PARSE_CLAUSE_H_

#include <string_view>

#include "records/definitions.h"
#include "search/clause.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The value kind of the type name `name` ("(text)" ... "(integer)",
// case-blind), or -1.
int TypeNameKind(std::string_view name);
// The type name of value kind `kind` (0 to 7): "(text)" ... "(integer)".
std::string_view TypeName(int kind);

// The kind a value without a field name is looked up as, or -1 when its
// look fits none.
int DetectValueKind(shell::AppState& app, std::string_view value);

// Parses one clause into its field, operator, value kind and value. An
// unknown field shows message 308 with the token, a value whose kind cannot
// be told shows 351 with the value; either way the clause is dropped and
// false returned. `defs` are the definitions in force for the database.
bool ParseClause(shell::AppState& app, const records::Definitions& defs,
                 std::string_view text, Clause* clause);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_PARSE_CLAUSE_H_
