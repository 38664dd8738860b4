#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/password.h"
#include "engine/tex_header.h"
#include "shell/app_state.h"

namespace lexora::engine {

bool CanChange(const shell::AppState& app, const DatabaseState& db) {
  if (db.read_only()) return false;
  if (LockedByPassword(db.header)) return false;
  // A database without its own stopword list is indexed with the list file
  // whose checksum it keeps; with another list its index would not match.
  if (!HasStopwordBlock(db.version) && db.header.stop_crc == 0 &&
      db.header.alt_stop_crc != app.word_lists.stopword_checksum) {
    return false;
  }
  return true;
}

}  // namespace lexora::engine
