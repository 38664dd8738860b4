/*
 * Copies the app's value settings for one evaluation, keeping only the kShowFraction view flag.
 */
#include "evaluator/context.h"

namespace lexora::evaluator {

Context::Context(shell::AppState& app, engine::DatabaseState* db)
    : app(app), db(db), values(records::ValueSettingsOf(app)) {
  values.view_flags &= records::kShowFraction;
}

}  // namespace lexora::evaluator
