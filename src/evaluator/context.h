#ifndef LEXORA_EVALUATOR_CONTEXT_H_
#define LEXORA_EVALUATOR_CONTEXT_H_

#include "records/value_settings.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::evaluator {

// What one evaluation reads besides its text.
struct Context {
  Context(shell::AppState& app, engine::DatabaseState* db);

  shell::AppState& app;
  // The database whose current record is shown; none gives a record
  // without fields.
  engine::DatabaseState* db;
  // How values are read and written: the country's conventions, with
  // numbers written plainly (neither justified nor sortable), since a
  // result is read again by the next operator.
  records::ValueSettings values;
};

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_CONTEXT_H_
