#include "records/record_view_show.h"

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/record_file.h"
#include "engine/shared_locks.h"
#include "records/next_hit.h"
#include "records/record_advise.h"
#include "records/record_index.h"
#include "records/record_view_focus.h"
#include "records/record_view_layout.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::records {

namespace {

// The SearchFlags option that puts the caret on the first hit term of each
// record shown.
constexpr uint32_t kCursorOnFirstHit = 0x0008;

// After the first field took the focus: the field the last record had it
// in, when this record has one with the same id and occurrence that is not
// already focused by being first.
void FocusRememberedField(shell::AppState& app, engine::DatabaseState& db) {
  // Nothing is remembered before the first record is left.
  if (db.remembered_field_occurrence == 0) return;
  int index = FindField(db.current_record, db.remembered_field_id,
                        db.remembered_field_occurrence);
  if (index <= 0) return;
  FocusField(app, db, index);
  KeepCaretVisible(app, db);
}

void ShowFields(shell::AppState& app, engine::DatabaseState& db) {
  RecordViewState& view = db.record_view;
  // The editors are the new record's.
  view.focused_editor = -1;
  if (db.current_record.fields.empty()) {
    ResetScrolling(app, db);
    view.editor_rects.clear();
    view.field_area = shell::Size{};
    if (view.observer != nullptr) view.observer->ModelChanged();
    return;
  }
  // Stored order until the layout says otherwise: the first field is the
  // one without a predecessor.
  const int count = static_cast<int>(db.current_record.fields.size());
  for (int i = 0; i < count; ++i) {
    db.current_record.fields[i].prev_shown = i - 1;
    db.current_record.fields[i].next_shown = i + 1 < count ? i + 1 : -1;
  }
  // A screen layout sets the display order as it places the editors, so
  // the first field is found once they are placed.
  LayOutFields(app, db);
  FocusFirstField(app, db);
  if ((app.settings.search_flags & kCursorOnFirstHit) &&
      MoveToNextHit(app, db, db.current_record.current_field, 0)) {
    return;
  }
  FocusRememberedField(app, db);
}

}  // namespace

bool ShowRecord(shell::AppState& app, engine::DatabaseState& db) {
  if (db.hit_list.empty()) {
    AdviseRecord(app, db, shell::AdviseItem::kLoadRecord, std::nullopt);
    return true;
  }
  if (db.hit_list.position >= db.hit_list.count()) return false;
  shell::Hourglass hourglass(app.frame);
  int64_t number = db.hit_list.list[db.hit_list.position];
  // A record another user holds is still shown, marked locked.
  engine::LockRecord(app, db, number);
  bool loaded = engine::LoadRecord(app, db, number);
  if (loaded && engine::CanChange(app, db)) BuildOldKeys(app, db);
  ShowFields(app, db);
  if (loaded) {
    AdviseRecord(app, db, shell::AdviseItem::kLoadRecord,
                 static_cast<uint32_t>(number));
  }
  return loaded;
}

void ShowAllRecords(shell::AppState& app) {
  // The active window is on top.
  std::vector<shell::DatabaseWindow*> windows = app.frame.z_order();
  for (shell::DatabaseWindow* window : windows) {
    engine::DatabaseState& db = window->database();
    if (window->closing() || db.abandoned()) continue;
    if (db.tex_file != nullptr) {
      // Through the hook, so that what follows the shown record (the image
      // viewer) follows it here too.
      if (app.show_record != nullptr) {
        app.show_record(app, db);
      } else {
        ShowRecord(app, db);
      }
    } else {
      // Only the active window keeps its files open; the others keep the
      // record they have and arrange it anew.
      LayOutFields(app, db);
    }
  }
}

void InstallRecordView(shell::AppState& app) { app.show_record = ShowRecord; }

}  // namespace lexora::records
