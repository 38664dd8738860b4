/*
 * Converts between the settings of an export run and the three numbers kept in the application
 * settings, where the record choice is stored as 1 to 4 instead of a button id.
 */
#include "transfer/export_settings.h"

#include "shell/app_state.h"

namespace lexora::transfer {

int ExportWhatFromNumber(long number) {
  if (number < 1 || number > 4) return 0;
  return kExportCurrent + static_cast<int>(number) - 1;
}

ExportSettings LastExportSettings(const shell::AppState& app) {
  ExportSettings settings = app.export_settings;
  int what = ExportWhatFromNumber(app.settings.export_what);
  // A stored number outside 1 to 4, such as 0, converts to 0 and so falls back to the hit list.
  settings.what = what != 0 ? what : kExportHitList;
  settings.method = app.settings.export_method < kExportMethodCount
                        ? static_cast<ExportMethod>(app.settings.export_method)
                        : ExportMethod::kFormatted;
  settings.flags = app.settings.export_flags;
  if (settings.copies < 1) settings.copies = 1;
  return settings;
}

void RememberExportSettings(shell::AppState& app,
                            const ExportSettings& settings) {
  app.export_settings = settings;
  // The inverse of ExportWhatFromNumber: kExportHitList, 1002, is stored as 2.
  app.settings.export_what =
      static_cast<uint16_t>(settings.what - kExportCurrent + 1);
  app.settings.export_method = static_cast<uint16_t>(settings.method);
  app.settings.export_flags = settings.flags;
}

}  // namespace lexora::transfer
