#ifndef LEXORA_TRANSFER_RIS_WRITER_H_
#define LEXORA_TRANSFER_RIS_WRITER_H_

#include <string>

#include "records/current_record.h"

namespace lexora::transfer {

// `record` as one RIS record: TY with RecordTypeRisType, ID with the
// citation key when it has one, then each field in stored order under
// FieldRisTag: a field of names one tag line a name, Pages as SP and EP
// (split at "--"), a text of several lines its further lines after the
// tag line. A field that RIS has no tag for goes into N1 as "Name: text".
// A line of text that would read as a tag line is written with a space in
// front. ER ends the record; lines end with CR LF, an empty line follows.
std::string RisRecordText(const records::CurrentRecord& record);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_RIS_WRITER_H_
