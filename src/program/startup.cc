#include "program/startup.h"

#include <string>

#include "automation/button_bars.h"
#include "automation/dde_client.h"
#include "automation/dde_server.h"
#include "commands/command_file.h"
#include "engine/key_set.h"
#include "engine/shared_locks.h"
#include "engine/stopwords.h"
#include "evaluator/calculated_fields.h"
#include "layout/apply_layout.h"
#include "layout/field_pictures.h"
#include "layout/image_viewer.h"
#include "layout/layout_printout.h"
#include "print/format_editor.h"
#include "print/line_printout.h"
#include "program/command_line.h"
#include "program/database_windows.h"
#include "program/register_commands.h"
#include "records/database_menu_state.h"
#include "records/global_definitions.h"
#include "records/kin_rename.h"
#include "records/leave_record.h"
#include "records/legacy_definitions.h"
#include "records/local_definitions.h"
#include "records/record_body.h"
#include "records/record_reading.h"
#include "records/record_view_show.h"
#include "search/hit_list_auto.h"
#include "search/hit_list_search.h"
#include "shell/app_state.h"
#include "shell/country_file.h"
#include "shell/fold_table.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/run_flags.h"
#include "shell/settings_file.h"
#include "shell/text.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/word_lists.h"
#include "transfer/export_format_editor.h"
#include "transfer/text_source.h"

