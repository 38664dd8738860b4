#ifndef LEXORA_TRANSFER_BIBTEX_READER_H_
#define LEXORA_TRANSFER_BIBTEX_READER_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::transfer {

// One entry of a BibTeX file as written: the entry type and citation key,
// and each field's name and value with the value's outer braces or quotes
// taken off, its abbreviations expanded and its "#" parts joined. TeX
// notation is left in the value.
struct BibtexField {
  std::string name;
  std::string value;
};
struct BibtexEntry {
  std::string type;
  std::string key;
  std::vector<BibtexField> fields;
  long line = 0;  // where its "@" stands
};

enum class BibtexFault {
  kNone,
  kSyntax,               // something else where a part of an entry belongs
  kUnbalanced,           // a brace or quote of the entry is never closed
  kTooLong,              // the entry holds more than a record can
  kAbbreviationTooLong,  // an @string grows beyond what a field can hold
};

struct BibtexOutcome {
  BibtexFault fault = BibtexFault::kNone;
  long line = 0;         // of the fault: the entry's for the last three
  bool stopped = false;  // the sink refused an entry
};

// Receives each whole entry; false stops the reading.
using BibtexEntrySink = std::function<bool(const BibtexEntry& entry)>;

// The most characters an entry's values hold together, and an abbreviation.
inline constexpr size_t kMaxBibtexEntry = 64000;

// Reads the entries of a BibTeX text (lines joined by "\n") in order,
// handing each to `sink`; @comment and @preamble are passed over, @string
// defines an abbreviation for the values after it, and one not defined
// (such as a month, "jan") stands for its name. Text outside entries
// is a comment. A fault ends the reading after the entries before it.
BibtexOutcome ReadBibtex(std::string_view text, const BibtexEntrySink& sink);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_BIBTEX_READER_H_
