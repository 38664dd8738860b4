#ifndef LEXORA_AUTOMATION_BUTTON_BARS_H_
#define LEXORA_AUTOMATION_BUTTON_BARS_H_

#include <string>

#include "automation/button_bar.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::automation {

// The frame's bar file, looked for as every start-up file is.
inline constexpr const char* kFrameBarFile = "qlex.bar";

// Creates the bar of a database window (db) or of the frame (none) and
// reads its bar file: the database's path with the extension "bar", or
// qlex.bar. A missing or unreadable file gives an empty bar (extended
// message 90). Mouse lines set RightMouse and MiddleMouse only while those
// are empty.
void CreateButtonBar(shell::AppState& app, engine::DatabaseState* db);

// Writes the bar's file when the bar was changed, and then it counts as
// unchanged. A file that cannot be written is passed over without a word,
// and the bar stays changed so that a later save may write it.
void SaveButtonBar(shell::AppState& app, ButtonBar& bar);
// The frame's bar and every database window's, as Comfort saves them.
void SaveAllButtonBars(shell::AppState& app);

// For a new database: its bar file holding one empty line, unless it
// exists. Never fails the creation: a bar file is not needed.
bool CreateEmptyBarFile(shell::AppState& app, engine::DatabaseState& db);
// Gives the engine CreateEmptyBarFile (AppState::create_local_button_bar).
void InstallButtonBars(shell::AppState& app);

// The bar that changing a button acts on: the active database window's,
// unless none is active or it is minimised; then the frame's.
ButtonBar& ActiveButtonBar(shell::AppState& app);

// What the status bar shows while a bar button is held down: its
// description, or its command text when it has none.
const std::string& PressedButtonText(const BarButton& button);

// A bar button is held down: the status bar shows what it does.
void HoldBarButton(shell::AppState& app, const ButtonBar& bar, int slot);
// It is let go: released over it, its command text is posted to run once
// the click has been handled; either way the status bar is itself again.
void ReleaseBarButton(shell::AppState& app, const ButtonBar& bar, int slot,
                      bool over_button);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_BUTTON_BARS_H_
