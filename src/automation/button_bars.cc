/*
 * Creates, saves and operates the button bars of the frame and the database windows.
 * CreateButtonBar fills a bar from its file and remembers the path to save to; SaveButtonBar
 * writes back only a bar marked as modified, so code that changes slots has to set that mark.
 * Holding a button down shows its text in the status bar, and releasing it posts its command and
 * restores the status bar, so a hold needs a release after it.
 */
#include "automation/button_bars.h"

#include <memory>
#include <optional>
#include <vector>

#include "automation/bar_file.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/status_bar.h"
#include "transfer/text_source.h"

namespace lexora::automation {
namespace {

bool IsMouseLine(const std::string& line) {
  return !line.empty() && (line[0] == '!' || line[0] == '=');
}

// The lines up to the 26th slot line; none when the file cannot be read.
std::optional<std::vector<std::string>> ReadBarLines(shell::AppState& app,
                                                     const std::string& path) {
  if (!app.platform.files->Exists(path)) return std::nullopt;
  std::unique_ptr<transfer::TextSource> source =
      transfer::TextSource::Open(app, path);
  if (source == nullptr) return std::nullopt;
  std::vector<std::string> lines;
  int slot_lines = 0;
  std::string line;
  // The count is tested before the read, so nothing after the 26th slot line is taken. Mouse lines
  // are kept but not counted, by the same test ParseBarFile uses, so both stop at the same line.
  while (slot_lines < kBarSlots && source->ReadLine(&line)) {
    if (!IsMouseLine(line)) ++slot_lines;
    lines.push_back(line);
  }
  return lines;
}

void TakeMouseCommand(const std::optional<std::string>& from_file,
                      std::optional<std::string>& setting) {
  // A setting that already holds a command stays. As bars are created one after another, the first
  // file with a command for a mouse button therefore decides it, until the setting is empty again.
  if (from_file && (!setting || setting->empty())) setting = *from_file;
}

}  // namespace

void CreateButtonBar(shell::AppState& app, engine::DatabaseState* db) {
  ButtonBar& bar = db != nullptr ? db->button_bar : app.frame_button_bar;
  // Start from nothing, so that a bar created a second time keeps no old buttons and no modified
  // mark.
  bar = ButtonBar{};
  std::string read_from = db != nullptr
                              ? shell::ChangeExtension(db->path, "bar")
                              : shell::FindStartFile(app, kFrameBarFile);
  // The frame's file may have come with the program, whose directory is
  // never written: a changed bar goes where the program's files may go.
  bar.path =
      db != nullptr ? read_from : shell::WritableStartFile(app, read_from);
  std::optional<std::vector<std::string>> lines = ReadBarLines(app, read_from);
  if (!lines) {
    shell::LogExtended(app, shell::kExtNoBarFile);
    return;
  }
  BarFileContents contents = ParseBarFile(*lines);
  bar.slots = std::move(contents.slots);
  TakeMouseCommand(contents.right_mouse, app.settings.right_mouse);
  TakeMouseCommand(contents.middle_mouse, app.settings.middle_mouse);
}

void SaveButtonBar(shell::AppState& app, ButtonBar& bar) {
  // An empty path means the bar was never created, so there is no file to write to.
  if (!bar.modified || bar.path.empty()) return;
  if (platform::WriteWholeFile(*app.platform.files, bar.path,
                               FormatBarFile(bar.slots), nullptr)) {
    bar.modified = false;
  }
}

void SaveAllButtonBars(shell::AppState& app) {
  SaveButtonBar(app, app.frame_button_bar);
  for (const auto& window : app.frame.windows()) {
    SaveButtonBar(app, window->database().button_bar);
  }
}

bool CreateEmptyBarFile(shell::AppState& app, engine::DatabaseState& db) {
  std::string path = shell::ChangeExtension(db.path, "bar");
  // An existing bar file is left alone, so its buttons are not lost. The line written otherwise
  // reads back as an empty first slot.
  if (!app.platform.files->Exists(path)) {
    platform::WriteWholeFile(*app.platform.files, path, "\r\n", nullptr);
  }
  return true;
}

void InstallButtonBars(shell::AppState& app) {
  // The engine calls through this hook, so it has to be set before a database is created for that
  // database to get its bar file.
  app.create_local_button_bar = CreateEmptyBarFile;
}

ButtonBar& ActiveButtonBar(shell::AppState& app) {
  shell::DatabaseWindow* window = shell::ActiveWindow(app);
  if (window != nullptr && window->show_state != shell::ShowState::kMinimized) {
    return window->database().button_bar;
  }
  return app.frame_button_bar;
}

const std::string& PressedButtonText(const BarButton& button) {
  return button.description.empty() ? button.command : button.description;
}

void HoldBarButton(shell::AppState& app, const ButtonBar& bar, int slot) {
  // The range is tested first because it guards the array index. An empty slot leaves the status
  // bar as it is.
  if (slot < 0 || slot >= kBarSlots || !bar.slots[slot]) return;
  app.frame.status_bar.SetLeftText(PressedButtonText(*bar.slots[slot]));
}

void ReleaseBarButton(shell::AppState& app, const ButtonBar& bar, int slot,
                      bool over_button) {
  if (slot >= 0 && slot < kBarSlots && bar.slots[slot] && over_button) {
    // Posted rather than run here, so the command cannot change the bar or close its window in the
    // middle of this call.
    commands::PostCommandText(app, shell::kNoWindow, bar.slots[slot]->command);
  }
  // Reached for an empty slot and for a release away from the button too; otherwise the text
  // HoldBarButton set would stay.
  shell::RefreshStatus(app);
}

}  // namespace lexora::automation
