/*
 * Runs the file commands (new, open, close, copy, delete and the recent files) as command text and
 * checks the windows, messages and files that result. Names are given without their extension in
 * most cases, while windows are looked up with it, which shows that the commands complete the
 * name. A database that is already open is raised with a beep instead of being opened, replaced or
 * deleted. Questions are answered through reply_value and file dialogs by a handler, both set
 * before the command runs.
 */
#include "program/file_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/file_dialog.h"
#include "engine/database_state.h"
#include "program/database_windows_fixture.h"
#include "shell/buttons.h"
#include "shell/run_flags.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::program {
namespace {

using testing::DatabaseWindowsTest;

// The files that make up a complete database. NoFilesOf also looks for hit and net, which need not
// exist, so AllFilesOf leaves them out.
constexpr const char* kDatabaseFiles[] = {"tex", "rot", "occ", "trm", "dir"};

class FileCommands : public DatabaseWindowsTest {
 protected:
  std::string Quoted(const std::string& name) {
    return "\"" + Path(name) + "\"";
  }
  shell::DatabaseWindow* Window(const std::string& name) {
    return app.frame.FindByTitle(Path(name));
  }
  bool AllFilesOf(const std::string& stem) {
    for (const char* extension : kDatabaseFiles) {
      if (!Exists(stem + "." + extension)) return false;
    }
    return true;
  }
  // Not the opposite of AllFilesOf: with only some of the files present, both return false.
  bool NoFilesOf(const std::string& stem) {
    for (const char* extension : kDatabaseFiles) {
      if (Exists(stem + "." + extension)) return false;
    }
    return !Exists(stem + ".hit") && !Exists(stem + ".net");
  }
};

TEST_F(FileCommands, NewCreatesTheFilesAndAnActiveWindow) {
  // The extension becomes "tex" and the case is kept.
  ASSERT_TRUE(Run("FileNew(" + Quoted("Notes.txt") + ")"));
  EXPECT_TRUE(AllFilesOf("Notes"));
  EXPECT_FALSE(Exists("notes.tex"));
  shell::DatabaseWindow* window = Window("Notes.tex");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(app.frame.active(), window);
  EXPECT_EQ(app.settings.mru_files[0], Path("Notes.tex"));
  EXPECT_EQ(app.frame.status_bar.texts().centre, "No Hit List");
  EXPECT_TRUE(MessageIds().empty());
}

// A failed creation must undo everything it began: no window, no active database and no entry
// among the recent files.
TEST_F(FileCommands, ADatabaseThatCannotBeCreatedLeavesNoWindow) {
  ASSERT_TRUE(Run("FileNew(" + Quoted("no-such-folder/a") + ")"));
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{328});
  EXPECT_EQ(app.frame.window_count(), 0u);
  EXPECT_EQ(app.active_database, nullptr);
  EXPECT_EQ(app.settings.mru_files[0], "");
  EXPECT_EQ(app.frame.status_bar.texts().centre, "No Database");
}

TEST_F(FileCommands, NewOverAnExistingDatabaseAsksFirst) {
  MakeDatabase("a.tex");
  // Serves as a marker. It survives when the answer is No and is gone once the database has been
  // replaced.
  WriteFile("a.hit", "old hit list");
  // No, the default answer, keeps the database.
  app.messages.reply_value = shell::kBtnNo;
  ASSERT_TRUE(Run("FileNew(" + Quoted("a") + ")"));
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{401});
  // Buttons count from 0, so the second one, No, is the default and a careless Enter destroys
  // nothing.
  EXPECT_EQ(ui.message_boxes()[0].default_button, 1);
  EXPECT_EQ(app.frame.window_count(), 0u);
  EXPECT_TRUE(Exists("a.hit"));

  // Yes replaces it with a new one.
  app.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("FileNew(" + Quoted("a") + ")"));
  EXPECT_NE(Window("a.tex"), nullptr);
  EXPECT_FALSE(Exists("a.hit"));
  EXPECT_TRUE(AllFilesOf("a"));
}

