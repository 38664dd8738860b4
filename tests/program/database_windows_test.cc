/*
 * Opens, activates and closes database windows, then checks the result in the app state, the log,
 * the message boxes and the files on disk. A test starts with three closed databases, a, b and c,
 * opens them by path and finds their windows again by title. The files of the active window's
 * database are open while those of the others are closed, so the order of opening and activating
 * decides what FilesOpen reports. Closing a window hands activity back to the window that was
 * active before it and writes a closing mark and placement into the header, which is then read
 * from disk.
 */
#include "program/database_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "engine/tex_header.h"
#include "program/database_windows_fixture.h"
#include "program/startup.h"
#include "records/local_definitions.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::program {
namespace {

using testing::DatabaseWindowsTest;

class DatabaseWindows : public DatabaseWindowsTest {
 protected:
  // The log is emptied last, so that Logged and ui.lines() show what the test caused and not what
  // making the databases left there.
  void SetUp() override {
    MakeDatabase("a.tex");
    MakeDatabase("b.tex");
    MakeDatabase("c.tex");
    ui.ClearLines();
  }

  // A window's title is the full path of its database. The lookup gives null once the window is
  // closed, so tests look a window up again instead of keeping a pointer across a close.
  shell::DatabaseWindow* Window(const std::string& name) {
    return app.frame.FindByTitle(Path(name));
  }

  // The header on disk, read past any checks.
  engine::TexHeader DiskHeader(const std::string& name) {
    std::string bytes = ReadFile(name);
    // Zeroed first, so a file shorter than a header decodes with zeros in the missing part.
    // Copying the smaller of the two sizes keeps both the read and the write in bounds.
    engine::TexHeaderBytes raw{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), raw.size()), raw.begin());
    return engine::DecodeTexHeader(raw);
  }
};

// Opening c last makes it active, and a and b must have given up their files by then although
// their windows remain.
TEST_F(DatabaseWindows, OnlyTheActiveDatabaseHoldsOpenFiles) {
  ASSERT_NE(program::OpenDatabaseWindow(app, Path("a.tex"), false), nullptr);
  ASSERT_NE(program::OpenDatabaseWindow(app, Path("b.tex"), false), nullptr);
  shell::DatabaseWindow* c =
      program::OpenDatabaseWindow(app, Path("c.tex"), false);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(app.active_database, &c->database());
  EXPECT_FALSE(FilesOpen("a.tex"));
  EXPECT_FALSE(FilesOpen("b.tex"));
  EXPECT_TRUE(FilesOpen("c.tex"));

  // Switching closes one set and opens the other.
  ASSERT_TRUE(program::ActivateDatabaseWindow(app, *Window("a.tex")));
  EXPECT_TRUE(FilesOpen("a.tex"));
  EXPECT_FALSE(FilesOpen("c.tex"));
  EXPECT_EQ(app.active_database, &Window("a.tex")->database());
  EXPECT_TRUE(Logged("'" + Path("a.tex") + "' activated"));
  // A successful switch leaves a line in the log but shows no message box.
  EXPECT_TRUE(MessageIds().empty());
}

// The order of activation is a, b, c, a. Closing a therefore goes back to c, whose files are
// opened again, and not to its neighbour b.
TEST_F(DatabaseWindows, ClosingTheActiveWindowActivatesThePreviousOne) {
  program::OpenDatabaseWindow(app, Path("a.tex"), false);
  program::OpenDatabaseWindow(app, Path("b.tex"), false);
  program::OpenDatabaseWindow(app, Path("c.tex"), false);
  program::ActivateDatabaseWindow(app, *Window("a.tex"));
  program::CloseDatabaseWindow(app, *Window("a.tex"));
  EXPECT_EQ(Window("a.tex"), nullptr);
  // c was active before a.
  EXPECT_EQ(app.frame.active(), Window("c.tex"));
  EXPECT_TRUE(FilesOpen("c.tex"));
  EXPECT_FALSE(FilesOpen("b.tex"));
  // A closed database is marked closed properly.
  EXPECT_EQ(DiskHeader("a.tex").normal_close, engine::kNormalCloseDone);
}

