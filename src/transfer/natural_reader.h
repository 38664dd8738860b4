#ifndef LEXORA_TRANSFER_NATURAL_READER_H_
#define LEXORA_TRANSFER_NATURAL_READER_H_

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "records/definitions.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::transfer {

class TextSource;

// The two layouts of a Natural file: fields introduced by named field lines,
// or field texts in the order of the record type's field list.
enum class NaturalForm { kNamed, kOrder };

enum class NaturalResult {
  kDone,     // the whole file was read
  kStopped,  // the record sink refused a record
  kFailed,   // a message was shown; records handed over before it stand
};

// Receives each complete record as db.current_record, its fields made by
// records::CreateFieldSlot. Returns false to stop the reading (the sink has
// then said why); a record it merely discards is no reason to stop.
using NaturalRecordSink =
    std::function<bool(shell::AppState& app, engine::DatabaseState& db)>;

// Reads the records of a Natural file into a database's current record one
// at a time. Field types named with attributes on a field line and not yet
// defined are added to `defs`, which should be the database's active
// definitions. Syntax errors show message 312 with the path and the line.
class NaturalReader {
 public:
  // `import_flags` matter for kNaturalScrambled alone: scrambled files are
  // unscrambled line by line as they are read in the named form.
  NaturalReader(shell::AppState& app, engine::DatabaseState& db,
                records::Definitions& defs, TextSource& source,
                uint32_t import_flags);

  NaturalReader(const NaturalReader&) = delete;
  NaturalReader& operator=(const NaturalReader&) = delete;

  // Reads up to the first record line and the line after it to tell the
  // form; those lines are read again by Read. False after message 312 (at
  // line 1) when there is no record line, it has no name character after
  // the record character, or nothing follows it.
  bool Recognise(NaturalForm* form);

  // Reads every record from the first record line on in `form`, handing
  // each to `save`.
  NaturalResult Read(NaturalForm form, const NaturalRecordSink& save);

 private:
  struct PendingLine {
    std::string text;
    long number;
  };

  // The next line as stored, and its number in line_number_.
  bool TakeLine(std::string* line);
  // The next line unscrambled when the file is scrambled.
  bool TakeNamedLine(std::string* line);
  bool StartsRecord(const std::string& line) const;
  bool StartsField(const std::string& line) const;

  NaturalResult ReadNamed(const NaturalRecordSink& save);
  NaturalResult ReadOrder(const NaturalRecordSink& save);
  bool ParseNamedRecordLine(const std::string& line);
  // Makes the field a named field line introduces; false after a message.
  bool AddNamedField(const std::string& line);
  // Collects field text lines up to the next record or field line, which
  // is left in *line; *more says whether there was one. The text stays
  // until the next call.
  const std::string& ReadFieldText(bool named, std::string* line, bool* more);

  NaturalResult SyntaxError(long line_number);

  shell::AppState& app_;
  engine::DatabaseState& db_;
  records::Definitions& defs_;
  TextSource& source_;
  bool scrambled_;
  char record_char_;
  char field_char_;
  char list_separator_;
  std::deque<PendingLine> pending_;
  long line_number_ = 0;
  // ReadFieldText's text: one buffer for every field keeps its room.
  std::string field_text_;
};

// Opens `path` (message 300 when it cannot), recognises its form and reads
// it with a NaturalReader.
NaturalResult ImportNaturalFile(shell::AppState& app, engine::DatabaseState& db,
                                records::Definitions& defs,
                                const std::string& path, uint32_t import_flags,
                                const NaturalRecordSink& save);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_NATURAL_READER_H_
