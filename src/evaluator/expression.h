#ifndef LEXORA_EVALUATOR_EXPRESSION_H_
#define LEXORA_EVALUATOR_EXPRESSION_H_

#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::evaluator {

// The value of a calculated field's expression over db's current record
// (none: a record without fields), or the text of the first error, which
// ends the evaluation. A leading "=" is passed over.
//
//   expression  and-term { OR and-term }
//   and-term    comparison { AND comparison }
//   comparison  sum { (= <> < <= > >=) sum }
//   sum         product { (+ -) product }
//   product     power { (* / MOD) power }
//   power       primary { ^ primary }
//   primary     - expression | + expression | NOT expression
//             | ( expression ) | number | "string" | {variable}
//             | ! | : | # | @ | function ( arguments ) | field [ [ n ] ]
//
// Every binary level takes its operands left to right; the prefix
// operators take the whole expression after them, so -2+3 is -5.
std::string EvaluateExpression(shell::AppState& app, engine::DatabaseState* db,
                               std::string_view text);

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_EXPRESSION_H_
