/*
 * Forwards an advise item to the handler installed in AppState, if there is one.
 */
#include "shell/advise.h"

#include "shell/app_state.h"

namespace lexora::shell {

void Advise(AppState& app, const engine::DatabaseState* db, AdviseItem item,
            std::string_view value) {
  if (app.advise != nullptr) app.advise(app, db, item, value);
}

}  // namespace lexora::shell
