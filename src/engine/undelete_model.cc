#include "engine/undelete_model.h"

#include <algorithm>

#include "engine/current_record.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/record_limit.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/string_table.h"

namespace lexora::engine {
namespace {

shell::WindowId Owner(const DatabaseState& db) {
  return db.window != shell::kNoWindow ? db.window : shell::kFrameWindow;
}

// Tabs and line feeds as spaces, carriage returns as the pilcrow, so that
// a field of several lines stays one line of the list.
std::string ListText(const shell::AppState& app, std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n') {
      c = ' ';
    } else if (c == '\r') {
      c = shell::PilcrowChar(app.settings);
    }
  }
  if (text.empty()) {
    text = std::string(shell::LoadString(shell::kTextEmptyField).value_or(""));
  }
  return text;
}

// Where the item's block is listed now: leaving the current record may
// have moved entries, or used the space for the record it stored.
int FindEntry(const DatabaseState& db, const FreeSpaceEntry& entry) {
  if (!db.free_space || entry.empty()) return -1;
  const auto& entries = db.free_space->entries;
  for (int i = 0; i < kFreeSpaceEntries; ++i) {
    if (entries[i] == entry) return i;
  }
  return -1;
}

void AddToHitList(HitListState& hits, uint32_t number) {
  auto at = hits.sorted()
                ? hits.list.end()
                : std::lower_bound(hits.list.begin(), hits.list.end(), number);
  if (at == hits.list.end() || *at != number) at = hits.list.insert(at, number);
  hits.position = static_cast<uint32_t>(at - hits.list.begin());
}

}  // namespace

UndeleteModel::UndeleteModel(shell::AppState& app, DatabaseState& db) {
  // Without the reader of bodies no first field can be shown.
  if (!db.free_space || app.read_stored_field_at == nullptr) return;
  for (int i = kFreeSpaceEntries - 1; i >= 0; --i) {
    const FreeSpaceEntry& entry = db.free_space->entries[i];
    // An older version of a record that still exists is not offered: it
    // would come back as a second copy of that record.
    if (entry.empty() || entry.replaced) continue;
    std::optional<std::string> first = app.read_stored_field_at(
        app, db, entry.offset, "(First)", kMaxItemText, true);
    if (!first) continue;
    items_.push_back({ListText(app, std::move(*first)), i, entry});
  }
}

void UndeleteModel::Select(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  selected_ = index;
  NotifyChanged();
}

int64_t UndeleteItem(shell::AppState& app, DatabaseState& db,
                     const UndeleteModel::Item& item) {
  if (CountRecords(db.offsets) + 1 > kRecordLimit) {
    shell::ShowMessage(app, Owner(db), shell::kBtnOk, shell::kMsgMaxRecords);
    return -1;
  }
  if (app.leave_record != nullptr && !app.leave_record(app, db)) return -1;
  int index = FindEntry(db, item.entry);
  if (index < 0) {
    // Its space went to the record just left: the deleted one is gone.
    shell::ShowMessage(app, Owner(db), shell::kBtnOk,
                       shell::kMsgCannotReadRecord);
    return -1;
  }
  int64_t number = UndeleteRecord(app, db, index);
  if (number < 0) return -1;
  AddToHitList(db.hit_list, static_cast<uint32_t>(number));
  if (!LoadRecord(app, db, number)) {
    shell::ShowMessage(app, Owner(db), shell::kBtnOk,
                       shell::kMsgCannotReadRecord);
    return number;
  }
  // Nothing of it is in the index: leaving it adds every term.
  db.old_keys.Clear();
  db.record_flags |= kRecordModified;
  return number;
}

int64_t RunUndelete(shell::AppState& app, DatabaseState& db,
                    std::optional<int> choice) {
  UndeleteModel dialog(app, db);
  if (!choice) {
    if (app.platform.ui == nullptr || !app.platform.ui->RunDialog(dialog) ||
        !dialog.OkEnabled()) {
      return -1;
    }
    choice = dialog.selected();
  }
  if (*choice < 0 || *choice >= static_cast<int>(dialog.items().size())) {
    return -1;
  }
  return UndeleteItem(app, db, dialog.items()[*choice]);
}

}  // namespace lexora::engine
