#ifndef LEXORA_SHELL_APP_STATE_H_
#define LEXORA_SHELL_APP_STATE_H_

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "automation/button_bar.h"
#include "automation/dde_state.h"
#include "commands/interpreter_state.h"
#include "editor/find_text.h"
#include "engine/key_set.h"
#include "engine/record_buffer.h"
#include "engine/term_code.h"
#include "platform/environment.h"
#include "platform/platform.h"
#include "print/print_state.h"
#include "records/definitions.h"
#include "search/search_memory.h"
#include "shell/advise.h"
#include "shell/country.h"
#include "shell/log.h"
#include "shell/messages.h"
#include "shell/progress.h"
#include "shell/settings.h"
#include "shell/text_lines.h"
#include "shell/windows/frame_model.h"
#include "shell/word_lists.h"
#include "transfer/export_settings.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::records {
struct FieldReference;
}

namespace lexora::shell {

enum class Phase { kStarting, kRunning, kClosing };

// The main menu as far as commands change it: the items deleted from it.
struct MenuModel {
  std::set<int> deleted_items;
  bool attached = true;  // false while ViewFlags hides the menu bar
};

// The state of the whole process: everything the program keeps from start to
// end, one instance, handed to whatever acts on it. Each subsystem keeps its
// process-wide state here.
struct AppState {
  platform::Platform platform;
  platform::Environment environment;

  Phase phase = Phase::kStarting;
  uint16_t run_flags = 0;
  Settings settings;
  CountrySettings country;

  // The settings directory: holds qlex.ini, win.ini, system.ini and the log.
  std::string settings_directory;
  // Ends in '/'. Start-up files not in the current directory are found here.
  std::string home_directory;
  std::string help_file;
  std::string definitions_file;
  // The global field and record types.
  records::Definitions global_definitions = records::DefaultDefinitions();
  std::string program_title = "Quendle Lexora";

  // Scratch text of MaxLine + 32 bytes: dialogs leave their answers here.
  std::string work_buffer;

  MessageState messages;
  LogState log;
  ProgressState progress;
  WordLists word_lists;

  // Which bytes are word characters: letters, digits and the underscore.
  std::array<bool, 256> word_chars{};
  // The Windows character set of this run (1252, 1250, ...): new databases
  // are marked with it, and it chooses the fold table.
  uint16_t ansi_code_page = 1252;
  // The character code of each folded byte, with the extra index
  // characters of the active database installed.
  engine::CodeTable term_codes = engine::BuildCodeTable();
  // The character fold table in use; empty path when it is the built-in one.
  std::array<uint8_t, 256> fold_table{};
  std::string fold_table_path;

  // The last Find or Replace of the record editor, for EditRepeatFind and
  // the dialogs' next showing.
  editor::FindRequest last_find;

  MenuModel menu;
  commands::InterpreterState interpreter;
  // The words Sort passes over at the start of a key (the Sort dialog's
  // First Word(s) list), and whether Dedupe last compared indexed words
  // rather than characters: both kept until the program ends.
  std::string sort_first_words = "a an the";
  bool dedupe_indexed_words = false;
  // The last export's choices; ExportWhat, ExportMethod and ExportFlags
  // are the settings' own.
  transfer::ExportSettings export_settings;
  // The printer chosen and the format file of the Print Records dialog.
  print::PrintState print;
  // What the Search form and the index panels remember between uses.
  search::SearchMemory search_memory;

  // Every record block is read and written through this one buffer, whatever
  // the database.
  engine::RecordBuffer record_buffer;

  // Opens a text file for reading line by line (shell::OpenTextLines); the
  // import code installs its reader at start-up.
  std::unique_ptr<TextLines> (*open_text_lines)(
      AppState& app, const std::string& path) = nullptr;

