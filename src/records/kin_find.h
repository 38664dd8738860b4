#ifndef LEXORA_RECORDS_KIN_FIND_H_
#define LEXORA_RECORDS_KIN_FIND_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

struct CurrentRecord;

// The records carrying the names, through their record-name terms (kind
// 6): in the order of the names, each record once, records that no longer
// exist and names without a record left out. In shared mode the index is
// read under the database's read lock.
std::vector<uint32_t> KinRecords(shell::AppState& app,
                                 engine::DatabaseState& db,
                                 const std::vector<std::string>& names);

// Loads record `number` on its own, lets `change` edit it and stores it
// (marked modified); db's current record must have been left, and its hit
// list is as it was afterwards, with no record shown. False when the record
// cannot be loaded, is held by another user or cannot be stored.
bool ChangeRecord(shell::AppState& app, engine::DatabaseState& db,
                  uint32_t number,
                  const std::function<void(CurrentRecord&)>& change);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_KIN_FIND_H_
