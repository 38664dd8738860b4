#ifndef LEXORA_SHELL_WORD_LISTS_H_
#define LEXORA_SHELL_WORD_LISTS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::shell {

struct AppState;

// The files of the lists loaded at start-up. Their names come from the
// string table (kTextStopwordFile and the others); these stand in while a
// table entry is missing.
inline constexpr std::string_view kStopwordFile = "stopword.lst";
inline constexpr std::string_view kNameFile = "name.lst";
inline constexpr std::string_view kIgnoreFile = "ignore.lst";
inline constexpr std::string_view kGlossaryFile = "glossary.lst";
inline constexpr std::string_view kSynonymFile = "synonym.lst";
inline constexpr std::string_view kSearchesFile = "searches.lst";

// The largest word list file that is loaded.
inline constexpr uint64_t kMaxWordListSize = 64000;

// A word list as loaded: consecutive NUL-terminated lines ended by an empty
// line ("one\0two\0\0"); an empty list is the empty line alone ("\0").
struct WordList {
  std::string block;
  std::string path;  // the file it came from or goes to
  // The file is marked read-only, or it exists but could not be loaded:
  // either way it must not be written over.
  bool read_only = false;
  uint32_t checksum = 0;  // WordListChecksum of the block when loaded
};

// The lists loaded at start-up; an absent list has no value.
struct WordLists {
  std::optional<WordList> synonyms;
  std::optional<WordList> glossary;
  std::optional<WordList> names;
  std::optional<WordList> ignore;
  std::optional<WordList> searches;
  std::string stopword_path;       // for the indexing code, which parses it
  uint32_t stopword_checksum = 0;  // Checksum32Text of the file
};

// Reads `path` as a word list: lines beginning with '#' or ';' and empty lines
// are skipped, 0x0E becomes CR and 0x0F LF inside a line, and with
// `lower_case` every line is lower-cased. Nothing when the file is missing,
// empty or has no line left; a file over 64,000 bytes shows message 324, a
// file that cannot be read the reader's message.
std::optional<std::string> LoadWordList(AppState& app, const std::string& path,
                                        bool lower_case);

// What shutdown compares with WordList::checksum to see a change.
uint32_t WordListChecksum(std::string_view block);

// Loads the lists of start-up into app.word_lists, each file found with
// FindStartFile. Missing synonym, glossary and saved-search lists start
// empty, aimed at the file they would be saved to; the stopword file is only
// found and checksummed. Never fails.
void LoadStartupWordLists(AppState& app);

// Writes `list` back to list.path as CR LF lines, a CR or LF inside an
// entry written as 0x0E or 0x0F, replacing the file whole
// (platform::WriteWholeFile): the old file stays whole until the new one is
// complete. False after message 300 when the file cannot be created, after
// 357 when writing it or putting it in place fails.
bool WriteWordList(AppState& app, const WordList& list);

// The entries of a list block, and the block of a list of entries (an
// entry cannot hold a NUL; an empty entry would end the list, so none is
// kept).
std::vector<std::string> WordListEntries(std::string_view block);
std::string WordListBlock(const std::vector<std::string>& entries);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WORD_LISTS_H_
