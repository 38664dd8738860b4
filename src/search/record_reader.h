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

// Reads records for the searches the index cannot decide alone. It counts
// its reads, so that a test can tell which searches read none.
class RecordReader {
 public:
  virtual ~RecordReader() = default;

  // The record's fields in stored order, at most kMaxScannedFields; false
  // when it cannot be read, and it then matches nothing.
  bool Read(shell::AppState& app, engine::DatabaseState& db, uint32_t record,
            std::vector<FieldText>* fields);
  size_t reads() const { return reads_; }

 protected:
  virtual bool ReadFields(shell::AppState& app, engine::DatabaseState& db,
                          uint32_t record, std::vector<FieldText>* fields) = 0;

 private:
  size_t reads_ = 0;
};

// Reads from the record file, leaving the current record as it was.
class StoredRecordReader : public RecordReader {
 protected:
  bool ReadFields(shell::AppState& app, engine::DatabaseState& db,
                  uint32_t record, std::vector<FieldText>* fields) override;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_RECORD_READER_H_
