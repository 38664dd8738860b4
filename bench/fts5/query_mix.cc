/*
 * Pairs each search command with the SELECT that asks FTS5 the same or the nearest thing. Small
 * helpers put the SQL together as plain text: Match asks the full-text index directly, while
 * AnyTerm first picks words from the vocabulary table, for patterns that MATCH cannot express.
 */
#include "fts5/query_mix.h"

#include "fts5/fts5_side.h"

namespace lexora::bench {
namespace {

// Doubles each single quote, as an SQL string literal requires: "it's" becomes 'it''s'.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

std::string From() { return std::string(" FROM ") + kFts5Table; }

std::string Match(const std::string& expression) {
  return "SELECT rowid" + From() + " WHERE " + kFts5Table + " MATCH " +
         Quoted(expression);
}

std::string Terms(const std::string& condition) {
  return std::string("SELECT term FROM ") + kFts5Vocabulary + " WHERE " +
         condition;
}

// The rows holding any of the terms that `terms` selects from the
// vocabulary: the terms joined with OR into one MATCH.
std::string AnyTermOf(const std::string& terms) {
  // For the terms cat and cats the inner SELECT yields "cat" OR "cats". The double quotes make
  // FTS5 read each term as a string, not as query syntax.
  return "SELECT rowid" + From() + " WHERE " + kFts5Table +
         " MATCH (SELECT group_concat('\"' || term || '\"', ' OR ') FROM (" +
         terms + "))";
}
std::string AnyTerm(const std::string& condition) {
  return AnyTermOf(Terms(condition));
}

std::string AllExcept(const std::string& select) {
  return "SELECT rowid" + From() + " EXCEPT " + select;
}

}  // namespace

std::vector<QueryPair> QueryMix() {
  // The names key the result table, so they must differ from each other and from "build". For
  // ">zo" the second SELECT adds the words that begin with "_": SQLite compares bytes, and "_"
  // (0x5F) lies below "a" (0x61), so term > 'zo' misses them; the bound '`' is 0x60, the next
  // byte. The distance 10000 in NEAR stands for "anywhere in the field". The chains have brackets
  // because FTS5 binds NOT before AND and AND before OR, instead of working from left to right.
  return {
      {"word", "love", Match("love")},
      {"word, frequent", "the", Match("the")},
      {"word in a field", "author=twain", Match("author : twain")},
      {"not in a field", "author<>twain", AllExcept(Match("author : twain"))},
      {"whole field", "source==computers",
       Match("source : computers") +
           " AND source = 'computers' COLLATE NOCASE"},
      {"before a word", "<1", AnyTerm("term < '1'")},
      // Lexora's index keeps words that begin with "_" after the letters.
      {"after a word", ">zo",
       AnyTermOf(Terms("term > 'zo'") + " UNION ALL " +
                 Terms("term >= '_' AND term < '`'"))},
      {"range", "cat [to] catz", AnyTerm("term BETWEEN 'cat' AND 'catz'")},
      {"prefix", "comput*", Match("comput*")},
      {"prefix in a field", "text=prog*", Match("text : prog*")},
      {"prefix and suffix", "pro*ion", AnyTerm("term GLOB 'pro*ion'")},
      {"suffix", "*ness", AnyTerm("term GLOB '*ness'")},
      {"inner part", "*ove*", AnyTerm("term GLOB '*ove*'")},
      {"sounds like", "\"smith\"", "", Likeness::kNone},
      {"empty field",
       "author=", "SELECT rowid" + From() + " WHERE author = ''"},
      {"phrase", "in the world", Match("\"in the world\"")},
      {"phrase, rare", "new york", Match("\"new york\"")},
      {"near", "god [near] man", Match("NEAR(god man, 10000)")},
      {"within 3 words", "god [3] man", Match("NEAR(god man, 3)")},
      {"same sentence", "god [.] man", Match("NEAR(god man, 10000)"),
       Likeness::kNearest},
      {"and", "love [and] money", Match("love AND money")},
      {"or", "love [or] money", Match("love OR money")},
      {"not", "love [not] money", Match("love NOT money")},
      {"chain", "comput* [and] program* [or] hacker [not] windows",
       Match("((comput* AND program*) OR hacker) NOT windows")},
      {"chain of fields", "source=computers [and] text=unix [or] author=knuth",
       Match("(source : computers AND text : unix) OR author : knuth")},
  };
}

}  // namespace lexora::bench
