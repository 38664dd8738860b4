#ifndef LEXORA_ENGINE_SHARED_LOCKS_H_
#define LEXORA_ENGINE_SHARED_LOCKS_H_

#include <cstdint>

#include "shell/buttons.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

struct DatabaseState;

// Shared mode: several programs use one database at once. The lock file
// (.net) is never read or written; its bytes are lock targets: byte 0 guards
// the term index and occurrence file, byte r + 1 the record numbered r.
// Locks are one-byte, non-blocking open-file-description locks, so that they
// hold between processes and between two opens in one process.

// Before an index change (read_only false): takes the index lock, asking
// message 413 while it is busy, then opens the occurrence file and term index
// for writing. Before a search (read_only true): opens both for reading and
// takes no lock. Returns kBtnYes when they are open, else kBtnNo or kBtnCancel
// as answered (kCancel also when opening failed, nothing then left locked or
// open); the answers are the button bits of shell/buttons.h. Outside shared
// mode the files are open already: kBtnYes.
uint16_t LockIndex(shell::AppState& app, DatabaseState& db, bool read_only);
// Closes (and so commits) the occurrence file and term index opened by
// LockIndex and releases the index lock taken with read_only false.
void UnlockIndex(shell::AppState& app, DatabaseState& db, bool read_only);

// Takes the lock byte of a record being shown; false when another user
// holds it. Outside shared mode always true.
bool LockRecord(shell::AppState& app, DatabaseState& db, int64_t number);
void UnlockRecord(shell::AppState& app, DatabaseState& db, int64_t number);
// Whether the current record is marked as locked by another user.
bool IsRecordLocked(const DatabaseState& db);

// The lock file is at least this long: the index byte and 64 records.
inline constexpr uint64_t kMinLockFileBytes = 65;

// Room for `records` records as the record arrays are sized: a multiple of
// 64, at most 16,300.
int64_t RecordCapacity(int64_t records);

// Makes the lock file hold a byte for every record number below `capacity`.
// False (message 357) when it cannot be extended.
bool GrowLockFile(shell::AppState& app, DatabaseState& db, int64_t capacity);

// The lock file of a new database: created 65 bytes long (message 328).
bool CreateLockFile(shell::AppState& app, DatabaseState& db);
// Opens db's lock file for writing, creating it when it is missing (message
// 300). A read-only database takes no locks and opens none.
bool OpenLockFile(shell::AppState& app, DatabaseState& db);
// Closes it, which releases every lock this program holds in it.
void CloseLockFile(DatabaseState& db);

// The start-up test of shared mode: a temporary file whose byte 0 is locked
// and unlocked. False (after message 446) when locking does not work here.
bool TestLocking(shell::AppState& app);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_SHARED_LOCKS_H_
