/*
 * Runs a find or a replace over the fields of the current record and, when the range asks for it,
 * on through the hit list. RunEditFind works out a start, then loops: ScanRecord handles the
 * record on show, its fields are laid out again if text changed, and NextHitListRecord commits it
 * and shows the next. A find ends the loop at its first match, while a replace goes on. One
 * ScanResult gathers the counts over the whole loop and decides between message, beep and silence.
 */
#include "search/edit_find.h"

#include <optional>
#include <string>

#include "commands/escapes.h"
#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "records/record_changes.h"
#include "records/record_view_focus.h"
#include "records/record_view_layout.h"
#include "records/shown_record.h"
#include "search/hit_list_steps.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/progress.h"
#include "shell/pump.h"

namespace lexora::search {
namespace {

using editor::FindRange;
using editor::FindStart;

// Where the scan of one record begins.
struct ScanStart {
  int field = 0;
  size_t offset = 0;
};

// Chooses field and offset from the start option in `flags`. The record must have fields, which
// RunEditFind checks first, since the caret case indexes them.
ScanStart StartOfScan(const engine::DatabaseState& db, uint16_t flags) {
  const records::CurrentRecord& record = db.current_record;
  int current = record.current_field;
  // A current field outside the record falls back to field 0, so the index below stays in range.
  if (current < 0 || static_cast<size_t>(current) >= record.fields.size()) {
    current = 0;
  }
  switch (editor::StartOf(flags)) {
    case FindStart::kRecordStart:
      return ScanStart{0, 0};
    case FindStart::kFieldStart:
      return ScanStart{current, 0};
    case FindStart::kCaret:
      break;
  }
  return ScanStart{current, record.fields[current].editor->caret()};
}

// What a scan has done so far, over every record it visits.
struct ScanResult {
  bool found = false;
  unsigned long replaced = 0;
  // Matches left as they were because the replacement did not fit.
  unsigned long refused = 0;
  // These two describe the latest refusal, so the message names one field even when several
  // refused.
  std::string refused_field;
  size_t refused_limit = 0;
};

// Replaces every match in field `index` from `offset` on.
void ReplaceInField(records::FieldSlot& slot, std::string_view pattern,
                    std::string_view replacement, size_t offset, uint16_t flags,
                    ScanResult* result) {
  editor::FieldEditor& editor = *slot.editor;
  size_t from = offset;
  while (std::optional<editor::TextMatch> match =
             editor::FindText(editor.buffer(), pattern, from, flags)) {
    result->found = true;
    // The length the field would have without the match. With length 10, a match of 3, a
    // replacement of 5 and a limit of 11, kept is 7 and 12 exceeds 11, so the match is refused.
    size_t kept = editor.length() - (match->end - match->start);
    if (kept + replacement.size() > editor.length_limit()) {
      // A replacement cut to fit would be neither the old text nor the
      // new one.
      ++result->refused;
      result->refused_field = slot.def.name;
      result->refused_limit = editor.length_limit();
      // Steps past the refused match; searching from its start would find it again without end.
      from = match->end;
      continue;
    }
    editor.SetSelection(match->start, match->end);
    if (!editor.ReplaceSelection(replacement)) break;
    ++result->replaced;
    // Resumes at the caret as the replacement left it; match->end is an offset into the old text
    // and no longer fits once the length has changed.
    from = editor.caret();
  }
}

// Scans db's current record from `start`; true when a Find found its
// match there (and selected it).
bool ScanRecord(shell::AppState& app, engine::DatabaseState& db,
                std::string_view pattern, std::string_view replacement,
                bool replace, uint16_t flags, ScanStart start,
                ScanResult* result) {
  std::vector<records::FieldSlot>& fields = db.current_record.fields;
  bool field_only = editor::RangeOf(flags) == FindRange::kField;
  bool changeable = !replace || records::RecordTakesChanges(app, db);
  size_t offset = start.offset;
  for (int i = start.field; i < static_cast<int>(fields.size());
       ++i, offset = 0) {
    records::FieldSlot& slot = fields[i];
    // Picture fields are passed over in both modes; fixed fields, and a whole record that takes no
    // changes, just in a replace.
    bool skip = slot.picture.has_value() ||
                (replace && (!changeable || records::IsFixedField(db, i)));
    if (!skip && replace) {
      ReplaceInField(slot, pattern, replacement, offset, flags, result);
    } else if (!skip) {
      std::optional<editor::TextMatch> match =
          editor::FindText(slot.editor->buffer(), pattern, offset, flags);
      if (match) {
        result->found = true;
        // The focus moves before the selection is set, and the caret is brought into view last,
        // once the match is selected.
        records::FocusField(app, db, i);
        slot.editor->SetSelection(match->start, match->end);
        records::KeepCaretVisible(app, db);
        return true;
      }
    }
    // Reached after a skipped field too, so a one-field range never slides on to the next field.
    if (field_only) break;
  }
  return false;
}

// The progress of a scan through the hit list, open while it lasts.
class HitListProgress {
 public:
  HitListProgress(shell::AppState& app, engine::DatabaseState& db, bool on)
      : app_(app), db_(db), on_(on) {
    if (on_) shell::BeginProgress(app_, db_.window);
  }
  ~HitListProgress() {
    if (on_) shell::EndProgress(app_);
  }
  HitListProgress(const HitListProgress&) = delete;
  HitListProgress& operator=(const HitListProgress&) = delete;

