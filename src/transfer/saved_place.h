#ifndef LEXORA_TRANSFER_SAVED_PLACE_H_
#define LEXORA_TRANSFER_SAVED_PLACE_H_

#include <cstdint>
#include <vector>

#include "engine/database_state.h"
#include "records/current_record.h"

namespace lexora::transfer {

// What a run over records keeps while it walks them: db's current record,
// its flags and the hit list position, and, when the run walks every
// record, the hit list itself, replaced meanwhile by the list of all
// records in record-number order. The destructor puts them back, whatever
// ends the run.
class SavedPlace {
 public:
  SavedPlace(engine::DatabaseState& db, bool replace_list);
  ~SavedPlace();
  SavedPlace(const SavedPlace&) = delete;
  SavedPlace& operator=(const SavedPlace&) = delete;

 private:
  engine::DatabaseState& db_;
  records::CurrentRecord record_;
  uint16_t record_flags_;
  uint32_t position_;
  bool replace_list_;
  std::vector<uint32_t> list_;
  uint16_t list_flags_ = 0;
};

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_SAVED_PLACE_H_
