#ifndef LEXORA_SHELL_WORD_LISTS_H_
#define LEXORA_SHELL_WORD_LISTS_H_

#include <cstdint>
#include <optional>
#include <string>

namespace lexora::shell {

struct AppState;

// A word list as loaded: consecutive NUL-terminated lines ended by an empty
// line ("one\0two\0\0").
struct WordList {
  std::string block;
  std::string path;          // the file it came from or goes to
  bool read_only = false;    // the file is marked read-only
  uint32_t checksum = 0;     // of the block when loaded, to see changes
};

// The lists loaded at start-up; an absent list has no value.
struct WordLists {
  std::optional<WordList> synonyms;
  std::optional<WordList> glossary;
  std::optional<WordList> names;
  std::optional<WordList> ignore;
  std::optional<WordList> searches;
  std::string stopword_path;        // for the indexing code, which parses it
  uint32_t stopword_checksum = 0;   // Checksum32Text of the file
};

// Reads `path` as a word list: lines beginning with '#' or ';' and empty lines
// are skipped, 0x0E becomes CR and 0x0F LF inside a line, and with
// `lower_case` every line is lower-cased. Nothing when the file is missing,
// empty or has no line left; a file over 64,000 bytes shows message 324.
std::optional<std::string> LoadWordList(AppState& app, const std::string& path,
                                        bool lower_case);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WORD_LISTS_H_
