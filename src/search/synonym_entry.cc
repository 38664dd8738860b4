/*
 * Splits a synonym entry into trigger and expansion, and joins the two again for storing.
 */
#include "search/synonym_entry.h"

#include "search/clause.h"
#include "shell/token.h"

namespace lexora::search {

SynonymItem SplitSynonymEntry(std::string_view entry, char list_separator) {
  SynonymItem item;
  size_t pos = 0;
  // Without a first token both parts stay empty, which SynonymsDialog uses to skip the entry.
  if (!shell::ReadToken(entry, &pos, list_separator, kMaxSearchWord,
                        &item.trigger)) {
    return item;
  }
  while (pos < entry.size() &&
         shell::IsTokenSeparator(entry[pos], list_separator)) {
    ++pos;
  }
  item.expansion = std::string(entry.substr(pos));
  return item;
}

// Trigger car with expansion auto van becomes "car" auto van.
std::string SynonymEntry(const SynonymItem& item) {
  return "\"" + item.trigger + "\" " + item.expansion;
}

}  // namespace lexora::search
