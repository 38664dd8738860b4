/*
 * Handles the commands that open and close the image viewer and set its zoom levels. ViewImage
 * works out a field and occurrence from its argument or the current field and hands them to
 * ShowImageViewer, which does the rest. The zoom levels live in the application state, not in the
 * viewer, so they can be set while it is closed.
 */
#include "layout/image_viewer_commands.h"

#include <algorithm>
#include <array>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "layout/image_viewer.h"
#include "records/current_record.h"
#include "records/field_id.h"
#include "records/shown_record.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/windows/frame_model.h"

namespace lexora::layout {

namespace {

void ViewImageCommand(shell::AppState& app) {
  engine::DatabaseState* db = shell::ActiveDatabase(app);
  if (db == nullptr || !records::HasCurrentRecord(*db)) return;
  const records::CurrentRecord& record = db->current_record;
  std::optional<std::string> name = commands::FirstArgument(app);
  // A field given by name means its first occurrence, hence the 1; without a name the current
  // field is shown, at whichever occurrence it is.
  if (name && !name->empty()) {
    ShowImageViewer(app, *db, records::FieldId(*name), 1);
    return;
  }
  int index = record.current_field;
  // The negative test must come first, since a negative index cast to size_t would become huge.
  if (index < 0 || static_cast<size_t>(index) >= record.fields.size()) return;
  ShowImageViewer(app, *db, record.fields[index].id(),
                  records::FieldOccurrence(record, index));
}

void HideImageCommand(shell::AppState& app) { CloseImageViewer(app); }

void SetImageZoomCommand(shell::AppState& app) {
  // Filled locally and stored only once complete, so 50, 100, 0 changes nothing, while 2000 as one
  // of five good sizes is stored as 1600.
  std::array<int, 5> levels;
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    const std::optional<std::string>& argument = commands::Argument(app, i + 1);
    bool digits = false;
    int32_t percent = argument ? shell::ParseSigned(*argument, &digits) : 0;
    // A level that is missing or no size at all leaves the five as they
    // were.
    if (!digits || percent <= 0) return;
    levels[i] = std::min<int32_t>(percent, kMaxZoomPercent);
  }
  app.image_zoom_levels = levels;
  if (ImageViewerModel* viewer = OpenImageViewer(app)) {
    viewer->ZoomLevelsChanged();
  }
}

constexpr commands::CommandRow kRows[] = {
    {"HideImage", commands::kNoMenu, commands::kCommandHidden,
     HideImageCommand},
    {"SetImageZoom", commands::kNoMenu, commands::kCommandHidden,
     SetImageZoomCommand},
    {"ViewImage", commands::kNoMenu, commands::kCommandHidden,
     ViewImageCommand},
};

}  // namespace

void RegisterImageViewerCommands(commands::CommandTable& table) {
  table.Add(kRows);
}

}  // namespace lexora::layout
