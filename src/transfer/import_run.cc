/*
 * Carries one import from the request to the closing report. RunImport first makes the checks that
 * can refuse it, then settles the source, which may be a temporary file holding the clipboard's
 * text, and lets RunMethod hand it to the reader for the chosen method. The readers return
 * nothing: the ImportSession gathers the counts and the way the import ended, and both the report
 * and the outcome are taken from it. Removing the temporary file and flushing follow the reader,
 * whether or not it succeeded.
 */
#include "transfer/import_run.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/occurrence_file.h"
#include "engine/term_index.h"
#include "platform/files.h"
#include "search/hit_list_ops.h"
#include "shell/app_state.h"
#include "shell/clipboard_text.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/progress.h"
#include "shell/run_flags.h"
#include "shell/windows/frame_model.h"
#include "transfer/import_readers.h"

namespace lexora::transfer {
namespace {

// Writes the clipboard's text to a new temporary file; false when there is
// no text or no file could be made.
bool ClipboardToFile(shell::AppState& app, std::string* path) {
  std::string text = shell::ClipboardText(app);
  // An empty clipboard ends the import without a message from here; the two failures further down
  // each show one first.
  if (text.empty()) return false;
  std::string prefix = shell::JoinPath(
      app.settings_directory.empty() ? "." : app.settings_directory, "clip");
  std::unique_ptr<platform::File> file =
      platform::CreateUniqueFile(*app.platform.files, prefix, path);
  if (file == nullptr) {
    shell::ShowMessage(app, shell::kNoWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {prefix});
    return false;
  }
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                 text.size());
  if (!file->WriteAt(0, bytes)) {
    // The file object is destroyed before the removal, because some systems refuse to delete a
    // file that is still open.
    file.reset();
    app.platform.files->Remove(*path);
    shell::ShowMessage(app, shell::kNoWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {*path});
    return false;
  }
  return true;
}

// Keeps the main window minimised while it lives, when the import asks for
// it, and then gives it back the state it had, however the import ended.
class MinimizedFrame {
 public:
  // saved_ is taken before the body changes the state, and is written back only when minimize was
  // true, so an import that did not ask for it leaves the window state alone.
  MinimizedFrame(shell::FrameModel& frame, bool minimize)
      : frame_(frame), saved_(frame.frame_show_state), active_(minimize) {
    if (active_) frame_.frame_show_state = shell::ShowState::kMinimized;
  }
  ~MinimizedFrame() {
    if (active_) frame_.frame_show_state = saved_;
  }
  MinimizedFrame(const MinimizedFrame&) = delete;
  MinimizedFrame& operator=(const MinimizedFrame&) = delete;

 private:
  shell::FrameModel& frame_;
  shell::ShowState saved_;
  bool active_;
};

void RunMethod(ImportSession& session, const std::string& source) {
  const ImportSettings& settings = session.settings();
  switch (settings.method) {
    case ImportMethod::kNatural:
      ImportNatural(session, source);
      break;
    case ImportMethod::kDatabase:
      ImportDatabase(session, source);
      break;
    case ImportMethod::kInflected:
    case ImportMethod::kNonInflected:
      ImportTagged(session, source, settings.format_file,
                   settings.method == ImportMethod::kInflected);
      break;
    case ImportMethod::kDbase:
      ImportDbase(session, source);
      break;
    case ImportMethod::kFilesAsRecords:
      // With an empty settings.source the source is the temporary clipboard file. It goes in as a
      // single path, since splitting at spaces would break it when the settings directory has a
      // space in its name.
      ImportFilesAsRecords(session, settings.source.empty()
                                        ? std::vector<std::string>{source}
                                        : SelectedFiles(source));
      break;
    case ImportMethod::kCommaSeparated:
      ImportDelimited(session, source, ',');
      break;
    case ImportMethod::kTabSeparated:
      ImportDelimited(session, source, '\t');
      break;
    case ImportMethod::kSimple:
      ImportSimple(session, source);
      break;
    case ImportMethod::kBibtex:
      ImportBibtex(session, source);
      break;
    case ImportMethod::kRis:
      ImportRis(session, source);
      break;
  }
}

// What the closing report calls the source: its path, for several files
// their directory.
std::string SourceName(const ImportSettings& settings) {
  if (settings.method == ImportMethod::kFilesAsRecords) {
    // Cuts at the first space, where the directory of a multiple selection ends: "/docs a.txt
    // b.txt" is reported as "/docs".
    size_t space = settings.source.find(' ');
    if (space != std::string::npos) return settings.source.substr(0, space);
  }
  return settings.source;
}

// The end of every import that ran, however it ended: the values left
// empty when there were any, then one line of what came in.
void ReportImport(shell::AppState& app, const ImportSession& session,
                  bool from_clipboard) {
  if (const std::optional<EmptiedValue>& first = session.first_emptied()) {
    shell::ShowReport(
        app, shell::kMsgImportValuesLeftEmpty,
        {session.emptied_values(), first->record, first->field, first->text});
  }
  const long imported = session.imported();
  const long skipped = session.discarded();
  // The clipboard wordings take no source name, because settings.source is empty then. With 12
  // imported and 3 discarded the skipping form shows both numbers; with none discarded the shorter
  // form shows 12 alone.
  if (from_clipboard) {
    if (skipped > 0) {
      shell::ShowReport(app, shell::kMsgImportedFromClipboardSkipped,
                        {imported, skipped});
    } else {
      shell::ShowReport(app, shell::kMsgImportedFromClipboard, {imported});
    }
  } else if (skipped > 0) {
    shell::ShowReport(app, shell::kMsgImportedFromFileSkipped,
                      {imported, SourceName(session.settings()), skipped});
  } else {
    shell::ShowReport(app, shell::kMsgImportedFromFile,
                      {imported, SourceName(session.settings())});
  }
}

}  // namespace

