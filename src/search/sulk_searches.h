#ifndef LEXORA_SEARCH_SULK_SEARCHES_H_
#define LEXORA_SEARCH_SULK_SEARCHES_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The searches saved from Search-U-Like forms, in the section
// "Search-U-Like" of the settings file: each under its name, the last one
// made with any form under "Last$".
inline constexpr std::string_view kSulkSection = "Search-U-Like";
inline constexpr std::string_view kLastSulkSearch = "Last$";
inline constexpr size_t kMaxSulkSearchName = 31;
inline constexpr size_t kMaxSulkFieldPart = 31;
inline constexpr size_t kMaxSulkValue = 66;

// The contents of a form as saved: for each box that holds text, in
// order, its field part, a comma and the text, the entries joined by
// commas.
std::string SulkContentsValue(
    const std::vector<std::pair<std::string, std::string>>& boxes);
// The (field part, text) pairs of a saved value: it is cut at every comma,
// so a text that held one comes back cut there.
std::vector<std::pair<std::string, std::string>> SulkContentsPairs(
    std::string_view value);

// The names saved, in file order, without "Last$".
std::vector<std::string> SulkSearchNames(shell::AppState& app);
std::optional<std::string> SulkSearch(shell::AppState& app,
                                      std::string_view name);
// Stores `value` under `name`; an empty value removes a named search and
// leaves "Last$" as it was. Then removes the names of `deleted`. False,
// with extended message 108 logged, when the settings file could not be
// written.
bool StoreSulkSearch(shell::AppState& app, std::string_view name,
                     std::string_view value,
                     const std::vector<std::string>& deleted = {});
// Removes the named searches ("Last$" stays).
bool DeleteSulkSearches(shell::AppState& app,
                        const std::vector<std::string>& names);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SULK_SEARCHES_H_
