#ifndef LEXORA_SEARCH_SEARCH_HISTORY_H_
#define LEXORA_SEARCH_SEARCH_HISTORY_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The Search dialog keeps this many earlier commands.
inline constexpr size_t kSearchHistoryLength = 20;

// The earlier search commands, newest first, as the saved-search list holds
// them.
std::vector<std::string> SearchHistory(const shell::AppState& app);

// The history after `command` was confirmed: the command at the top unless
// the history holds it already (then it stays where it is), the first
// kSearchHistoryLength entries kept. An empty command adds nothing.
std::vector<std::string> HistoryWith(std::vector<std::string> history,
                                     std::string_view command);

// Makes `history` the saved-search list, which shutdown writes back when
// Save Search Commands is on. Without a list one is kept for this run only.
void SetSearchHistory(shell::AppState& app,
                      const std::vector<std::string>& history);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SEARCH_HISTORY_H_