TEST_F(FileCommands, AnOpenDatabaseIsBroughtToTheTopWithABeep) {
  MakeDatabase("a.tex");
  MakeDatabase("b.tex");
  ASSERT_TRUE(
      Run("FileOpen(" + Quoted("a") + ") FileOpen(" + Quoted("b") + ")"));
  ASSERT_EQ(app.frame.active(), Window("b.tex"));
  for (const char* command : {"FileOpen", "FileNew", "FileDelete"}) {
    SCOPED_TRACE(command);
    ui.ClearLines();
    size_t beeps = ui.beeps().size();
    // Puts b on top first, so each round really has to raise a. b is open too and beeps as well,
    // hence two beeps a round.
    ASSERT_TRUE(Run("FileOpen(" + Quoted("b") + ")"));
    ASSERT_TRUE(Run(std::string(command) + "(" + Quoted("a") + ")"));
    EXPECT_EQ(ui.beeps().size(), beeps + 2);
    EXPECT_EQ(ui.beeps().back(), platform::Beep::kExclamation);
    EXPECT_EQ(app.frame.active(), Window("a.tex"));
    EXPECT_EQ(app.settings.mru_files[0], Path("a.tex"));
    EXPECT_EQ(app.frame.window_count(), 2u);
    // Matters most for FileNew and FileDelete, which must leave the files of an open database
    // alone and not even ask about them.
    EXPECT_TRUE(AllFilesOf("a"));
  }
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(FileCommands, OpenLooksAtTheFirstBytes) {
  struct Case {
    const char* name;
    std::string contents;
    unsigned message;
  };
  std::string dos(64, '\0');
  dos[0] = 'q';
  dos[12] = 0x66;
  dos[13] = 0x10;
  // Four bytes are too few to judge, so "short" gets the same message as plain text. The other two
  // are recognised by their first bytes and have messages of their own.
  const Case cases[] = {
      {"short", "qLex", 345},
      {"text", std::string(64, 'x'), 345},
      {"dos", dos, 346},
      {"mac", "QLXD" + std::string(60, '\0'), 347},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(std::string(c.name) + ".tex", c.contents);
    ui.ClearLines();
    // Boxes add up over the cases, so exactly one more than this is expected after the command.
    size_t shown = ui.message_boxes().size();
    ASSERT_TRUE(Run("FileOpen(" + Quoted(c.name) + ")"));
    ASSERT_EQ(ui.message_boxes().size(), shown + 1);
    EXPECT_EQ(ui.message_boxes().back().message_id, c.message);
    EXPECT_EQ(app.frame.window_count(), 0u);
  }
  ASSERT_TRUE(Run("FileOpen(" + Quoted("missing") + ")"));
  EXPECT_EQ(ui.message_boxes().back().message_id, 300u);
  EXPECT_EQ(
      ui.message_boxes().back().text,
      "Cannot open '" + Path("missing.tex") + "': No such file or directory.");
}

TEST_F(FileCommands, OpenReadOnlyByArgument) {
  MakeDatabase("a.tex");
  ASSERT_TRUE(Run("FileOpen(" + Quoted("a") + ", 1)"));
  ASSERT_NE(Window("a.tex"), nullptr);
  EXPECT_TRUE(Window("a.tex")->database().read_only());
  EXPECT_NE(app.frame.status_bar.texts().centre, "No Database");
  // The window is closed first, since opening an open database would only raise the window it has,
  // still read-only.
  ASSERT_TRUE(Run("FileClose() FileOpen(" + Quoted("a") + ", 0)"));
  EXPECT_FALSE(Window("a.tex")->database().read_only());
}

TEST_F(FileCommands, WithoutAnArgumentTheFileDialogAsks) {
  MakeDatabase("a.tex");
  // Headless and unanswered, the dialogs are cancelled.
  ASSERT_TRUE(Run("FileOpen() FileNew() FileDelete()"));
  EXPECT_EQ(app.frame.window_count(), 0u);
  EXPECT_TRUE(Logged("Extended Message 0105, 0."));
  EXPECT_TRUE(Logged("Extended Message 0104, 0."));
  EXPECT_TRUE(AllFilesOf("a"));

  // Answered, the Read Only box counts for FileOpen.
  ui.SetDialogHandler(600, [this](platform::DialogModel& dialog) {
    auto& chooser = static_cast<commands::FileDialogModel&>(dialog);
    EXPECT_EQ(chooser.title, "File Open");
    EXPECT_EQ(chooser.default_extension, "tex");
    EXPECT_TRUE(chooser.show_read_only_box);
    // Given without an extension, like a typed name; the window is found as a.tex all the same.
    chooser.path = Path("a");
    chooser.read_only = true;
    return true;
  });
  ASSERT_TRUE(Run("FileOpen()"));
  ASSERT_NE(Window("a.tex"), nullptr);
  // The box ticked in the dialog does the work of the second argument, which is absent here.
  EXPECT_TRUE(Window("a.tex")->database().read_only());
}

TEST_F(FileCommands, RecentFileTwiceBeepsAndBringsItToFront) {
  MakeDatabase("a.tex");
  MakeDatabase("b.tex");
  // File1 to File4 stand for these four slots, and opening moves an entry to the front. File1
  // leaves the order a, b; File2 opens b and makes it b, a; the second File2 therefore means a,
  // which is already open and is raised with the only beep.
  app.settings.mru_files = {Path("a.tex"), Path("b.tex"), "", ""};
  ASSERT_TRUE(Run("File1()"));
  ASSERT_NE(Window("a.tex"), nullptr);
  EXPECT_EQ(app.settings.mru_files[0], Path("a.tex"));
  ASSERT_TRUE(Run("File2()"));
  EXPECT_EQ(app.frame.active(), Window("b.tex"));
  // b is now first in the list, a second.
  ASSERT_TRUE(Run("File2()"));
  EXPECT_EQ(app.frame.active(), Window("a.tex"));
  EXPECT_EQ(ui.beeps().size(), 1u);
  EXPECT_EQ(app.frame.window_count(), 2u);
  // An empty slot does nothing; a missing file shows 300.
  ASSERT_TRUE(Run("File3()"));
  EXPECT_TRUE(MessageIds().empty());
  // Slot 3, counted from 0, is the one File4 opens.
  app.settings.mru_files[3] = Path("gone.tex");
  ASSERT_TRUE(Run("File4()"));
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{300});
}

