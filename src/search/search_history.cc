#include "search/search_history.h"

#include <algorithm>

#include "shell/app_state.h"

namespace lexora::search {

std::vector<std::string> SearchHistory(const shell::AppState& app) {
  if (!app.word_lists.searches.has_value()) return {};
  return shell::WordListEntries(app.word_lists.searches->block);
}

std::vector<std::string> HistoryWith(std::vector<std::string> history,
                                     std::string_view command) {
  // A NUL would cut the entry short when the list is stored.
  command = command.substr(0, command.find('\0'));
  if (!command.empty() &&
      std::find(history.begin(), history.end(), command) == history.end()) {
    history.insert(history.begin(), std::string(command));
  }
  if (history.size() > kSearchHistoryLength) {
    history.resize(kSearchHistoryLength);
  }
  return history;
}

void SetSearchHistory(shell::AppState& app,
                      const std::vector<std::string>& history) {
  std::optional<shell::WordList>& list = app.word_lists.searches;
  if (!list.has_value()) {
    // Nowhere to save it to: start-up found no place for the file.
    list.emplace();
    list->read_only = true;
  }
  list->block = shell::WordListBlock(history);
}

}  // namespace lexora::search
