#ifndef LEXORA_SEARCH_RECORD_READER_H_
#define LEXORA_SEARCH_RECORD_READER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// Record scans look at no more fields of a record than this.
inline constexpr size_t kMaxScannedFields = 161;

// One field of a record as the searches that read records see it.
struct FieldText {
  uint16_t id = 0;
  uint16_t type_word = 0;  // the data type letter and the value kind
  std::string text;        // as stored
};

// The fields a scan compares: the one of `id` when it names one, else every
// field of value kind `kind`, or every field when the kind is negative.
struct FieldChoice {
  uint16_t id = 0;
  int kind = -1;

  bool Takes(uint16_t field_id, uint16_t type_word) const;
};

// Reads records for the searches the index cannot decide alone. It counts
// its reads, so that a test can tell which searches read none.
class RecordReader {
 public:
  virtual ~RecordReader() = default;

  // The record's fields in stored order, at most kMaxScannedFields; false
  // when it cannot be read, and it then matches nothing.
  bool Read(shell::AppState& app, engine::DatabaseState& db, uint32_t record,
            std::vector<FieldText>* fields);
  // The same with only the fields `choice` takes.
  bool Read(shell::AppState& app, engine::DatabaseState& db, uint32_t record,
            const FieldChoice& choice, std::vector<FieldText>* fields);
  size_t reads() const { return reads_; }

  // Orders a scan's reads: records read in ascending order of this number
  // cost the least. Here the record number itself.
  virtual int64_t ReadOrder(engine::DatabaseState& db, uint32_t record);

 protected:
  virtual bool ReadFields(shell::AppState& app, engine::DatabaseState& db,
                          uint32_t record, std::vector<FieldText>* fields) = 0;
  // Reads only the fields of `choice`; here every field, the others then
  // dropped.
  virtual bool ReadChosenFields(shell::AppState& app, engine::DatabaseState& db,
                                uint32_t record, const FieldChoice& choice,
                                std::vector<FieldText>* fields);

 private:
  size_t reads_ = 0;
};

// Reads from the record file, leaving the current record as it was. A
// scan reads the records in the order of their blocks in the file, and
// decodes only the chosen fields' text, straight from the stored body.
class StoredRecordReader : public RecordReader {
 public:
  int64_t ReadOrder(engine::DatabaseState& db, uint32_t record) override;

 protected:
  // Loads the whole record into slots, as showing it does.
  bool ReadFields(shell::AppState& app, engine::DatabaseState& db,
                  uint32_t record, std::vector<FieldText>* fields) override;
  bool ReadChosenFields(shell::AppState& app, engine::DatabaseState& db,
                        uint32_t record, const FieldChoice& choice,
                        std::vector<FieldText>* fields) override;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_RECORD_READER_H_
