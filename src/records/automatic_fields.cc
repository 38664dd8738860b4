/*
 * Writes stored text into fields of the current record: values the system supplies, default
 * contents, and the results of date keywords. The creation and modification fills match slots by
 * name through one helper and write dates and times as keywords, so ExpandDateKeywords has to run
 * after them. The returned flag lets a caller skip storing the record again when nothing was
 * filled.
 */
#include "records/automatic_fields.h"

#include <string>
#include <string_view>

#include "engine/database_state.h"
#include "records/date_keywords.h"
#include "records/type_word.h"
#include "records/value_settings.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/user_name.h"

namespace lexora::records {

namespace {

constexpr int kAnyKind = -1;

// Sets every field of `name` (and of value kind `kind`, unless any) to
// `text`.
bool FillNamed(engine::DatabaseState& db, std::string_view name, int kind,
               std::string_view text) {
  bool filled = false;
  for (FieldSlot& slot : db.current_record.fields) {
    if (!shell::EqualsNoCase(slot.def.name, name)) continue;
    if (kind != kAnyKind && KindOf(slot.type()) != kind) continue;
    if (slot.read_only()) continue;
    slot.SetStoredText(text);
    filled = true;
  }
  return filled;
}

}  // namespace

bool FillCreationFields(shell::AppState& app, engine::DatabaseState& db,
                        uint32_t number) {
  bool filled = FillNamed(db, "Created", kKindDate, "{Today}");
  // `|=` evaluates its right side even when filled is already true; `||` would skip the remaining
  // fields.
  filled |= FillNamed(db, "CreatedTime", kKindTime, "{Now}");
  filled |= FillNamed(db, "Creator", kAnyKind, shell::UserName(app));
  // Numbers count from 0: with a recno_base of 100, record 4 is shown as 105.
  long shown = static_cast<long>(number) + 1 + db.header.recno_base;
  filled |= FillNamed(db, "RecNo", kAnyKind, std::to_string(shown));
  return filled;
}

bool FillModificationFields(shell::AppState& app, engine::DatabaseState& db) {
  bool filled = FillNamed(db, "Modified", kKindDate, "{Today}");
  filled |= FillNamed(db, "ModifyTime", kKindTime, "{Now}");
  filled |= FillNamed(db, "Modifier", kAnyKind, shell::UserName(app));
  return filled;
}

bool FillDefaultContents(engine::DatabaseState& db) {
  bool filled = false;
  for (FieldSlot& slot : db.current_record.fields) {
    if (slot.def.default_contents.empty() || !slot.StoredText().empty()) {
      continue;
    }
    slot.SetStoredText(slot.def.default_contents);
    filled = true;
  }
  return filled;
}

bool ExpandDateKeywords(shell::AppState& app, engine::DatabaseState& db) {
  ValueSettings settings = ValueSettingsOf(app);
  // Read once, so that all fields expanded in this pass share one moment.
  platform::LocalTime now = app.platform.clock->Now();
  bool expanded = false;
  for (FieldSlot& slot : db.current_record.fields) {
    int kind = KindOf(slot.type());
    if (kind != kKindDate && kind != kKindTime) continue;
    std::string text = slot.StoredText();
    // When nothing is expanded the slot is left alone, since SetStoredText would drop its detached
    // text and loaded value.
    if (ExpandDateKeyword(settings, now, &text)) {
      slot.SetStoredText(text);
      expanded = true;
    }
  }
  return expanded;
}

}  // namespace lexora::records
