#ifndef LEXORA_TRANSFER_RIS_TAGS_H_
#define LEXORA_TRANSFER_RIS_TAGS_H_

#include <string>
#include <string_view>

namespace lexora::transfer {

// The field a RIS tag fills, in the names BibTeX entries get, so that the
// two formats share one set of fields: TI and T1 Title, AU and A1 Author,
// ED and A2 Editor, PY and Y1 Year, JO, JF and T2 Journal, and so on. A tag
// without such a name fills a field of its own, "RIS_" and the tag. SP and
// EP fill Pages together and are not in this table; TY, ID and ER are the
// record's own.
std::string RisTagField(std::string_view tag);

// The tag that writes a field: the first of its tags in the table above
// (TI for Title), the tag in the name of a "RIS_" field, or empty for a
// field that RIS has no tag for.
std::string FieldRisTag(std::string_view field);

// The record type of a RIS type and back: JOUR Article, BOOK Book, CHAP
// InCollection, CPAPER InProceedings, CONF Proceedings, THES PhdThesis,
// RPRT TechReport, GEN Misc, UNPB Unpublished, PAMP Booklet; other types
// keep their tag as the record type. Writing, MastersThesis also gives THES,
// InBook CHAP and Manual GEN, and any other record type its own name in
// capitals.
std::string RisTypeRecordType(std::string_view type);
std::string RecordTypeRisType(std::string_view record_type);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_RIS_TAGS_H_
