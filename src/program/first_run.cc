/*
 * Prepares a sample database for a user who has none, or opens the one prepared earlier. It goes
 * ahead only when no database was named, no window is open and the recent files are blank. The
 * definitions are written before the database is created, and the records are imported into its
 * window afterwards.
 */
#include "program/first_run.h"

#include <string>

#include "engine/database_lifecycle.h"
#include "platform/files.h"
#include "program/database_windows.h"
#include "program/file_commands.h"
#include "records/local_definitions.h"
#include "records/record_view_show.h"
#include "shell/app_state.h"
#include "shell/paths.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "transfer/import_run.h"
#include "transfer/import_settings.h"

namespace lexora::program {
namespace {

constexpr const char* kSampleName = "sample.tex";
constexpr const char* kSampleRecords = "sample_bibliography.txt";
constexpr const char* kSampleDefinitions = "bibliography.def";

// A shipped file, or empty when the program has none.
std::string ShippedFile(shell::AppState& app, const char* name) {
  // The first directory that holds the name wins, so the order of the resource directories
  // decides. A directory of that name is passed over.
  for (const std::string& directory : shell::ResourceDirectories(app)) {
    std::string path = shell::JoinPath(directory, name);
    platform::FileInfo info = app.platform.files->Stat(path);
    if (info.exists && !info.is_directory) return path;
  }
  return std::string();
}

}  // namespace

bool OpenFirstRunSample(shell::AppState& app) {
  if (!app.startup_database.empty() || app.frame.window_count() > 0) {
    return false;
  }
  // Unused slots are blank, so every slot is looked at; one filled slot is enough to stop.
  for (const std::string& recent : app.settings.mru_files) {
    if (!recent.empty()) return false;
  }
  const std::string directory = shell::DataDirectory(app.environment);
  if (directory.empty()) return false;
  const std::string sample = shell::JoinPath(directory, kSampleName);
  // An existing sample is opened without another import, which keeps the user's changes and does
  // not add the records twice.
  if (engine::DatabaseExists(app, sample)) {
    return OpenDatabaseFile(app, sample, false);
  }

  const std::string records = ShippedFile(app, kSampleRecords);
  const std::string definitions = ShippedFile(app, kSampleDefinitions);
  // Both files are required before anything is written, so an incomplete installation leaves no
  // new directory or half-made sample behind.
  if (records.empty() || definitions.empty()) return false;
  if (!shell::EnsureDirectory(directory)) return false;
  // The sample's own definitions go beside it before it opens, so that it
  // opens with them.
  std::string text;
  if (!platform::ReadWholeFile(*app.platform.files, definitions, &text) ||
      !platform::WriteWholeFile(*app.platform.files,
                                records::LocalDefinitionsPath(sample), text)) {
    return false;
  }
  // The sample was found not to exist above, so this call creates it.
  shell::DatabaseWindow* window = OpenDatabaseWindow(app, sample, false);
  if (window == nullptr) return false;
  transfer::ImportSettings settings;
  settings.method = transfer::ImportMethod::kNatural;
  settings.source = records;
  transfer::RunImport(app, window->database(), settings);
  // The first of its records, as a search would show it.
  records::ShowRecord(app, window->database());
  return true;
}

}  // namespace lexora::program