// The placement makes a round trip: from normal_rect to the header at closing, and from the header
// to a new window at the next opening.
TEST_F(DatabaseWindows, ClosingKeepsTheWindowPlacementInTheHeader) {
  shell::DatabaseWindow* a =
      program::OpenDatabaseWindow(app, Path("a.tex"), false);
  ASSERT_NE(a, nullptr);
  // A new database lets the window system place it.
  EXPECT_FALSE(a->normal_rect.has_value());
  a->normal_rect = shell::Rect{12, 34, 400, 300};
  // This ends the window, so the pointer must not be used until it is assigned again below.
  program::CloseDatabaseWindow(app, *a);
  engine::TexHeader header = DiskHeader("a.tex");
  EXPECT_EQ(header.child_x, 12);
  EXPECT_EQ(header.child_y, 34);
  EXPECT_EQ(header.child_width, 400);
  EXPECT_EQ(header.child_height, 300);

  a = program::OpenDatabaseWindow(app, Path("a.tex"), false);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->normal_rect, (shell::Rect{12, 34, 400, 300}));
}

TEST_F(DatabaseWindows, CloseAllLeavesNoWindowAndEveryHeaderWritten) {
  program::OpenDatabaseWindow(app, Path("a.tex"), false);
  program::OpenDatabaseWindow(app, Path("b.tex"), false);
  program::OpenDatabaseWindow(app, Path("c.tex"), false);
  program::CloseAllDatabaseWindows(app);
  EXPECT_EQ(app.frame.window_count(), 0u);
  EXPECT_EQ(app.active_database, nullptr);
  EXPECT_FALSE(app.frame.client_hidden);
  // a and b were inactive with their files closed when everything was shut, yet their headers need
  // the closing mark just as c's does.
  for (const char* name : {"a.tex", "b.tex", "c.tex"}) {
    EXPECT_EQ(DiskHeader(name).normal_close, engine::kNormalCloseDone) << name;
  }
  EXPECT_EQ(app.frame.status_bar.texts().centre, "No Database");
}

TEST_F(DatabaseWindows, ShutdownClosesEveryWindow) {
  program::OpenDatabaseWindow(app, Path("a.tex"), false);
  program::OpenDatabaseWindow(app, Path("b.tex"), false);
  // Set before shutting down, so that the settings directory is the test's own.
  app.settings_directory = directory;
  program::ShutDown(app);
  EXPECT_EQ(app.frame.window_count(), 0u);
  EXPECT_EQ(DiskHeader("b.tex").normal_close, engine::kNormalCloseDone);
}

TEST_F(DatabaseWindows, AFailedOpenLeavesNoWindowAndReactivatesThePrevious) {
  program::OpenDatabaseWindow(app, Path("a.tex"), false);
  // Made by a later version: refused.
  std::string bytes = ReadFile("b.tex");
  // Five characters replace five, so the file keeps its size and what follows the date stays at
  // its offset.
  bytes.replace(8, 5, "Dec99");
  WriteFile("b.tex", bytes);
  EXPECT_EQ(program::OpenDatabaseWindow(app, Path("b.tex"), false), nullptr);
  // The refused window must not linger: the count is back to one, a is active with its files open,
  // and a single message box tells of the refusal.
  EXPECT_EQ(app.frame.window_count(), 1u);
  EXPECT_EQ(Window("b.tex"), nullptr);
  EXPECT_EQ(app.frame.active(), Window("a.tex"));
  EXPECT_TRUE(FilesOpen("a.tex"));
  EXPECT_EQ(MessageIds().size(), 1u);
  // Nothing failed to open goes to the recent files.
  EXPECT_EQ(app.settings.mru_files[0], Path("a.tex"));
}

TEST_F(DatabaseWindows, AWindowWhoseFilesCannotBeReopenedCloses) {
  program::OpenDatabaseWindow(app, Path("a.tex"), false);
  program::OpenDatabaseWindow(app, Path("b.tex"), false);
  // a's offset table disappears while b is active.
  std::filesystem::remove(Path("a.rot"));
  // Activating a has to open its files again, which fails without a.rot. The call returns false,
  // a's window is gone, and b gets both its activity and its files back.
  EXPECT_FALSE(program::ActivateDatabaseWindow(app, *Window("a.tex")));
  EXPECT_EQ(Window("a.tex"), nullptr);
  EXPECT_EQ(app.frame.active(), Window("b.tex"));
  EXPECT_TRUE(FilesOpen("b.tex"));
  EXPECT_FALSE(MessageIds().empty());
}

