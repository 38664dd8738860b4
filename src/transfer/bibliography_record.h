#ifndef LEXORA_TRANSFER_BIBLIOGRAPHY_RECORD_H_
#define LEXORA_TRANSFER_BIBLIOGRAPHY_RECORD_H_

#include <string>
#include <string_view>
#include <vector>

#include "records/current_record.h"

namespace lexora::transfer {

class ImportSession;
class TextSource;

// One entry of a bibliography as both of its formats carry it, in the
// names the database gives it: the record type (BibTeX's entry type in
// its usual capitalisation, "InProceedings"), the citation key, and the
// fields in order. Author and Editor hold one name a line.
struct BibliographyField {
  std::string name;
  std::string text;
};
struct BibliographyRecord {
  std::string type;
  std::string key;
  std::vector<BibliographyField> fields;
};

// The field that keeps a citation key that is no legal record name (the
// record is named after the key with its other characters made "_").
inline constexpr std::string_view kCitationKeyField = "CitationKey";

// The database's name for a BibTeX field or entry type: the usual
// capitalisation of the common ones ("BookTitle", "DOI", "PhdThesis"),
// else the first letter a capital and the others small; characters a name
// cannot hold become "_", and a name is cut to its limit.
std::string BibliographyFieldName(std::string_view bibtex_name);
std::string BibliographyTypeName(std::string_view bibtex_type);

// `text` made a legal name as above (empty stays empty).
std::string LegalBibliographyName(std::string_view text);

// Whether a field of this name lists people: Author and Editor, defined as
// Name fields.
bool IsNameListField(std::string_view name);

// Saves `entry` as an imported record of the session's database. Its record
// type and field types are added to the definitions in force when missing
// (the type listing the entry's fields); a field name whose id would be 0,
// which no field can have, gets "_" at its end. False when the import must
// end.
bool SaveBibliographyRecord(ImportSession& session,
                            const BibliographyRecord& entry);

// The citation key of a record for export: its CitationKey field, else
// its record name, else `fallback`.
std::string CitationKey(const records::CurrentRecord& record,
                        std::string_view fallback);

// The lines of a field's text, at CR LF, LF or CR, the soft line ends
// dropped and empty lines left out.
std::vector<std::string> NonEmptyLines(std::string_view text);

// The whole text of a bibliography source, its lines joined by "\n" and
// never cut, so that a reader counts the lines as the file has them.
std::string BibliographyText(TextSource& source);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_BIBLIOGRAPHY_RECORD_H_
