#ifndef LEXORA_ENGINE_STOPWORDS_H_
#define LEXORA_ENGINE_STOPWORDS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/key_set.h"
#include "engine/term_key.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// The longest word the index keeps; the rest of a longer run is skipped (in
// a stopword list it continues as the next word).
inline constexpr size_t kMaxWordLength = 66;
// A stopword list file larger than this is refused.
inline constexpr size_t kMaxStopwordListBytes = 64000;

// The key-set entry of a term key: its value bytes, its field id (low byte
// first, as in an index page) and its value kind byte.
std::string KeySetEntry(const TermKey& key, int kind);
// The bytes of an entry after the value, for an entry made in place.
inline constexpr size_t kKeySetEntryTail = 3;
void PutKeySetEntryTail(uint16_t field_id, int kind, char* tail);
// Splits an entry back; false when it is too short to be one.
bool SplitKeySetEntry(std::string_view entry, TermKey* key, int* kind);
// The same, the key's value a view into `entry`.
bool SplitKeySetEntry(std::string_view entry, KeyView* key, int* kind);

// Adds the words of a stopword list text to `set`: runs of word characters,
// folded, at most 66 each (a longer run goes on as the next word), each as
// a key with field id 0 and kind 0.
void ParseStopwords(shell::AppState& app, std::string_view text, KeySet& set);

// Reads a stopword list file into a new set of `buckets` buckets. A file
// over 64,000 bytes shows message 324 and gives an empty set, with
// *too_big set when asked; a file that cannot be read gives an empty set
// (message 300 when `report_missing`).
KeySet LoadStopwordList(shell::AppState& app, const std::string& path,
                        uint16_t buckets, bool report_missing = false,
                        bool* too_big = nullptr);

// Whether a word key (its field id is ignored) is one of the database's
// stopwords.
bool IsStopword(const DatabaseState& db, const TermKey& key);
// The same for a word's folded characters.
bool IsStopword(const DatabaseState& db, std::string_view word);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_STOPWORDS_H_