TEST_F(DatabaseWindows, NotWritableOpensReadOnly) {
  // Only the next open of a.tex is made to fail. The attempt that follows it can succeed, which is
  // how the database ends up open for reading.
  headless.files.FailNextOpen(Path("a.tex"),
                              platform::FileError::kAccessDenied);
  shell::DatabaseWindow* a =
      program::OpenDatabaseWindow(app, Path("a.tex"), false);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->database().read_only());
  EXPECT_TRUE(Logged("Extended Message 0101."));
}

TEST_F(DatabaseWindows, TheDatabasesCommandFileRunsWhenItOpens) {
  // The command file is found by the database's own name with the extension cmd. The flags are
  // zeroed before opening, so the 0x40 can only have come from running it.
  WriteFile("a.cmd", "SetFlag(View, 0x40)\n");
  app.settings.view_flags = 0;
  ASSERT_NE(program::OpenDatabaseWindow(app, Path("a.tex"), false), nullptr);
  EXPECT_EQ(app.settings.view_flags, 0x40u);
  // A command file that closes its own window leaves none to return.
  WriteFile("b.cmd", "FileClose()\n");
  // The command file runs before the open returns, so the window it closed is reported as null and
  // a is active again.
  EXPECT_EQ(program::OpenDatabaseWindow(app, Path("b.tex"), false), nullptr);
  EXPECT_EQ(Window("b.tex"), nullptr);
  EXPECT_EQ(app.frame.active(), Window("a.tex"));
}

TEST_F(DatabaseWindows, PostedCommandsRunInTheirWindow) {
  shell::DatabaseWindow* a =
      program::OpenDatabaseWindow(app, Path("a.tex"), false);
  program::OpenDatabaseWindow(app, Path("b.tex"), false);
  // Posting only queues the text for a window named by its id. b is active at this point, so
  // running the queue has to activate a first, and a stays active afterwards.
  commands::PostCommandText(app, a->id(), "Maximize()");
  commands::RunPostedCommands(app);
  EXPECT_EQ(app.frame.active(), a);
  EXPECT_TRUE(FilesOpen("a.tex"));
  EXPECT_EQ(a->show_state, shell::ShowState::kMaximized);
}

TEST_F(DatabaseWindows, OpeningLoadsTheHitListAndShowsItsRecord) {
  // Stands in for the real loader. The position counts from 0, so position 1 in {4, 7} is record
  // 7, and the status bar shows it as "2nd of 2".
  app.load_hit_list = [](shell::AppState&, engine::DatabaseState& db) {
    db.hit_list.list = {4, 7};
    db.hit_list.position = 1;
  };
  // Static, so the lambda can write to it without a capture. It outlives the test, hence the reset
  // to -1 before each run.
  static int shown;
  shown = -1;
  app.show_record = [](shell::AppState&, engine::DatabaseState& db) {
    shown = static_cast<int>(db.hit_list.list[db.hit_list.position]);
    db.current_record.fields.resize(1);
    return true;
  };
  ASSERT_NE(program::OpenDatabaseWindow(app, Path("a.tex"), false), nullptr);
  EXPECT_EQ(shown, 7);
  EXPECT_EQ(app.frame.status_bar.texts().centre, "2nd of 2");
}

