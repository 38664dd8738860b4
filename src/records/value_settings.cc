/*
 * Gathers from the application state what values are parsed and formatted by; the result refers
 * into `app`, which must outlive it, and without a clock the year is 2000.
 */
#include "records/value_settings.h"

#include "shell/app_state.h"

namespace lexora::records {

ValueSettings ValueSettingsOf(const shell::AppState& app) {
  int year = 2000;
  if (app.platform.clock != nullptr) year = app.platform.clock->Now().year;
  return ValueSettings{app.country,
                       app.word_chars,
                       app.fold_table,
                       app.settings.view_flags,
                       app.settings.record_char,
                       year};
}

}  // namespace lexora::records
