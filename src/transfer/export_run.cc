/*
 * Writes the current record or a walk over the hit list to an ExportOutput, in the text form the
 * chosen method calls for. RunExport first brings the settings into range, loads a format if one
 * is needed, settles overwrite or append and opens the output; only then do records flow. In the
 * walk each record is loaded into db.current_record, turned into text by RecordText and written by
 * WriteRecord; a lone current record is written without being loaded again. A stop or failure ends
 * the loops, yet the progress display and the output are still closed.
 */
#include "transfer/export_run.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/database_state.h"
#include "engine/dos_charset.h"
#include "engine/mac_charset.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "platform/output_file.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/progress.h"
#include "transfer/bibtex_writer.h"
#include "transfer/export_field_list.h"
#include "transfer/export_format.h"
#include "transfer/export_layout.h"
#include "transfer/export_output.h"
#include "transfer/export_separated.h"
#include "transfer/export_template.h"
#include "transfer/ris_writer.h"
#include "transfer/saved_place.h"

namespace lexora::transfer {

namespace {

enum class Outcome { kWritten, kStopped, kFailed };

class ExportRun {
 public:
  ExportRun(shell::AppState& app, engine::DatabaseState& db,
            const ExportSettings& settings, ExportOutput& output)
      : app_(app), db_(db), settings_(settings), output_(output) {
    // UTF-8 output takes the Windows text as it is, so the conversions to
    // the old character sets give way to it.
    flags_ = settings.flags;
    if (utf8()) flags_ &= ~(kExportWindowsToDos | kExportWindowsToMac);
  }

  // Clipboard text and natural output with kNaturalScrambled stay out of the UTF-8 conversion
  // whatever the flag says.
  bool utf8() const {
    return (settings_.flags & kExportUtf8) != 0 && !settings_.output.empty() &&
           !(settings_.method == ExportMethod::kNatural &&
             (settings_.flags & kNaturalScrambled) != 0);
  }

  ExportFormat& format() { return format_; }

  // Writes the current record of db as it stands, `copies` times when the
  // copies are not collated.
  Outcome WriteRecord() {
    // Uncollated copies repeat here, collated ones in RunExport's passes. For records A and B with
    // 2 copies the output is A A B B or A B A B; count_ runs from 1 to 4 either way, so copies of
    // one record carry different numbers where the text uses the count.
    long repeat = settings_.collated() ? 1 : settings_.copies;
    for (long copy = 0; copy < repeat; ++copy) {
      ++count_;
      if (!shell::StepProgress(app_, shell::kTextExporting, {count_})) {
        return Outcome::kStopped;
      }
      std::string text;
      if (!RecordText(&text)) return Outcome::kFailed;
      if (!output_.Write(app_, text)) return Outcome::kFailed;
    }
    return Outcome::kWritten;
  }

 private:
  void Convert(std::string* text) const {
    // With both flags set the DOS conversion wins.
    if ((flags_ & kExportWindowsToDos) != 0) {
      engine::WindowsToDos(text);
    } else if ((flags_ & kExportWindowsToMac) != 0) {
      engine::WindowsToMacString(text);
    }
  }

  bool RecordText(std::string* text) {
    const records::CurrentRecord& record = db_.current_record;
    switch (settings_.method) {
      case ExportMethod::kFormatted: {
        const ExportSection* section = format_.Find(record.record_type);
        // A missing section fails the whole run, unlike a record that cannot be loaded, which
        // RunExport leaves out.
        if (section == nullptr) {
          shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                             shell::kMsgNoExportSection, {record.record_type});
          return false;
        }
        ExpandTemplate(app_, db_, section->text, count_,
                       TemplateRoom(db_, section->text), text);
        if ((flags_ & kExportSuppressBlankLines) != 0) {
          SuppressBlankLines(text);
        }
        Convert(text);
        if (format_.left_margin != 0 || format_.text_width != 0) {
          *text = ReformatWithMargins(*text, format_.left_margin,
                                      format_.text_width);
        }
        return true;
      }
      case ExportMethod::kComma:
      case ExportMethod::kTab:
        *text = SeparatedRecordLine(
            record, settings_.method == ExportMethod::kComma ? ',' : '\t');
        Convert(text);
        return true;
      // The natural writer gets flags_ itself, already rid of the two conversion bits under UTF-8,
      // so Convert is not called here.
      case ExportMethod::kNatural:
        *text = NaturalExportText(app_, record, flags_);
        return true;
      case ExportMethod::kFieldList:
        *text = FieldListRecordText(record);
        Convert(text);
        return true;
      case ExportMethod::kBibtex:
        *text = BibtexRecordText(record, count_);
        Convert(text);
        return true;
      case ExportMethod::kRis:
        *text = RisRecordText(record);
        Convert(text);
        return true;
    }
    return false;
  }

