#ifndef LEXORA_SEARCH_CUT_CLAUSES_H_
#define LEXORA_SEARCH_CUT_CLAUSES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/clause.h"

namespace lexora::search {

// The text of one clause, lower-cased and with its words joined by single
// spaces, and the operation it is combined by.
struct ClauseText {
  std::string text;
  CombineOp op = CombineOp::kFind;
};

// The operation a connective word stands for, or none for any other word.
std::optional<CombineOp> ConnectiveOp(std::string_view word);

// Cuts a search command into its clauses, left to right: a connective ends
// the clause before it and sets the operation of the next. False, with no
// clauses, for a command longer than kMaxCommandLength.
bool CutIntoClauses(std::string_view command, CombineOp initial,
                    std::vector<ClauseText>* clauses);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_CUT_CLAUSES_H_