TEST_F(FileCommands, CloseOneOrAll) {
  MakeDatabase("a.tex");
  MakeDatabase("b.tex");
  MakeDatabase("c.tex");
  const std::string open_all = "FileOpen(" + Quoted("a") + ") FileOpen(" +
                               Quoted("b") + ") FileOpen(" + Quoted("c") + ")";
  ASSERT_TRUE(Run(open_all));
  // The argument 0 closes just the active window, c, as it was opened last; 1 closes all that are
  // left.
  ASSERT_TRUE(Run("FileClose(0)"));
  EXPECT_EQ(app.frame.window_count(), 2u);
  EXPECT_EQ(Window("c.tex"), nullptr);
  ASSERT_TRUE(Run("FileClose(1)"));
  EXPECT_EQ(app.frame.window_count(), 0u);

  ASSERT_TRUE(Run(open_all));
  // With Shift held, FileClose without an argument acts like FileClose(1). The key is released
  // below so it does not affect the last commands.
  ui.set_shift_held(true);
  ASSERT_TRUE(Run("FileClose()"));
  EXPECT_EQ(app.frame.window_count(), 0u);
  ui.set_shift_held(false);
  // Nothing to close is no fault.
  EXPECT_TRUE(Run("FileClose() WindowCloseAll()"));
}

TEST_F(FileCommands, SaveCopyAsCopiesAndReopens) {
  MakeDatabase("a.tex");
  WriteFile("a.def", "definitions");
  // Opened read-only on purpose: the copy closes and reopens the original, and that mode has to be
  // carried over.
  ASSERT_TRUE(Run("FileOpen(" + Quoted("a") + ", 1)"));
  ASSERT_TRUE(Run("FileSaveCopyAs(" + Quoted("copy") + ")"));
  EXPECT_TRUE(AllFilesOf("copy"));
  EXPECT_EQ(ReadFile("copy.def"), "definitions");
  EXPECT_EQ(ReadFile("copy.tex"), ReadFile("a.tex"));
  // A copy is a database nobody has open, so no net file may come with it.
  EXPECT_FALSE(Exists("copy.net"));
  // The original is open again, read-only as before, and the copy is not.
  ASSERT_NE(Window("a.tex"), nullptr);
  EXPECT_TRUE(Window("a.tex")->database().read_only());
  EXPECT_EQ(Window("copy.tex"), nullptr);
  EXPECT_EQ(app.frame.window_count(), 1u);
}

