#ifndef LEXORA_SEARCH_CLAUSE_H_
#define LEXORA_SEARCH_CLAUSE_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/stopwords.h"

namespace lexora::search {

// How a clause's result meets the hit list the clauses before it left.
enum class CombineOp { kFind, kWiden, kNarrow, kExclude };

// The comparison of a clause, by what it asks of a record.
enum class SearchOp {
  kContains,       // "=" or nothing
  kNotContains,    // "<>"
  kBefore,         // "<", "<<"
  kBeforeOrEqual,  // "<=", "=<"
  kAfter,          // ">", ">>"
  kAfterOrEqual,   // ">=", "=>"
  kWhole,          // "=="
  kNotWhole,       // "><"
};

// What a value's text says it is, decided in this order.
enum class ValueClass {
  kEmpty,
  kRange,
  kNear,
  kSameSentence,
  kWithinWords,
  kUnrecognisedBracket,  // matches nothing, silently
  kWildcard,
  kPhrase,
  kWord,
};

// Longer search commands are ignored whole.
inline constexpr size_t kMaxCommandLength = 256;
// The index keeps words of at most this many characters; range bounds and
// proximity words are cut to it as well.
inline constexpr size_t kMaxSearchWord = engine::kMaxWordLength;

// One parsed clause. The field name is the token as written: a field type
// name, one of the type names such as "(date)", or empty. Only a field type
// name restricts the search, through its field id.
struct Clause {
  std::string field_name;
  uint16_t field_id = 0;  // 0: any field
  SearchOp op = SearchOp::kContains;
  int kind = 0;  // the value kind: the index the value is looked up in
  std::string value;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_CLAUSE_H_
