/*
 * Moves the database's current record and, on request, its hit list aside for the lifetime of one
 * object, which db must outlive.
 */
#include "transfer/saved_place.h"

#include <utility>

#include "engine/offset_table.h"

namespace lexora::transfer {

SavedPlace::SavedPlace(engine::DatabaseState& db, bool replace_list)
    : db_(db),
      record_(std::move(db.current_record)),
      record_flags_(db.record_flags),
      position_(db.hit_list.position),
      replace_list_(replace_list) {
  // A moved-from record has no guaranteed content, so a fresh one takes its place.
  db.current_record = records::CurrentRecord{};
  if (replace_list_) {
    list_ = std::move(db.hit_list.list);
    list_flags_ = db.hit_list.flags;
    db.hit_list.list = engine::ListRecords(db.offsets);
    db.hit_list.flags = 0;
    db.hit_list.position = 0;
  }
}

SavedPlace::~SavedPlace() {
  db_.current_record = std::move(record_);
  db_.record_flags = record_flags_;
  if (replace_list_) {
    db_.hit_list.list = std::move(list_);
    db_.hit_list.flags = list_flags_;
  }
  // Restored in both cases, since the position is saved even when the list is not replaced.
  db_.hit_list.position = position_;
}

}  // namespace lexora::transfer
