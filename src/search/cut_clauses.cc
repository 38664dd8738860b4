/*
 * Splits a search command at its connectives into clauses, each with the operation that joins it
 * to the result so far. The first clause gets the caller's initial operation.
 */
#include "search/cut_clauses.h"

#include "shell/text.h"

namespace lexora::search {

// Matches lower case only; CutIntoClauses lowers the command before asking.
std::optional<CombineOp> ConnectiveOp(std::string_view word) {
  if (word == "[and]" || word == "&") return CombineOp::kNarrow;
  if (word == "[or]" || word == "|") return CombineOp::kWiden;
  if (word == "[not]" || word == "\xAC") return CombineOp::kExclude;
  return std::nullopt;
}

bool CutIntoClauses(std::string_view command, CombineOp initial,
                    std::vector<ClauseText>* clauses) {
  clauses->clear();
  if (command.size() > kMaxCommandLength) return false;
  std::string text = shell::ToLower(command);
  ClauseText pending{"", initial};
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && shell::IsWhiteSpace(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !shell::IsWhiteSpace(text[i])) ++i;
    if (start == i) break;
    std::string_view word = std::string_view(text).substr(start, i - start);
    if (std::optional<CombineOp> op = ConnectiveOp(word)) {
      // Only clauses with text are stored, so of several connectives in a row the last counts: "a
      // [or] [and] b" gives "a" and then "b" with kNarrow.
      if (!pending.text.empty()) clauses->push_back(pending);
      pending.text.clear();
      pending.op = *op;
      continue;
    }
    if (!pending.text.empty()) pending.text += ' ';
    pending.text.append(word);
  }
  if (!pending.text.empty()) clauses->push_back(pending);
  return true;
}

}  // namespace lexora::search