  // Turns the block that the record file has read into the current record.
  // The records subsystem installs it at start-up; the engine reads blocks
  // without knowing what a body holds, and without it a record stays the
  // block image in record_buffer.
  bool (*decode_record)(AppState& app, engine::DatabaseState& db) = nullptr;
  // The engine's other reaches into what a body holds, installed with
  // decode_record: db's current record built afresh into record_buffer (its
  // length; 0 after the message); its terms entered in the index under
  // record `number`; the text of the field `name` of the block at `offset`
  // (a deleted record's, for the undelete list), cut to `max_length`.
  uint32_t (*encode_record)(AppState& app,
                            const engine::DatabaseState& db) = nullptr;
  bool (*index_record)(AppState& app, engine::DatabaseState& db,
                       uint32_t number) = nullptr;
  std::optional<std::string> (*read_stored_field_at)(
      AppState& app, engine::DatabaseState& db, int64_t offset,
      std::string_view name, size_t max_length, bool convert) = nullptr;
  // What the floors below read of records that only the records subsystem
  // knows, installed by it at start-up (InstallRecordReading): the
  // case-blind 16-bit id of a name, as field types, record types and record
  // names have theirs; the text a field reference ("{Title}") gives in db's
  // current record, false when it names no field; the name of the data type
  // of a field's type word. Without them field references give nothing.
  uint16_t (*name_id)(std::string_view name) = nullptr;
  bool (*field_reference_text)(AppState& app, engine::DatabaseState& db,
                               std::string_view reference, bool allow_kin,
                               std::string* output) = nullptr;
  std::string_view (*field_type_name)(uint16_t type_word) = nullptr;

  // Gives the calculated fields of db's current record their values, in a
  // record just loaded outside source view; and again after a command, when
  // what they read has changed. The evaluator installs both; without them
  // a calculated field shows nothing.
  void (*compute_calculated_fields)(AppState& app,
                                    engine::DatabaseState& db) = nullptr;
  void (*refresh_calculated_fields)(AppState& app,
                                    engine::DatabaseState& db) = nullptr;

  // Gives each graphic field of db's current record, loaded outside the
  // source view, the picture its text names: its display size and pixels.
  // The pictures code installs it; without it graphic fields show text.
  void (*load_field_pictures)(AppState& app,
                              engine::DatabaseState& db) = nullptr;

  // Prints `count` lines, line(i) for each, one a line on the current
  // printer (the overview's list): printing installs it. False when
  // nothing was printed; the printer's failure has been shown.
  bool (*print_lines)(AppState& app, long count,
                      const std::function<std::string(long)>& line) = nullptr;
  // Prints db's current record by its screen layout, on pages of its own,
  // when the layout has a record layout for the record's type; the layouts
  // install it. Without it such records print plainly.
  print::LayoutPrintout (*print_by_layout)(
      AppState& app, engine::DatabaseState& db,
      platform::PageSurface& surface) = nullptr;

  // The text of a field reference read FROM the current record's parents or
  // children: the kinship code installs it. It finds the kin of db's
  // current record (which has some) into the hit list, appends the
  // referenced field's shown text of each to *output with the reference's
  // delimiter between two, and restores the hit list and current record.
  // Without it such references give nothing.
  void (*kin_field_text)(AppState& app, engine::DatabaseState& db,
                         const records::FieldReference& reference,
                         std::string* output) = nullptr;

  // The conversations with other programs: the advise values this program
  // serves and whether it serves at all.
  automation::DdeState dde;
  // Stores an advise item's new value and sends it to the programs that
  // follow it; the server installs it while it runs (shell::Advise).
  void (*advise)(AppState& app, const engine::DatabaseState* db,
                 AdviseItem item, std::string_view value) = nullptr;
  // Asks another program for an item, or sends it command text: the text
  // of the data, or of the error (nothing for an execute that went
  // through). The automation client installs both; without them every
  // conversation finds no server.
  std::string (*dde_request)(AppState& app, std::string_view service,
                             std::string_view topic,
                             std::string_view item) = nullptr;
  std::string (*dde_execute)(AppState& app, std::string_view service,
                             std::string_view topic,
                             std::string_view command) = nullptr;

  // The stopwords of the stopword list file (word_lists.stopword_path),
  // keys with FieldId 0; databases of a format without their own list use a
  // copy.
  engine::KeySet global_stopwords{engine::KeySet::kStopwordBuckets};