TEST_F(FileCommands, SaveCopyAsOverAnotherDatabase) {
  MakeDatabase("a.tex");
  MakeDatabase("b.tex");
  WriteFile("b.hit", "b's hit list");
  ASSERT_TRUE(Run("FileOpen(" + Quoted("a") + ")"));
  app.messages.reply_value = shell::kBtnNo;
  ASSERT_TRUE(Run("FileSaveCopyAs(" + Quoted("b") + ")"));
  // The same question as for FileNew over an existing database, and No leaves the other database
  // whole, its hit list included.
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{401});
  EXPECT_EQ(ReadFile("b.hit"), "b's hit list");
  app.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("FileSaveCopyAs(" + Quoted("b") + ")"));
  // The replaced database leaves nothing of its own behind.
  EXPECT_FALSE(Exists("b.hit"));
  EXPECT_TRUE(AllFilesOf("b"));
  EXPECT_NE(Window("a.tex"), nullptr);
}

TEST_F(FileCommands, SaveCopyAsNeedsADatabaseAndIsRefusedShared) {
  // With no database open the command does nothing, but it is not an error.
  EXPECT_TRUE(Run("FileSaveCopyAs(" + Quoted("copy") + ")"));
  EXPECT_FALSE(Exists("copy.tex"));
  MakeDatabase("a.tex");
  ASSERT_TRUE(Run("FileOpen(" + Quoted("a") + ")"));
  // Onto itself: it is open, so it is brought to the top instead.
  ASSERT_TRUE(Run("FileSaveCopyAs(" + Quoted("a") + ")"));
  EXPECT_EQ(ui.beeps().size(), 1u);
  EXPECT_TRUE(MessageIds().empty());
  // Shared, the database is not the program's alone to copy.
  app.run_flags |= shell::kRunShared;
  // Being refused must also leave the original open, which the window check below confirms.
  ASSERT_TRUE(Run("FileSaveCopyAs(" + Quoted("copy") + ")"));
  EXPECT_FALSE(Exists("copy.tex"));
  EXPECT_NE(Window("a.tex"), nullptr);
}

TEST_F(FileCommands, DeleteAsksAndRemovesTheFiles) {
  MakeDatabase("a.tex");
  WriteFile("a.hit", "hits");
  WriteFile("a.def", "definitions");
  WriteFile("a.cmd", "Next()");
  // a stands in the middle, so its removal has to close the gap: b, a, c becomes b, c and two
  // empty slots.
  app.settings.mru_files = {Path("b.tex"), Path("a.tex"), Path("c.tex"), ""};
  app.messages.reply_value = shell::kBtnNo;
  ASSERT_TRUE(Run("FileDelete(" + Quoted("a") + ")"));
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{435});
  // The question comes before anything is removed, so No finds all five files still there.
  EXPECT_TRUE(AllFilesOf("a"));

  app.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("FileDelete(" + Quoted("a") + ")"));
  EXPECT_TRUE(NoFilesOf("a"));
  // Its definitions and command file stay.
  EXPECT_TRUE(Exists("a.def"));
  EXPECT_TRUE(Exists("a.cmd"));
  EXPECT_TRUE(Logged("Deleting '" + Path("a.tex") + "'"));
  EXPECT_EQ(app.settings.mru_files,
            (std::array<std::string, 4>{Path("b.tex"), Path("c.tex"), "", ""}));
}

TEST_F(FileCommands, DeleteWithoutTheTexFileAsksNothing) {
  WriteFile("half.rot", "x");
  WriteFile("half.trm", "x");
  // Without a tex file there is no database to ask about, so the leftover parts are removed at
  // once.
  ASSERT_TRUE(Run("FileDelete(" + Quoted("half") + ")"));
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_FALSE(Exists("half.rot"));
  EXPECT_FALSE(Exists("half.trm"));
}

TEST(DroppedDatabases, TakesTheRecordFilesOnly) {
  // Kept in the order they were dropped. The extension must match in lower case, which leaves out
  // a.TEX; ".tex" has no name before it, and b.tex.bak only contains the extension.
  EXPECT_EQ(DroppedDatabases({"/d/notes.tex", "/d/notes.rot", "/d/a.TEX",
                              "/d/.tex", "/d/b.tex.bak", "/d/b.tex"}),
            (std::vector<std::string>{"/d/notes.tex", "/d/b.tex"}));
  EXPECT_TRUE(DroppedDatabases({}).empty());
}

}  // namespace
}  // namespace lexora::program
