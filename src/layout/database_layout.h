#ifndef LEXORA_LAYOUT_DATABASE_LAYOUT_H_
#define LEXORA_LAYOUT_DATABASE_LAYOUT_H_

#include <string>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// The layout file that belongs to a database: its name with extension
// "lay".
std::string DatabaseLayoutPath(const std::string& database_path);

// For a database that opens: reads the layout file beside it, when there is
// one. A file that is no layout says so and leaves the database without
// one.
void OpenDatabaseLayout(shell::AppState& app, engine::DatabaseState& db);

// Offers to save a changed layout whose file may be written (message 417,
// Yes and No). False when Yes was answered and writing failed: the layout
// is then kept.
bool OfferToSaveLayout(shell::AppState& app, engine::DatabaseState& db);

// Offers to save it, then lets it go; the record view returns to stacked
// fields. False, with the layout kept, when saving was asked for and
// failed.
bool CloseLayout(shell::AppState& app, engine::DatabaseState& db);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_DATABASE_LAYOUT_H_
