#ifndef LEXORA_SEARCH_SYNONYMS_H_
#define LEXORA_SEARCH_SYNONYMS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// Bits of the SearchFlags setting that choose the synonym mode; Wider wins
// when both are set.
inline constexpr uint32_t kSynonymsWider = 0x0002;
inline constexpr uint32_t kSynonymsRegular = 0x0010;

enum class SynonymMode { kOff, kRegular, kWider };

SynonymMode SynonymModeOf(uint32_t search_flags);

// The tokens of one synonym group, each at most 66 characters, read as
// command arguments are read.
std::vector<std::string> SynonymGroupTokens(std::string_view entry,
                                            char list_separator);

// The values a clause is evaluated for, in order: the value as written and
// then its expansions in Regular mode; its whole group, trigger first, in
// Wider mode; the value alone when synonyms are off or no group holds it.
// Only the first group that matches is used.
std::vector<std::string> ClauseValues(const shell::AppState& app,
                                      std::string_view value);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SYNONYMS_H_
