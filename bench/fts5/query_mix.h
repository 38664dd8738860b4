#ifndef LEXORA_BENCH_FTS5_QUERY_MIX_H_
#define LEXORA_BENCH_FTS5_QUERY_MIX_H_

#include <string>
#include <vector>

namespace lexora::bench {

// How closely the FTS5 query asks what the Lexora command asks.
enum class Likeness {
  kSame,     // the same records, up to the two languages' small differences
  kNearest,  // the nearest FTS5 form, which asks something wider
  kNone,     // FTS5 has nothing like it; Lexora is timed alone
};

// One class of query: a search command and the FTS5 SELECT of row ids that
// corresponds to it.
struct QueryPair {
  std::string name;
  std::string lexora;
  std::string fts5;  // empty for kNone
  Likeness likeness = Likeness::kSame;
};

// Every query class of the search language on the cookie corpus, with the
// FTS5 word, column, prefix, phrase, NEAR and boolean forms beside them;
// term-list forms (ranges, suffixes, inner parts) go through the FTS5
// vocabulary table.
std::vector<QueryPair> QueryMix();

}  // namespace lexora::bench

#endif  // LEXORA_BENCH_FTS5_QUERY_MIX_H_
