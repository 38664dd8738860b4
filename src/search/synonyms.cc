/*
 * Expands a search value into the list of values to search for, using the synonym list and the
 * mode held in the search flags. ClauseValues walks the NUL-separated entries of the block, splits
 * each into tokens with SynonymGroupTokens and stops at the first group that matches.
 */
#include "search/synonyms.h"

#include "search/clause.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/token.h"

namespace lexora::search {

SynonymMode SynonymModeOf(uint32_t search_flags) {
  if (search_flags & kSynonymsWider) return SynonymMode::kWider;
  if (search_flags & kSynonymsRegular) return SynonymMode::kRegular;
  return SynonymMode::kOff;
}

std::vector<std::string> SynonymGroupTokens(std::string_view entry,
                                            char list_separator) {
  std::vector<std::string> tokens;
  std::string token;
  size_t pos = 0;
  while (
      shell::ReadToken(entry, &pos, list_separator, kMaxSearchWord, &token)) {
    tokens.push_back(token);
  }
  return tokens;
}

std::vector<std::string> ClauseValues(const shell::AppState& app,
                                      std::string_view value) {
  std::vector<std::string> values{std::string(value)};
  SynonymMode mode = SynonymModeOf(app.settings.search_flags);
  if (mode == SynonymMode::kOff || !app.word_lists.synonyms) return values;
  std::string_view block = app.word_lists.synonyms->block;
  char separator = app.country.list_separator();
  size_t start = 0;
  while (start < block.size()) {
    size_t end = block.find('\0', start);
    if (end == std::string_view::npos) end = block.size();
    std::string_view entry = block.substr(start, end - start);
    // For a last entry without a NUL this passes the end of the block, which ends the loop.
    start = end + 1;
    if (entry.empty()) break;  // the empty line that ends the list
    std::vector<std::string> tokens = SynonymGroupTokens(entry, separator);
    // Both the comparison with tokens[0] and the begin() + 1 below need at least one token.
    if (tokens.empty()) continue;
    bool match = false;
    if (mode == SynonymMode::kRegular) {
      match = shell::EqualsNoCase(tokens[0], value);
    } else {
      for (const std::string& token : tokens) {
        match = match || shell::EqualsNoCase(token, value);
      }
    }
    if (!match) continue;
    // With the group car, auto, van, the value "auto" gives all three in Wider mode but only
    // itself in Regular mode, where just the trigger matches. "Car" in Regular mode gives Car,
    // auto, van, keeping the value's own spelling.
    if (mode == SynonymMode::kWider) values.clear();
    values.insert(values.end(),
                  tokens.begin() + (mode == SynonymMode::kWider ? 0 : 1),
                  tokens.end());
    return values;
  }
  return values;
}

}  // namespace lexora::search