TEST_F(DatabaseWindows, ChangedLocalDefinitionsAreAskedAboutOnClosing) {
  app.settings.file_flags = 0x2;
  records::InstallLocalDefinitionsMaker(app);
  // The name has no extension here, and the database is later opened as local.tex. The definitions
  // maker must be installed before this runs, as local.def is expected straight afterwards.
  ASSERT_TRUE(Run("FileNew(\"" + Path("local") + "\") FileClose()"));
  ASSERT_TRUE(Exists("local.def"));
  shell::DatabaseWindow* window =
      program::OpenDatabaseWindow(app, Path("local.tex"), false);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->database().local_definitions.has_value());
  // Unchanged: nothing is asked.
  program::CloseDatabaseWindow(app, *window);
  EXPECT_TRUE(MessageIds().empty());

  window = program::OpenDatabaseWindow(app, Path("local.tex"), false);
  ASSERT_NE(window, nullptr);
  // Changes the definitions in memory only, so they now differ from what was loaded and closing
  // asks once, with message 427.
  window->database().local_definitions->record_types.push_back("Extra");
  program::CloseDatabaseWindow(app, *window);
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{427});
}

// A missing startup database opens no window and, just as important, is not created.
TEST_F(DatabaseWindows, StartupDatabaseOpensWhenItExists) {
  app.startup_database = Path("missing.tex");
  program::OpenStartupDatabase(app);
  EXPECT_EQ(app.frame.window_count(), 0u);
  EXPECT_FALSE(Exists("missing.tex"));
  app.startup_database = Path("c.tex");
  program::OpenStartupDatabase(app);
  EXPECT_NE(Window("c.tex"), nullptr);
}

// A name on the command line that leads to no database is reported as
// FileOpen reports it, and opens nothing; the file is left as it was.
TEST_F(DatabaseWindows, StartupDatabaseThatCannotBeOpenedSaysWhy) {
  // A folder with a database's name exists but cannot be opened as a file, so it gets the same
  // message 300 as a missing one.
  std::filesystem::create_directory(Path("folder.tex"));
  WriteFile("words.tex", "plain words, no database");
  struct Case {
    const char* name;
    unsigned message;
  };
  for (const Case& c : {Case{"missing.tex", 300}, Case{"folder.tex", 300},
                        Case{"words.tex", 345}}) {
    SCOPED_TRACE(c.name);
    ui.ClearLines();
    // Boxes pile up over the cases. Remembering the count lets message_ids(shown) give those of
    // this case alone.
    size_t shown = ui.message_boxes().size();
    app.startup_database = Path(c.name);
    EXPECT_EQ(program::OpenStartupDatabase(app), nullptr);
    EXPECT_EQ(app.frame.window_count(), 0u);
    EXPECT_EQ(ui.message_ids(shown), std::vector<unsigned>{c.message});
    ASSERT_FALSE(ui.lines().empty());
    EXPECT_NE(ui.lines().back().find("'" + Path(c.name) + "'"),
              std::string::npos);
  }
  EXPECT_FALSE(Exists("missing.tex"));
  EXPECT_EQ(ReadFile("words.tex"), "plain words, no database");
}

TEST_F(DatabaseWindows, ASecondStartsCommandLineOpensOrRaisesItsDatabase) {
  // Makes two records, "a cat" and "a dog", and closes the database, so the window checked below
  // can only come from the command line.
  ASSERT_TRUE(
      Run("FileNew(\"" + Path("d.tex") +
          "\") RecordCreate(Default) Insert(\"a cat\") Save() "
          "RecordCreate(Default) Insert(\"a dog\") Save() FileClose()"));
  ASSERT_EQ(app.frame.window_count(), 0u);
  // Named relative to the second start's own directory, with a search.
  TakeOverCommandLine(app, "[n] d cat", directory);
  shell::DatabaseWindow* window = Window("d.tex");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(app.frame.active(), window);
  EXPECT_EQ(window->database().hit_list.count(), 1u);
  EXPECT_EQ(app.run_flags & 0x0002, 0);  // its switches change nothing here

  // Again: the same window, now with the new search's hits.
  TakeOverCommandLine(app, "d.tex cat | dog", directory);
  EXPECT_EQ(app.frame.window_count(), 1u);
  EXPECT_EQ(app.frame.active(), window);
  // "cat | dog" matches either word and so hits both records, where "cat" alone hit one.
  EXPECT_EQ(window->database().hit_list.count(), 2u);
  // Without a database nothing opens.
  TakeOverCommandLine(app, "", directory);
  EXPECT_EQ(app.frame.window_count(), 1u);
}

}  // namespace
}  // namespace lexora::program
