#include "print/print_job.h"

#include <algorithm>
#include <optional>

#include "engine/database_state.h"
#include "engine/record_file.h"
#include "print/format_file.h"
#include "print/format_printer.h"
#include "print/plain_printer.h"
#include "print/print_document.h"
#include "print/print_messages.h"
#include "records/shown_record.h"
#include "shell/app_state.h"
#include "shell/paths.h"
#include "shell/progress.h"
#include "transfer/saved_place.h"

namespace lexora::print {

namespace {

// One job on an open surface: each record by the format when there is one,
// else by its screen layout when that has one for its type, else by the
// plain printout.
class PrintJob {
 public:
  PrintJob(shell::AppState& app, platform::PageSurface& surface,
           const PrintFormat* format)
      : app_(app), surface_(surface) {
    if (format != nullptr) formatted_.emplace(app, *format, surface);
  }

  bool Begin() { return !formatted_ || formatted_->Begin(); }
  bool End() { return !formatted_ || formatted_->End(); }

  // False when the device failed; a record without a section has shown
  // its message and the job goes on.
  bool PrintRecord(engine::DatabaseState& db, bool last) {
    if (formatted_) {
      return formatted_->PrintRecord(db, last) !=
             FormatPrinter::Outcome::kFailed;
    }
    if (app_.print_by_layout != nullptr) {
      switch (app_.print_by_layout(app_, db, surface_)) {
        case LayoutPrintout::kPrinted:
          return true;
        case LayoutPrintout::kFailed:
          return false;
        case LayoutPrintout::kNoLayout:
          break;
      }
    }
    return PrintPlainRecord(db, surface_);
  }

 private:
  shell::AppState& app_;
  platform::PageSurface& surface_;
  std::optional<FormatPrinter> formatted_;
};

// Prints the positions of db's hit list from `first` to `last` (from 0)
// under the progress dialog. False when the device failed.
bool PrintPositions(shell::AppState& app, engine::DatabaseState& db,
                    PrintJob& job, size_t first, size_t last) {
  bool ok = true;
  shell::BeginProgress(app, db.window);
  for (size_t position = first; position <= last; ++position) {
    if (!shell::StepProgress(app, kTextPrinting,
                             {static_cast<long>(position + 1)})) {
      break;
    }
    db.hit_list.position = static_cast<uint32_t>(position);
    // A record that cannot be read has been reported by the loader.
    if (!engine::LoadRecord(app, db, db.hit_list.list[position])) continue;
    if (!job.PrintRecord(db, position == last)) {
      ok = false;
      break;
    }
  }
  shell::EndProgress(app);
  return ok;
}

}  // namespace

bool RunPrint(shell::AppState& app, PrintRequest request) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return false;
  if (app.leave_record != nullptr && !app.leave_record(app, *db)) return false;

  std::optional<platform::Printer> printer = PrinterForJob(app);
  if (!printer) return false;
  // A search or an export leaves no record loaded until one is shown: the
  // current record is the hit list's, shown now rather than printed empty.
  if (request.what == kPrintCurrent && db->current_record.fields.empty()) {
    records::ShowCurrentRecord(app, *db);
  }

  long length = static_cast<long>(db->hit_list.count());
  request.to = std::max(1L, std::min(request.to, length));
  request.from = std::max(1L, std::min(request.from, request.to));

  PrintFormat format;
  bool formatted = !request.format_file.empty();
  if (formatted &&
      !LoadPrintFormat(app, shell::UserFilePath(app, request.format_file),
                       &format)) {
    return false;
  }

  bool ok = RunDocument(app, *printer, [&](platform::PageSurface& surface) {
    PrintJob job(app, surface, formatted ? &format : nullptr);
    if (!job.Begin()) return false;
    if (request.what == kPrintCurrent) {
      if (!job.PrintRecord(*db, /*last=*/true)) return false;
    } else {
      transfer::SavedPlace saved(*db, request.what == kPrintAll);
      size_t first = 0;
      size_t last = db->hit_list.count();
      if (request.what == kPrintRange) {
        first = static_cast<size_t>(request.from - 1);
        last = std::min(last, static_cast<size_t>(request.to));
      }
      if (first < last && !PrintPositions(app, *db, job, first, last - 1)) {
        return false;
      }
    }
    return job.End();
  });
  if (app.show_record != nullptr) app.show_record(app, *db);
  return ok;
}

}  // namespace lexora::print