bool LeaveRecordForImport(shell::AppState& app, engine::DatabaseState& db) {
  // With no hook installed nothing is asked and the import may go on.
  if (app.leave_record != nullptr) return app.leave_record(app, db);
  return true;
}

ImportOutcome RunImport(shell::AppState& app, engine::DatabaseState& db,
                        const ImportSettings& requested) {
  // Starts as kFailed with zero counts, which is what the caller gets from each early return
  // below.
  ImportOutcome outcome;
  if (!engine::CanChange(app, db)) return outcome;
  if (!LeaveRecordForImport(app, db)) return outcome;

  ImportSettings settings = requested;
  // Records of databases keep their own automatic fields.
  if (settings.method == ImportMethod::kNatural ||
      settings.method == ImportMethod::kDatabase) {
    settings.flags |= kImportNoAutoFields;
  }

  std::string source = settings.source;
  std::string temporary;
  if (source.empty() && settings.method != ImportMethod::kDbase) {
    if (!ClipboardToFile(app, &temporary)) return outcome;
    source = temporary;
  }

  uint32_t start = app.platform.clock->TickCount();
  // Comes after the last early return, so an import refused above has not reached the point of
  // replacing the hit list.
  search::NewHitList(db.hit_list);

  // Declared outside the block below because the report and the outcome read its counts after the
  // reader has finished.
  ImportSession session(app, db, settings);
  {
    // The end of this block gives the window its state back before the report is shown.
    MinimizedFrame minimized(app.frame,
                             (settings.flags & kImportMinimize) != 0);
    shell::BeginProgress(app, db.window);
    RunMethod(session, source);
    shell::EndProgress(app);
  }

  search::BringPositionInside(app, db.hit_list);
  // Only the file goes; the path string stays filled, and the report below relies on that to tell
  // a clipboard import from a file import.
  if (!temporary.empty()) app.platform.files->Remove(temporary);
  // With kRunShared set, none of these three flushes is made here. A database may also have no
  // tex_file, hence the null test.
  if ((app.run_flags & shell::kRunShared) == 0) {
    engine::FlushTermIndex(app, db.term_index);
    engine::FlushOccurrenceFile(app, db.occurrences);
    if (db.tex_file != nullptr) db.tex_file->Commit();
  }
  // Whole seconds, rounded down: a difference of 2999 is logged as 2. The flushes above are
  // counted in, the report is not.
  uint32_t seconds = (app.platform.clock->TickCount() - start) / 1000;
  shell::LogEvent(app, shell::kLogMetrics, shell::kLineSeconds,
                  {static_cast<unsigned long>(seconds)});
  ReportImport(app, session, !temporary.empty());

  outcome.end = session.end() == ImportEnd::kRunning ? ImportEnd::kRunning
                                                     : session.end();
  outcome.imported = session.imported();
  outcome.discarded = session.discarded();
  outcome.emptied_values = session.emptied_values();
  return outcome;
}

}  // namespace lexora::transfer
