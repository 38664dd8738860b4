/*
 * Runs whole start-ups and shutdowns on real directories and checks what they leave in the
 * application state, the files and the headless UI. A test writes its input files, calls StartUp
 * with a command line, and often changes the state in memory before ShutDown to see what reaches
 * the disk. The work, settings and program directories play different parts, and several tests pin
 * down which one is read first or receives a new file. Tests that start more than once use a new
 * AppState for each run but share the fixture's UI, so messages add up unless they are cleared.
 */
#include "program/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "commands/interpreter.h"
#include "commands/window_hooks.h"
#include "records/definitions.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/menu_state.h"
#include "shell/message_numbers.h"
#include "shell/run_flags.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/status_bar.h"
#include "startup_fixture.h"

namespace lexora::program {
namespace {

TEST_F(StartupTest, StartsWithDefaultsWhenNothingIsThere) {
  ASSERT_TRUE(program::StartUp(app_, "[L]"));
  EXPECT_EQ(app_.phase, shell::Phase::kRunning);
  // The comparison is exact: the bracketed L turns on this flag, and no other run flag is on by
  // default.
  EXPECT_EQ(app_.run_flags, shell::kRunLogWindow);
  // Without an @ argument the program directory serves as home, and it is stored with a trailing
  // slash.
  EXPECT_EQ(app_.home_directory, Path("program") + "/");
  EXPECT_EQ(app_.settings.view_flags, 0x1A9u);
  ASSERT_NE(app_.log.window, nullptr);
  // The missing settings file is only logged.
  EXPECT_NE(app_.log.window->text().find("Extended Message 0107."),
            std::string::npos);
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_TRUE(app_.startup_database.empty());
  // Records read from a database are decoded into fields.
  EXPECT_NE(app_.decode_record, nullptr);
  // The word lists that are saved at the end exist, empty, even without
  // their files.
  EXPECT_TRUE(app_.word_lists.synonyms.has_value());
  EXPECT_TRUE(app_.word_lists.glossary.has_value());
  EXPECT_TRUE(app_.word_lists.searches.has_value());
}

// The frame is made with the program's title and version in the centre of
// its status bar, and they stay while nothing changes what it shows; the
// first command run puts the state of the moment there.
TEST_F(StartupTest, AFreshFrameShowsTheTitleAndVersion) {
  const shell::StatusTexts kTitle{"", "Quendle Lexora Nov94", ""};
  // Left empty until the callback runs. An empty optional never equals kTitle, so the comparison
  // below also fails if start-up does not call back.
  std::optional<shell::StatusTexts> at_creation;
  ASSERT_TRUE(program::StartUp(app_, "", [this, &at_creation] {
    at_creation = app_.frame.status_bar.texts();
    return true;
  }));
  EXPECT_EQ(at_creation, kTitle);
  EXPECT_EQ(app_.frame.status_bar.texts(), kTitle);

  // Any command will do here. No database is open, so the refreshed centre text changes from the
  // title to "No Database".
  ASSERT_TRUE(commands::RunCommandText(app_, "MessageBox(hello, t, 0)"));
  EXPECT_EQ(app_.frame.status_bar.texts(),
            (shell::StatusTexts{"", "No Database", ""}));
}

// The floors below reach the database windows and the records through the
// hooks that start-up installs.
TEST_F(StartupTest, TheLowerFloorsReachTheWindowsAfterStartUp) {
  ASSERT_TRUE(program::StartUp(app_, ""));
  ASSERT_TRUE(commands::RunCommandText(
      app_, "FileNew(\"" + Path("work/a.tex") + "\")"));
  ASSERT_TRUE(commands::RunCommandText(
      app_, "FileNew(\"" + Path("work/b.tex") + "\")"));
  ASSERT_EQ(app_.frame.window_count(), 2u);
  shell::DatabaseWindow* first = app_.frame.windows().front().get();
  // The window opened last is active, so activating the first one below is a real change and not a
  // repeat.
  ASSERT_NE(app_.frame.active(), first);

  commands::ActivateWindowForCommand(app_, first->id());
  EXPECT_EQ(app_.frame.active(), first);
  EXPECT_EQ(app_.active_database, &first->database());
  EXPECT_NE(shell::MenuState(app_) & shell::kStateCanChange, 0u);
  program::ShutDown(app_);
}

TEST_F(StartupTest, HomeDirectoryArgumentAndDatabaseName) {
  std::filesystem::create_directory(Path("home"));
  // The command line is read from left to right: flags in brackets, here round ones, then @ with
  // the home directory, then the database name, and the remaining words as the search.
  ASSERT_TRUE(
      program::StartUp(app_, "(q)@" + Path("home") + " notes.old apple pear"));
  EXPECT_EQ(app_.run_flags, shell::kRunQuickSplash);
  EXPECT_EQ(app_.home_directory, Path("home") + "/");
  // The extension becomes "tex", taken in the current directory.
  EXPECT_EQ(app_.startup_database, Path("work") + "/notes.tex");
  EXPECT_EQ(app_.startup_search, "apple pear");
}

TEST_F(StartupTest, StartupCommandFileIsFoundInTheHomeDirectory) {
  Write("program/qlex.cmd", "# greeting\r\nMessageBox(hello, t, 0)\r\n");
  ASSERT_TRUE(program::StartUp(app_, ""));
  // The box count also shows that the line starting with # is skipped and not run as a command.
  ASSERT_EQ(headless_.ui.standard_boxes().size(), 1u);
  EXPECT_EQ(headless_.ui.standard_boxes()[0].text, "hello");
}

TEST_F(StartupTest, CommandFileOfTheCurrentDirectoryComesFirst) {
  Write("program/qlex.cmd", "MessageBox(home, t, 0)");
  Write("work/qlex.cmd", "MessageBox(here, t, 0)");
  ASSERT_TRUE(program::StartUp(app_, ""));
  // Exactly one box means that the first file found ends the lookup; the one in the home directory
  // is not run as well.
  ASSERT_EQ(headless_.ui.standard_boxes().size(), 1u);
  EXPECT_EQ(headless_.ui.standard_boxes()[0].text, "here");
}

TEST_F(StartupTest, FoldTableOfTheWrongSizeEndsStartUp) {
  // The table is named without a directory, and the message below shows that it is taken from the
  // current directory, work.
  Write("settings/qlex.ini", "[options]\r\nFoldTable=fold.bin\r\n");
  // One byte short of 256 and one byte over it, so that neither a short read nor a longer file
  // passes.
  for (size_t size : {255u, 257u}) {
    Write("work/fold.bin", std::string(size, 'a'));
    // Each size gets a state of its own, so nothing set by a failed start-up carries over; only
    // the platform and the environment with the test's directories are shared.
    shell::AppState app;
    app.platform = headless_.platform();
    app.environment = app_.environment;
    headless_.ui.ClearLines();
    EXPECT_FALSE(program::StartUp(app, "")) << size;
    ASSERT_FALSE(headless_.ui.lines().empty());
    EXPECT_EQ(headless_.ui.lines().back(),
              "[356] Cannot read from '" + Path("work") + "/fold.bin'.");
  }
}

TEST_F(StartupTest, TheSettingsFileIsNeverTakenForALegacyOne) {
  // With the home directory on the settings directory, the start-up lookup
  // of the old binary settings file finds the text one.
  Write("settings/qlex.ini", "[options]\r\nViewFlags=8\r\n");
  ASSERT_TRUE(program::StartUp(app_, "@" + Path("settings")));
  // 8 differs from the 0x1A9 that a start without a settings file gives, so this value can only
  // come from the text file.
  EXPECT_EQ(app_.settings.view_flags, 8u);
  EXPECT_TRUE(MessageIds().empty());
  program::ShutDown(app_);
  EXPECT_NE(Read("settings/qlex.ini").find("ViewFlags=8\r\n"),
            std::string::npos);
}

TEST_F(StartupTest, ALegacySettingsFileIsConvertedAndItsDefinitionsUsed) {
  // The binary settings file of an earlier release: a 64-byte header, a
  // block counting one field definition, the definition, an empty block to
  // skip and the record definitions.
  std::string legacy(64, '\0');
  // The old format begins with this signature; note the capital L, while the file name is all
  // lower case.
  legacy.replace(0, 4, "qLex");
  legacy[16] = 0x08;  // ViewFlags
  legacy[54] = 64;    // header length
  // Blocks here are 100 bytes each, zero-filled, with the number of definitions in the first byte.
  std::string count(100, '\0');
  count[0] = 1;
  std::string field(100, '\0');
  field.replace(0, 5, "Title");
  // The length is explicit because the closing zero byte belongs to the block: "Book=Title" is 10
  // characters, plus 1 makes 11.
  std::string records("Book=Title\0", 11);
  legacy += count + field + std::string("\0\0", 2);
  // The block is preceded by its length in two bytes, low byte first: 11 becomes 0B 00. Writing a
  // zero high byte works only while the records stay under 256 bytes.
  legacy += std::string(1, static_cast<char>(records.size())) + '\0' + records;
  Write("work/qlex.ini", legacy);

  ASSERT_TRUE(program::StartUp(app_, ""));
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_EQ(app_.settings.view_flags, 8u);
  // The two halves of the old file go to different places: definitions stay beside it in the
  // current directory, while settings move to the settings directory. The old file itself is
  // removed, so a second start does not convert it again.
  EXPECT_EQ(app_.definitions_file, Path("work") + "/qlex.def");
  EXPECT_FALSE(std::filesystem::exists(Path("work/qlex.ini")));
  EXPECT_NE(Read("settings/qlex.ini").find("ViewFlags=8\r\n"),
            std::string::npos);
  EXPECT_NE(Read("work/qlex.def").find("Book=Title"), std::string::npos);
  EXPECT_TRUE(records::FindFieldDefByName(app_.global_definitions, "Title")
                  .has_value());
}

TEST_F(StartupTest, SharedModeStartsWhereLocksWork) {
  ASSERT_TRUE(program::StartUp(app_, "[n]"));
  EXPECT_EQ(app_.run_flags, shell::kRunShared);
  // The scratch file of the locking test is gone again.
  for (const auto& entry :
       std::filesystem::directory_iterator(Path("settings"))) {
    // rfind with position 0 can match only at the start of the name, so npos means that the name
    // does not begin with this prefix.
    EXPECT_EQ(entry.path().filename().string().rfind("qlexlock", 0),
              std::string::npos)
        << entry.path();
  }
}

TEST_F(StartupTest, ShutdownWritesTheSettings) {
  ASSERT_TRUE(program::StartUp(app_, ""));
  // The settings file holds decimal numbers, so 0x1000 is expected as 4096 below. The first recent
  // file, index 0, is written under key 1.
  app_.settings.view_flags = 0x1000;
  app_.settings.mru_files[0] = "/data/notes.tex";
  program::ShutDown(app_);
  std::string ini = Read("settings/qlex.ini");
  EXPECT_NE(ini.find("ViewFlags=4096\r\n"), std::string::npos);
  EXPECT_NE(ini.find("[files]\r\n1=/data/notes.tex\r\n"), std::string::npos);
}

TEST_F(StartupTest, ChangedSynonymsAreSavedOnlyWhenTheAnswerIsYes) {
  struct Case {
    uint16_t reply;
    bool saved;
  };
  for (Case c : {Case{shell::kBtnYes, true}, Case{shell::kBtnCancel, false}}) {
    // Written again in each pass, because the Yes case has rewritten the file and the Cancel case
    // must start from the same single line.
    Write("work/synonym.lst", "apple pear\r\n");
    shell::AppState app;
    app.platform = headless_.platform();
    app.environment = app_.environment;
    ASSERT_TRUE(program::StartUp(app, ""));
    // A list is held in memory as zero-terminated lines with one more zero at the end: 10 + 1 + 3
    // + 1 + 1 = 16 bytes. The explicit length is needed, as a plain literal would stop after
    // "apple pear".
    app.word_lists.synonyms->block = std::string("apple pear\0fig\0\0", 16);
    app.messages.reply_value = c.reply;
    headless_.ui.ClearLines();
    program::ShutDown(app);
    ASSERT_FALSE(headless_.ui.lines().empty());
    EXPECT_EQ(headless_.ui.message_boxes().back().message_id,
              shell::kMsgSynonymsChanged);
    // The right side is the expected outcome of the comparison: after Yes the file must hold both
    // lines with CR LF endings, after Cancel it must not.
    EXPECT_EQ(Read("work/synonym.lst") == "apple pear\r\nfig\r\n", c.saved)
        << c.reply;
  }
}

TEST_F(StartupTest, UnchangedOrReadOnlyListsAreNotAskedAbout) {
  Write("work/synonym.lst", "apple pear\r\n");
  Write("work/glossary.lst", "abbr expansion\r\n");
  ASSERT_EQ(::chmod(Path("work/glossary.lst").c_str(), 0444), 0);
  ASSERT_TRUE(program::StartUp(app_, ""));
  // Mode 0444 does not stop a superuser from writing, so the list is changed only if it was really
  // loaded as read-only. Otherwise it stays unchanged, and shutdown must still not ask.
  if (app_.word_lists.glossary->read_only) {
    app_.word_lists.glossary->block = std::string("changed\0\0", 9);
  }
  // Counted after start-up, so that only boxes shown by ShutDown can make the numbers differ.
  size_t boxes = headless_.ui.message_boxes().size();
  program::ShutDown(app_);
  EXPECT_EQ(headless_.ui.message_boxes().size(), boxes);
}

TEST_F(StartupTest, SavedSearchesAreWrittenWithoutAskingWhenTheFlagIsSet) {
  Write("settings/qlex.ini", "[options]\r\nSearchFlags=0x34\r\n");
  ASSERT_TRUE(program::StartUp(app_, ""));
  // One line of 5 characters with its own zero and the zero that ends the list, 7 bytes in all.
  app_.word_lists.searches->block = std::string("apple\0\0", 7);
  program::ShutDown(app_);
  EXPECT_TRUE(MessageIds().empty());
  // A new list goes to the settings directory, not the program's.
  EXPECT_EQ(Read("settings/searches.lst"), "apple\r\n");
}

TEST_F(StartupTest, GlobalDefinitionsAreLoadedAndSavedOnlyOnYes) {
  struct Case {
    uint16_t reply;
    bool saved;
  };
  const std::string text =
      "[records]\r\nBook Title\r\n\r\n[fields]\r\n"
      "Title Font=\"Courier\" Points=10 Type=\"Text\"\r\n"
      "Text Font=\"Courier\" Points=10 Type=\"Text\"\r\n";
  for (Case c : {Case{shell::kBtnYes, true}, Case{shell::kBtnNo, false}}) {
    // Puts the original text back for the No case, since the Yes case has saved the added record
    // type into this file.
    Write("work/qlex.def", text);
    shell::AppState app;
    app.platform = headless_.platform();
    app.environment = app_.environment;
    ASSERT_TRUE(program::StartUp(app, ""));
    ASSERT_EQ(app.global_definitions.record_types,
              std::vector<std::string>{"Book Title"});
    ASSERT_EQ(app.global_definitions.fields.size(), 2u);
    // Adding a record type makes the definitions in memory differ from the loaded ones, which is
    // what brings up the question at shutdown.
    app.global_definitions.record_types.push_back("Note Text");
    app.messages.reply_value = c.reply;
    program::ShutDown(app);
    EXPECT_EQ(headless_.ui.message_boxes().back().message_id,
              shell::kMsgGlobalDefinitionsChanged);
    EXPECT_EQ(Read("work/qlex.def").find("Note Text") != std::string::npos,
              c.saved)
        << c.reply;
  }
}

TEST_F(StartupTest, NewGlobalDefinitionsGoToTheSettingsAndComeBack) {
  // No definitions file anywhere; the home directory is the program's.
  for (int run = 0; run < 2; ++run) {
    // A new state for each run means that the record type seen in the second run must have
    // travelled through the file that the first run saved.
    shell::AppState app;
    app.platform = headless_.platform();
    app.environment = app_.environment;
    ASSERT_TRUE(program::StartUp(app, ""));
    // The path is the same in both runs: first as the place where a new file will go, then as the
    // place where it is found.
    EXPECT_EQ(app.definitions_file, Path("settings") + "/qlex.def");
    if (run == 0) {
      app.global_definitions.record_types.push_back("Note Text");
      app.messages.reply_value = shell::kBtnYes;
    } else {
      EXPECT_EQ(app.global_definitions.record_types.back(), "Note Text");
    }
    program::ShutDown(app);
  }
  EXPECT_FALSE(std::filesystem::exists(Path("program/qlex.def")));
}

TEST_F(StartupTest, UnchangedOrReadOnlyGlobalDefinitionsAreNotAskedAbout) {
  Write("work/qlex.def", "[fields]\r\nTitle\r\n");
  ASSERT_EQ(::chmod(Path("work/qlex.def").c_str(), 0444), 0);
  ASSERT_TRUE(program::StartUp(app_, ""));
  // As with the word lists, a superuser may still be able to write the file, so the change depends
  // on what loading found.
  if (app_.global_definitions.read_only) {
    app_.global_definitions.record_types.push_back("Changed");
  }
  program::ShutDown(app_);
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_EQ(Read("work/qlex.def"), "[fields]\r\nTitle\r\n");

  // Without a file the defaults stay, and are not offered for saving.
  shell::AppState fresh;
  fresh.platform = headless_.platform();
  fresh.environment = app_.environment;
  ::unlink(Path("work/qlex.def").c_str());
  ASSERT_TRUE(program::StartUp(fresh, ""));
  EXPECT_EQ(fresh.global_definitions.record_types,
            std::vector<std::string>{"Default=Text"});
  program::ShutDown(fresh);
  // The UI is shared with the first start, so an empty list here covers both runs.
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(StartupTest, AnUnreadableDefinitionsFileLeavesTheDefaults) {
  // A directory under the file's name exists but cannot be read as a file, whoever runs the test;
  // permission bits would not hold back a superuser.
  std::filesystem::create_directory(Path("program/qlex.def"));
  ASSERT_TRUE(program::StartUp(app_, ""));
  // Start-up still succeeds and reports the failure once, in contrast to a bad fold table, which
  // ends it.
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{shell::kMsgCannotOpen});
  EXPECT_EQ(app_.global_definitions.fields.size(), 1u);
  EXPECT_EQ(app_.global_definitions.record_types,
            std::vector<std::string>{"Default=Text"});
}

}  // namespace
}  // namespace lexora::program
