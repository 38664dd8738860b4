#ifndef LEXORA_TRANSFER_BIBTEX_ENTRY_H_
#define LEXORA_TRANSFER_BIBTEX_ENTRY_H_

#include <string>
#include <string_view>
#include <vector>

#include "transfer/bibliography_record.h"
#include "transfer/bibtex_reader.h"

namespace lexora::transfer {

// A value as BibTeX takes it: each run of white space, line breaks
// included, one space, and none at either end.
std::string CollapseBibtexSpace(std::string_view text);

// The names of an author or editor value, split at each "and" that stands
// between spaces outside braces (in any case), as written.
std::vector<std::string> SplitBibtexNames(std::string_view value);

// The entry as the database keeps it: the type and field names of
// BibliographyTypeName and BibliographyFieldName, the values with their
// white space collapsed and their TeX notation turned into characters,
// the names of Author and Editor one a line.
BibliographyRecord BibtexEntryRecord(const BibtexEntry& entry);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_BIBTEX_ENTRY_H_