  shell::AppState& app_;
  engine::DatabaseState& db_;
  const ExportSettings& settings_;
  ExportOutput& output_;
  uint32_t flags_ = 0;
  ExportFormat format_;
  long count_ = 0;
};

// The hit list positions the run walks.
std::vector<uint32_t> Positions(const ExportSettings& settings,
                                const engine::HitListState& hit_list) {
  std::vector<uint32_t> positions;
  uint32_t first = 0;
  uint32_t last = static_cast<uint32_t>(hit_list.count());
  if (settings.what == kExportRange) {
    // from and to count from 1 and include both ends; positions count from 0 and stop before last,
    // so 3 to 5 gives 2, 3 and 4. An empty hit list leaves the range 1 to 1 after clamping, and
    // the count test in the loop then yields nothing.
    first = static_cast<uint32_t>(settings.from - 1);
    last = static_cast<uint32_t>(settings.to);
  }
  for (uint32_t p = first; p < last && p < hit_list.count(); ++p) {
    positions.push_back(p);
  }
  return positions;
}

}  // namespace

bool RunExport(shell::AppState& app, ExportSettings settings) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return false;

  long length = static_cast<long>(db->hit_list.count());
  // to is clamped first because from is clamped against it: with 10 hits, 12 to 15 becomes 10 to
  // 10, and 8 to 5 becomes 5 to 5.
  settings.to = std::max(1L, std::min(settings.to, length));
  settings.from = std::max(1L, std::min(settings.from, settings.to));
  settings.copies = std::max(1L, settings.copies);
  if (settings.method == ExportMethod::kNatural) settings.copies = 1;

  ExportOutput output;
  // run keeps references to settings and output, so it sees the full path set below, but its
  // flags_ is worked out here and later changes to settings.flags would not reach it.
  ExportRun run(app, *db, settings, output);
  if (settings.method == ExportMethod::kFormatted &&
      !LoadExportFormat(app, settings.format_file, &run.format())) {
    return false;
  }

  if (!settings.output.empty()) {
    settings.output = shell::UserFilePath(app, settings.output);
  }
  ExportOpen mode = ExportOpen::kReplace;
  // Standard output, a device or a FIFO has no contents to overwrite or
  // append to, so nothing is asked.
  if (!settings.output.empty() && app.platform.files != nullptr &&
      platform::OutputHasContents(*app.platform.files, settings.output)) {
    uint16_t answer = shell::ShowMessage(
        app, shell::kFrameWindow, shell::kOverwriteAppendCancel,
        shell::kMsgOverwriteOrAppend, {settings.output});
    if (answer == shell::kBtnAppend) {
      mode = ExportOpen::kAppend;
    } else if (answer != shell::kBtnOverwrite) {
      return false;
    }
  }
  if (!output.Open(app, settings.output, mode, run.utf8())) return false;

  // Nothing is written yet: the output is dropped and a replaced file
  // keeps what it held.
  if (app.leave_record != nullptr && !app.leave_record(app, *db)) {
    return false;
  }

  shell::BeginProgress(app, db->window);
  Outcome outcome = Outcome::kWritten;
  if (settings.what == kExportCurrent) {
    outcome = run.WriteRecord();
    // The first call is already done, so pass starts at 1: 3 collated copies take two more calls,
    // 3 uncollated ones none, as WriteRecord wrote them all.
    long passes = settings.collated() ? settings.copies : 1;
    for (long pass = 1; pass < passes && outcome == Outcome::kWritten; ++pass) {
      outcome = run.WriteRecord();
    }
  } else {
    SavedPlace saved(*db, settings.what == kExportAll);
    std::vector<uint32_t> positions = Positions(settings, db->hit_list);
    long passes = settings.collated() ? settings.copies : 1;
    for (long pass = 0; pass < passes && outcome == Outcome::kWritten; ++pass) {
      for (uint32_t position : positions) {
        db->hit_list.position = position;
        // A record that cannot be read has been reported by the loader
        // and is left out rather than written empty.
        if (!engine::LoadRecord(app, *db, db->hit_list.list[position])) {
          continue;
        }
        outcome = run.WriteRecord();
        if (outcome != Outcome::kWritten) break;
      }
    }
  }
  shell::EndProgress(app);
  // Close gets its own statement so that it also runs after a stop or failure; inside the && below
  // it would be skipped.
  bool closed = output.Close(app);
  return outcome == Outcome::kWritten && closed;
}

}  // namespace lexora::transfer