  // False once the person chose to stop.
  bool Step() {
    if (!on_) return true;
    const engine::HitListState& hits = db_.hit_list;
    return shell::StepProgress(app_, shell::kLineHitListPosition,
                               {static_cast<long>(hits.position) + 1,
                                static_cast<long>(hits.count())});
  }

 private:
  shell::AppState& app_;
  engine::DatabaseState& db_;
  bool on_;
};

// Whether a hit-list scan goes on to the next record: not after the last
// one, nor when a key was pressed or Stop chosen.
bool NextHitListRecord(shell::AppState& app, engine::DatabaseState& db,
                       HitListProgress& progress) {
  engine::HitListState& hits = db.hit_list;
  if (hits.empty() || hits.position + 1 >= hits.count()) return false;
  shell::PumpMessages(app);
  if (shell::EscapePending(app) || !progress.Step()) return false;
  // The position moves on after the commit has succeeded; a failed commit ends the scan with the
  // position still on this record.
  if (!CommitRecord(app, db)) return false;
  ++hits.position;
  ShowHitListRecord(app, db);
  return !db.current_record.fields.empty();
}

}  // namespace

bool RunEditFind(shell::AppState& app, engine::DatabaseState& db,
                 const editor::FindRequest& request) {
  if (db.current_record.fields.empty()) return false;
  std::string pattern = commands::Unescape(request.text);
  std::string replacement = commands::Unescape(request.replacement);
  // An empty pattern, tested after unescaping, ends the call without a beep.
  if (pattern.empty()) return false;
  uint16_t flags = request.flags;
  bool through_hits = editor::RangeOf(flags) == FindRange::kHitList;
  ScanResult result;
  ScanStart start = StartOfScan(db, flags);
  HitListProgress progress(app, db, through_hits && db.hit_list.count() > 1);
  while (true) {
    // result.replaced runs over the whole loop, so the difference shows whether this record
    // changed.
    unsigned long replaced_before = result.replaced;
    if (ScanRecord(app, db, pattern, replacement, request.replace, flags, start,
                   &result)) {
      break;
    }
    if (result.replaced != replaced_before) records::LayOutFields(app, db);
    if (!through_hits || !NextHitListRecord(app, db, progress)) break;
    start = ScanStart{};
  }
  // Refused matches count as found, so a replace that could change nothing still returns true,
  // with the message in place of the beep.
  if (result.refused > 0) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgReplaceTooLong,
                       {result.refused, result.refused_field,
                        static_cast<unsigned long>(result.refused_limit)});
  } else if (!result.found) {
    app.platform.ui->Beep(platform::Beep::kDefault);
  }
  return result.found;
}

}  // namespace lexora::search
