#ifndef LEXORA_SEARCH_SYNONYM_ENTRY_H_
#define LEXORA_SEARCH_SYNONYM_ENTRY_H_

#include <string>
#include <string_view>

namespace lexora::search {

// One synonym group as the Modify Synonyms dialog edits it: the trigger and
// the text of its expansions as written.
struct SynonymItem {
  std::string trigger;
  std::string expansion;
};

// The trigger is the entry's first token; the expansion is everything after
// it and the separators that follow it.
SynonymItem SplitSynonymEntry(std::string_view entry, char list_separator);

// The entry the dialog writes: the trigger in double quotes, one space, the
// expansion.
std::string SynonymEntry(const SynonymItem& item);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SYNONYM_ENTRY_H_
