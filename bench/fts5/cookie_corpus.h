#ifndef LEXORA_BENCH_FTS5_COOKIE_CORPUS_H_
#define LEXORA_BENCH_FTS5_COOKIE_CORPUS_H_

// The benchmark's corpus: the fortune cookie files of Debian's `fortunes`
// and `fortunes-min` packages, cut into records of three fields.

#include <string>
#include <vector>

namespace lexora::bench {

inline constexpr char kCookieDirectory[] = "/usr/share/games/fortunes";

// One paragraph of one cookie. The texts are Windows-1252, as the database
// stores them; the Natural writer and the FTS5 loader both start from here,
// so the two indexes see the same characters.
struct CookieRecord {
  std::string source;  // the cookie file's name, e.g. "computers"
  std::string author;  // the cookie's closing "-- " attribution, or empty
  std::string text;    // the paragraph, its lines joined by "\n"
};

struct CookieCorpus {
  std::vector<CookieRecord> records;
  int files = 0;
  int cookies = 0;     // cookies read, including those past the limit
  int paragraphs = 0;  // paragraphs read, including those past the limit
};

// Reads every cookie file of `directory` (the files without an extension,
// in name order). Cookies end at lines "%"; overstruck characters ("_\bx")
// keep the last one; the attribution (the last line starting with "--"
// after white space, and the indented lines after it) moves to `author`
// without its dashes;
// what is left is cut at blank lines into paragraphs, each a record with
// the cookie's source and author. Lines of a paragraph that begin with ":"
// or "-" get a space in front, as the Natural writer would give them, so
// both indexes hold the same text. Reading stops at `limit` records.
// False, with `error` set, when the directory holds no cookie file.
bool ReadCookieCorpus(const std::string& directory, size_t limit,
                      CookieCorpus* corpus, std::string* error);

}  // namespace lexora::bench

#endif  // LEXORA_BENCH_FTS5_COOKIE_CORPUS_H_