namespace lexora::program {
namespace {

constexpr size_t kWorkBufferSize = 16416;
constexpr const char* kDefinitionsFile = "qlex.def";
constexpr const char* kLegacySettingsFile = "qlex.ini";
constexpr const char* kStartupCommandFile = "qlex.cmd";

void BuildWordCharacters(shell::AppState& app) {
  for (int c = 0; c < 256; ++c) {
    app.word_chars[c] = shell::IsNameChar(static_cast<char>(c));
  }
}

// The global definitions: their file, or the binary settings file of an
// earlier release converted into one.
void LoadDefinitions(shell::AppState& app) {
  app.definitions_file = shell::FindStartFile(app, kDefinitionsFile);
  if (app.platform.files->Exists(app.definitions_file)) {
    records::LoadGlobalDefinitions(app);
    return;
  }
  // Definitions saved at the end go where the program may write, never
  // into its own directory.
  app.definitions_file = shell::WritableStartFile(app, app.definitions_file);
  std::string legacy = shell::FindStartFile(app, kLegacySettingsFile);
  // The text settings file has the same name; it is never a legacy file.
  if (legacy == shell::SettingsFilePath(app)) return;
  if (!app.platform.files->Exists(legacy)) return;
  if (!records::ConvertLegacySettings(app, legacy)) return;
  // The converted definitions are the global ones from now on.
  std::string converted =
      shell::JoinPath(shell::DirectoryPart(legacy), kDefinitionsFile);
  if (app.platform.files->Exists(converted)) {
    app.definitions_file = converted;
    records::LoadGlobalDefinitions(app);
  }
}

// Commands that the run flags refuse lose their menu items.
void DeleteRefusedMenuItems(shell::AppState& app) {
  for (const commands::CommandRow& row : app.interpreter.table.rows()) {
    if ((row.flags & app.run_flags) != 0 && row.menu != commands::kNoMenu) {
      app.menu.deleted_items.insert(row.menu);
    }
  }
}

}  // namespace

bool StartUp(shell::AppState& app, std::string_view command_line,
             const std::function<bool()>& make_frame) {
  app.phase = shell::Phase::kStarting;
  RegisterAllCommands(app.interpreter.table);
  transfer::InstallTextSource(app);
  records::InstallRecordDecoder(app);
  records::InstallRecordReading(app);
  evaluator::InstallCalculatedFields(app);
  print::InstallLinePrintout(app);
  records::InstallLeaveRecord(app);
  records::InstallKinship(app);
  search::InstallHitListHooks(app);
  app.load_hit_list = search::LoadAutomaticHitList;
  records::InstallLocalDefinitionsMaker(app);
  records::InstallRecordView(app);
  layout::InstallImageViewer(app);
  layout::InstallFieldPictures(app);
  layout::InstallLayouts(app);
  layout::InstallLayoutPrintout(app);
  records::InstallDatabaseMenuState(app);
  InstallDatabaseWindows(app);
  automation::InstallButtonBars(app);

  // The switch group; the rest of the line is read once the list separator
  // is known.
  app.run_flags = ParseCommandLine(command_line, ',').run_flags;

  app.settings_directory = shell::SettingsDirectory(app.environment);
  // Without any of the variables that place it, settings stay beside the
  // work of this run.
  if (app.settings_directory.empty()) {
    app.settings_directory = app.platform.files->CurrentDirectory();
  }
  shell::EnsureDirectory(app.settings_directory);
  app.log.file_path = shell::LogFilePath(app);
  if (app.run_flags & (shell::kRunLogFile | shell::kRunLogWindow))
    shell::OpenLog(app);

  shell::ReadCountrySettings(app);
  BuildWordCharacters(app);

  CommandLine line =
      ParseCommandLine(command_line, app.country.list_separator());
  shell::ResolveHomeAndHelp(app, line.home_directory.value_or(""));
  app.work_buffer.reserve(kWorkBufferSize);

  shell::ReadSettings(app);
  LoadDefinitions(app);
  // The frame's status bar is made showing the program's title and
  // version; they stay until something changes what it shows.
  app.frame.status_bar.Initialise(app.program_title);
  if (make_frame && !make_frame()) return false;
  automation::CreateButtonBar(app, nullptr);

  if (!shell::SelectFoldTable(app)) return false;
  DeleteRefusedMenuItems(app);

  if (app.settings.max_line > 16384) {
    app.work_buffer.reserve(size_t{app.settings.max_line} + 32);
  }
  shell::LoadStartupWordLists(app);
  // A missing stopword list means no stopwords, without a word to the user.
  app.global_stopwords = engine::LoadStopwordList(
      app, app.word_lists.stopword_path, engine::KeySet::kStopwordBuckets);

  // Shared mode rests on byte-range locks between programs; the test shows
  // its own message when they do not work here.
  if ((app.run_flags & shell::kRunShared) && !engine::TestLocking(app))
    return false;

  automation::InstallDdeClient(app);
  if (app.dde.serve != automation::Serving::kNo &&
      !automation::StartDdeServer(app) &&
      app.dde.serve == automation::Serving::kRequired) {
    return false;
  }

  app.phase = shell::Phase::kRunning;

  std::string command_file = shell::FindStartFile(app, kStartupCommandFile);
  if (app.platform.files->Exists(command_file)) {
    commands::RunCommandFile(app, command_file);
  }

  TakeCommandLineDatabase(app, line, app.platform.files->CurrentDirectory());
  return true;
}

void TakeCommandLineDatabase(shell::AppState& app, const CommandLine& line,
                             std::string_view current_directory) {
  app.startup_database.clear();
  app.startup_search.clear();
  if (line.database.empty()) return;
  // Its extension becomes "tex" and the name is taken against the current
  // directory. Opening it, and running the search text on it, belongs to
  // the database windows.
  app.startup_database = shell::MakeAbsolute(
      shell::ChangeExtension(line.database, "tex"), current_directory);
  app.startup_search = line.search;
}

void TakeOverCommandLine(shell::AppState& app, std::string_view command_line,
                         std::string_view current_directory) {
  TakeCommandLineDatabase(
      app, ParseCommandLine(command_line, app.country.list_separator()),
      current_directory);
  OpenCommandLineDatabase(app);
}

void OpenCommandLineDatabase(shell::AppState& app) {
  shell::DatabaseWindow* window = OpenStartupDatabase(app);
  if (window == nullptr) return;
  std::string_view search = shell::TrimWhiteSpace(app.startup_search);
  if (search.empty()) return;
  search::SearchHitList(app, window->database(), search::CombineOp::kFind,
                        search, search::RunStoredSearch);
}

void SaveOnExit(shell::AppState& app) {
  auto save_if_changed = [&app](std::optional<shell::WordList>& list,
                                unsigned question) {
    if (!list.has_value() || list->read_only) return;
    if (shell::WordListChecksum(list->block) == list->checksum) return;
    if (ShowMessage(app, shell::kFrameWindow, shell::kYesNo, question) !=
        shell::kBtnYes)
      return;
    if (shell::WriteWordList(app, *list))
      list->checksum = shell::WordListChecksum(list->block);
  };
  save_if_changed(app.word_lists.synonyms, shell::kMsgSynonymsChanged);
  save_if_changed(app.word_lists.glossary, shell::kMsgGlossaryChanged);
  // A history file that could not be loaded is not written over.
  if (app.word_lists.searches.has_value() &&
      !app.word_lists.searches->read_only &&
      (app.settings.search_flags & 0x20)) {
    shell::WriteWordList(app, *app.word_lists.searches);
  }
  records::SaveGlobalDefinitionsOnExit(app);
  shell::WriteSettings(app);
}

void ShutDown(shell::AppState& app) {
  app.phase = shell::Phase::kClosing;
  // The format editors are windows of their own; their changes are
  // offered for saving before anything closes.
  transfer::CloseExportFormatEditorAtExit(app);
  print::ClosePrintFormatEditor(app);
  layout::CloseImageViewer(app);
  // Every database window closes itself and its files first.
  CloseAllDatabaseWindows(app);
  automation::SaveButtonBar(app, app.frame_button_bar);
  SaveOnExit(app);
  automation::StopDdeServer(app);
}

}  // namespace lexora::program
