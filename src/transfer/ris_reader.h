#ifndef LEXORA_TRANSFER_RIS_READER_H_
#define LEXORA_TRANSFER_RIS_READER_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/bibliography_record.h"

namespace lexora::transfer {

// One record of a RIS file as written: its TY value, and every other tag
// line in order (ER excluded), a line that is no tag line going on the
// text of the tag before it after a line break.
struct RisTagLine {
  std::string tag;
  std::string value;
};
struct RisEntry {
  std::string type;
  std::vector<RisTagLine> lines;
  long line = 0;  // of its TY
};

enum class RisFault {
  kNone,
  kNoEnd,    // a record runs into the next TY or the end without ER
  kOutside,  // a tag line other than TY outside a record
  kTooLong,  // the record holds more than a record can
};

struct RisOutcome {
  RisFault fault = RisFault::kNone;
  long line = 0;  // of the record's TY, or of the line outside a record
  bool stopped = false;
};

using RisEntrySink = std::function<bool(const RisEntry& entry)>;

// Reads the records of a RIS text (lines joined by "\n"): a tag line is
// two characters (a capital letter, then a capital or a digit), white
// space, "-" and the value after one space; TY begins a record and ER
// ends it. Empty lines and lines outside records that are no tag lines are
// passed over. A fault ends the reading after the whole records before it.
RisOutcome ReadRis(std::string_view text, const RisEntrySink& sink);

// Whether ReadRis takes `line` for a tag line.
bool IsRisTagLine(std::string_view line);

// The record as the database keeps it: the record type and field names of
// RisTypeRecordType and RisTagField, ID the citation key, each Author and
// Editor line a field of its own, SP and EP joined into Pages as
// "start--end".
BibliographyRecord RisEntryRecord(const RisEntry& entry);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_RIS_READER_H_