  // What the engine asks of the subsystems above it while a database
  // closes or is created; each is installed at start-up by its owner, and a
  // missing one is skipped.
  // Saves the current record if changed; false when it could not be left.
  bool (*leave_record)(AppState& app, engine::DatabaseState& db) = nullptr;
  // The same without validating the record, for a window that closes: a
  // close asks nothing and cannot be refused, so no check may hold the
  // person on a record that is about to go.
  bool (*leave_record_unvalidated)(AppState& app,
                                   engine::DatabaseState& db) = nullptr;
  // Saves the database's automatic hit list.
  void (*save_hit_list)(AppState& app, engine::DatabaseState& db) = nullptr;
  // For a database window that opens: loads the automatic hit list, or
  // makes the list of all records, as ViewFlags say.
  void (*load_hit_list)(AppState& app, engine::DatabaseState& db) = nullptr;
  // Places db's editors by the record layout of its current record's type
  // when its screen layout has one, and says whether it did; otherwise the
  // record view stacks them. The layouts install it.
  bool (*apply_record_layout)(AppState& app,
                              engine::DatabaseState& db) = nullptr;
  // Displays the record at the hit list's position (the record view
  // installs it); without it the record is only loaded.
  bool (*show_record)(AppState& app, engine::DatabaseState& db) = nullptr;
  // The menu state bits of the active database, its current record and
  // field (the records subsystem installs it); without it MenuState holds
  // only kStateDatabaseActive of them.
  uint32_t (*database_menu_state)(AppState& app,
                                  const engine::DatabaseState& db) = nullptr;
  // Makes a new database's local definitions from the global ones.
  bool (*create_local_definitions)(AppState& app,
                                   engine::DatabaseState& db) = nullptr;
  // Makes a new database's local button bar.
  bool (*create_local_button_bar)(AppState& app,
                                  engine::DatabaseState& db) = nullptr;

  // Kinship: takes db's current record's name out of its kin records, or
  // renames it there from `old_name` (empty: adds it back) to the record's
  // present name. The kinship code installs them; missing, kin are left as
  // they are.
  void (*remove_from_kin)(AppState& app, engine::DatabaseState& db) = nullptr;
  void (*rename_in_kin)(AppState& app, engine::DatabaseState& db,
                        const std::string& old_name) = nullptr;
  // The Adopt or Imprint dialog while it is open: modeless, one at a time.
  std::unique_ptr<platform::DialogModel> kin_link_dialog;
  // The export format editor's window while it is open: one at a time.
  std::unique_ptr<platform::DialogModel> export_format_editor;
  // The print format editor's window while it is open: one at a time.
  std::unique_ptr<platform::DialogModel> print_format_editor;
  // The image viewer's window while it is open: one at a time.
  std::unique_ptr<platform::DialogModel> image_viewer;
  // The image viewer's five zoom levels in percent (SetImageZoom).
  std::array<int, 5> image_zoom_levels = {25, 50, 75, 100, 200};

  // The frame window and its database windows, each owning its database.
  FrameModel frame;
  // The frame's own button bar; each database window has one of its own.
  automation::ButtonBar frame_button_bar;
  // The database of the active window, or none; FrameModel's active window
  // keeps it in step (SetActiveWindow).
  engine::DatabaseState* active_database = nullptr;
  // The steps that join a database window to its database belong to the
  // program's composition; the command language and the searches over every
  // window reach them here. Installed at start-up; without them a window is
  // neither activated nor resized.
  // Makes `window` the active one, its files open; false when they could
  // not be opened and the window is gone.
  bool (*activate_database_window)(AppState& app,
                                   DatabaseWindow& window) = nullptr;
  // Opens the database at `path` in a window of its own, which becomes the
  // active one; null when it could not be opened (after its message).
  DatabaseWindow* (*open_database_window)(AppState& app,
                                          const std::string& path,
                                          bool read_only) = nullptr;
  // Places the window's bars and viewport in its new inside, `client`
  // large, and lays out the current record again.
  void (*resize_database_window)(AppState& app, DatabaseWindow& window,
                                 Size client) = nullptr;

  // The database named on the command line (absolute, extension "tex") and
  // the search text after it, for the database windows to open and run.
  std::string startup_database;
  std::string startup_search;

  // Set when the frame is asked to close; the main loop then shuts down.
  bool quit_requested = false;
  int exit_code = 0;
};

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_APP_STATE_H_
