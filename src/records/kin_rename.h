#ifndef LEXORA_RECORDS_KIN_RENAME_H_
#define LEXORA_RECORDS_KIN_RENAME_H_

#include <string_view>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Replaces `old_name` (empty: none) by `new_name` (empty: none) in the
// children lists of db's current record's parents and in the parents lists
// of its children, each kin record stored as changed. The current record is
// left (stored when changed) and shown again; the hit list is kept. Nothing
// happens in a database that cannot be changed.
void RenameInKin(shell::AppState& app, engine::DatabaseState& db,
                 std::string_view old_name, std::string_view new_name);

// Installs the kinship hooks of AppState: renaming and removing a record's
// name in its kin, and field references read FROM the kin.
void InstallKinship(shell::AppState& app);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_KIN_RENAME_H_
