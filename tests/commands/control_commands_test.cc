/*
 * Tests the control commands by running command text and checking what it changed: settings, menu,
 * current directory, boxes shown and calls recorded by the fixture's handlers. Run returns true
 * even where a command had nothing to do or was given too little, so the checks after it carry the
 * weight. State lasts through a test, and later steps often start from what earlier ones left; the
 * table-driven tests reset what they need in each round. Several tests follow nested runs, where
 * the caller's arguments and counters must come back unchanged.
 */
#include "commands/control_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "commands/about_dialog.h"
#include "commands/command_file.h"
#include "commands/interpreter.h"
#include "commands_fixture.h"
#include "platform/system_name.h"

namespace lexora::testing {
namespace {

TEST_F(CommandsTest, QuietSequences) {
  // The level is a running sum: 1 + 1 - 1 leaves 1.
  EXPECT_TRUE(Run("Quiet(1) Quiet(1) Quiet(-1)"));
  EXPECT_EQ(app.messages.quiet_level, 1);
  app.messages.quiet_level = 5;
  // Zero does not add but resets: the level goes from 5 straight to 0.
  EXPECT_TRUE(Run("Quiet(0)"));
  EXPECT_EQ(app.messages.quiet_level, 0);
  // Without an argument the level stays as it was, here at 1.
  EXPECT_TRUE(Run("Quiet(1) Quiet()"));
  EXPECT_EQ(app.messages.quiet_level, 1);
}

TEST_F(CommandsTest, ReplyAnswersQuestionsWhileQuiet) {
  // No Quiet is run here: after Reply(32) the question returns 32 and no box appears.
  EXPECT_TRUE(Run("[Reply(32) Ask()]"));
  EXPECT_EQ(CallText(), "Ask=32");
  EXPECT_TRUE(ui.message_boxes().empty());
  // Without an argument the reply becomes 0x10, replacing the 32 set above.
  EXPECT_TRUE(Run("Reply()"));
  EXPECT_EQ(app.messages.reply_value, 0x0010);
  EXPECT_TRUE(Run("Reply(0x1000)"));
  EXPECT_EQ(app.messages.reply_value, 0x1000);
}

TEST_F(CommandsTest, IfStatusRunsThenOrElse) {
  // Without a database the state word has its clipboard bit (0x40) and its
  // button-bar bit (0x40000, ViewFlags bit 0x1).
  struct Case {
    bool bars;
    const char* clipboard;
    const char* text;
    const char* calls;
  };
  // 262144 is 0x40000 in decimal, so both ways of writing the mask are read. In the fifth row the
  // clipboard bit 0x40 is enough to choose the first text, although the mask asks for another bit
  // as well; it also shows that single quotes work and that the text may hold several commands.
  const Case cases[] = {
      {true, "", "IfStatus(0x40000, \"Next()\", \"\")", "Next"},
      {false, "", "IfStatus(0x40000, \"Next()\", \"\")", ""},
      {true, "", "IfStatus(262144, \"Next()\", \"Mark()\")", "Next"},
      {false, "x", "IfStatus(0x40000, \"Next()\", \"Mark()\")", "Mark"},
      {false, "x", "IfStatus(0x80000040, 'Next() Mark()', '')", "Next Mark"},
      // All three must be present; an empty quoted one is.
      {true, "", "IfStatus(0x40000, \"Next()\")", ""},
      {true, "", "IfStatus()", ""},
  };
  for (const Case& c : cases) {
    Calls().clear();
    // The two values differ only in bit 0x1, the one that shows up as 0x40000 in the state word.
    app.settings.view_flags = c.bars ? 0x1A9 : 0x1A8;
    headless.clipboard.Clear();
    if (*c.clipboard != '\0') headless.clipboard.SetText(c.clipboard);
    EXPECT_TRUE(Run(c.text)) << c.text;
    EXPECT_EQ(CallText(), c.calls) << c.text;
  }
}

TEST_F(CommandsTest, IfStatusNestedRunSeesNoArgumentsAndFailsAlone) {
  // The default view flags have the button bar on, so the condition holds without any preparation.
  // Foo is not a command, which gives message 719 and keeps Next from running.
  EXPECT_TRUE(Run("IfStatus(0x40000, \"Probe() Foo() Next()\", \"\") Mark()"));
  // The nested sequence stops at Foo; the outer one goes on.
  EXPECT_EQ(CallText(), "Probe:args=0,busy=1,quiet=0 Mark");
  EXPECT_EQ(MessageIds(), std::vector<unsigned>{719});
  // The count must return to zero even though the nested run failed.
  EXPECT_EQ(app.interpreter.busy_count, 0);
}

// One row of the flag test. The function picks the group to compare, so that one table can cover
// settings held in separate fields, and in separate types.
struct FlagCase {
  const char* command;
  std::function<uint32_t(const shell::Settings&)> value;
  uint32_t expected;
};

TEST_F(CommandsTest, FlagCommandsChangeEachGroup) {
  auto view = [](const shell::Settings& s) { return s.view_flags; };
  // Expected values include the bits a new Settings already has. The dialect starts at 32 and
  // takes only the low half of the argument: 0x12340005 adds 5 to give 37, and toggling 0xFFFF0020
  // flips 32 off to give 0. EditFind keeps its starting 8 beside the new top bit, and clearing bit
  // 1 of View turns 0x1A9 into 0x1A8. Group names match in any case.
  const FlagCase cases[] = {
      {"SetFlag(dialect, 0x12340005)",
       [](const shell::Settings& s) { return uint32_t{s.spell_dialect}; },
       32 | 5},
      {"ToggleFlag(Dialect, 0xFFFF0020)",
       [](const shell::Settings& s) { return uint32_t{s.spell_dialect}; }, 0},
      {"SetFlag(EditFind, 0x80000000)",
       [](const shell::Settings& s) { return s.edit_find_flags; }, 0x80000008},
      {"SetFlag(EXPORT, 3)",
       [](const shell::Settings& s) { return s.export_flags; }, 3},
      {"SetFlag(File, 0x10)",
       [](const shell::Settings& s) { return s.file_flags; }, 0x10},
      {"SetFlag(Import, 0x7)",
       [](const shell::Settings& s) { return s.import_flags; }, 7},
      {"ClearFlag(Log, 0xFFFFFF00)",
       [](const shell::Settings& s) { return s.log_flags; }, 0x7B},
      {"ToggleFlag(Print, 0x101)",
       [](const shell::Settings& s) { return s.print_flags; }, 0x101},
      {"SetFlag(record, 2)",
       [](const shell::Settings& s) { return s.record_flags; }, 2},
      {"ClearFlag(Search, 0x4)",
       [](const shell::Settings& s) { return s.search_flags; }, 0x10},
      {"ToggleFlag(Sort, 1)",
       [](const shell::Settings& s) { return s.sort_flags; }, 1},
      {"SetFlag(Spell, 64)",
       [](const shell::Settings& s) { return s.spell_flags; }, 64},
      {"ClearFlag(View, 1)", view, 0x1A8},
      // Nothing changes without both arguments or with an unknown group.
      {"SetFlag(View)", view, 0x1A9},
      {"SetFlag(Views, 2)", view, 0x1A9},
  };
  for (const FlagCase& c : cases) {
    // Each row starts from the defaults, so its expected value does not depend on the rows before
    // it.
    app.settings = shell::Settings();
    EXPECT_TRUE(Run(c.command)) << c.command;
    EXPECT_EQ(c.value(app.settings), c.expected) << c.command;
  }
}

TEST_F(CommandsTest, ViewFlagsHideAndRestoreTheMenuBar) {
  // 4096 is 0x1000, the bit that hides the menu bar, so setting it detaches the menu and 0x1A9
  // becomes 0x11A9. The toggle below clears it and must attach the menu again at once.
  EXPECT_TRUE(Run("SetFlag(view, 4096)"));
  EXPECT_FALSE(app.menu.attached);
  EXPECT_EQ(app.settings.view_flags, 0x11A9u);
  EXPECT_TRUE(Run("ToggleFlag(View, 0x1000)"));
  EXPECT_TRUE(app.menu.attached);
  EXPECT_EQ(app.settings.view_flags, 0x1A9u);
}

TEST_F(CommandsTest, FileCommandRunsTheFileWithoutCommentsOrBlankLines) {
  // The file mixes CR LF with bare LF, has a comment of each sort, blank lines and a command split
  // over two lines. The commands inside the comments must not run.
  std::string path =
      WriteFile("start.cmd",
                "# a comment Mark()\r\n\r\n; another Mark()\nFind(a\n  b)\r\n"
                "Widen(\"x y\")\n\nNext()");
  // The Probe calls on either side show that the outer sequence goes on after the file, with its
  // own arguments. Find receives three spaces: one for the line break and the two that begin the
  // second line.
  EXPECT_TRUE(Run("Probe() FileCommand(\"" + path + "\") Probe(1)"));
  // The two lines of Find are joined with one space.
  EXPECT_EQ(CallText(),
            "Probe:args=0,busy=1,quiet=0 Find<a   b> Widen<x y> Next "
            "Probe:args=1,busy=1,quiet=0");
  EXPECT_TRUE(ui.message_boxes().empty());
}

TEST_F(CommandsTest, FileCommandRestoresTheCallersSlots) {
  std::string path = WriteFile("probe.cmd", "Probe()");
  // FileCommand is called directly here, so the test sets up by hand what the interpreter would:
  // the busy count and the argument slots, with the path in the first.
  app.interpreter.busy_count = 1;  // as inside a command
  app.interpreter.slots[0] = path;
  app.interpreter.slots[1] = "second";
  commands::FileCommand(app);
  // The command in the file sees no arguments, although two slots were filled when the file was
  // started.
  EXPECT_EQ(CallText(), "Probe:args=0,busy=1,quiet=0");
  EXPECT_EQ(app.interpreter.busy_count, 1);
  EXPECT_EQ(*app.interpreter.slots[0], path);
  EXPECT_EQ(*app.interpreter.slots[1], "second");
}

TEST_F(CommandsTest, FileCommandOfUnreadableFilesRunsNothing) {
  // The length 9 keeps the zero byte and the two bytes after it; without it the string would end
  // after "Next()" and the file would be an ordinary command file.
  std::string binary =
      WriteFile("binary.cmd", std::string("Next()\0\x01\x02", 9));
  struct Case {
    std::string path;
    unsigned message;
  };
  // A directory and a path that does not exist both give 300, a file with binary contents 303.
  const Case cases[] = {
      {directory, 300}, {binary, 303}, {directory + "/missing.cmd", 300}};
  for (const Case& c : cases) {
    ui.ClearLines();
    // Taken just before the run, so the check finds exactly one new box per row, whatever was
    // shown earlier.
    size_t shown = ui.message_boxes().size();
    // The command reports success even when its file cannot be read, so a sequence would go on;
    // RunCommandFile below returns false for the same path.
    EXPECT_TRUE(Run("FileCommand(\"" + c.path + "\")"));
    ASSERT_EQ(ui.message_boxes().size(), shown + 1) << c.path;
    EXPECT_EQ(ui.message_boxes().back().message_id, c.message) << c.path;
    EXPECT_FALSE(commands::RunCommandFile(app, c.path));
  }
  EXPECT_EQ(CallText(), "");
  // Without a path the command still counts as run.
  EXPECT_TRUE(Run("FileCommand()"));
}

TEST_F(CommandsTest, CommandFileThatRunsItselfStops) {
  std::string path = directory + "/self.cmd";
  // The file has to name itself, so its path is put together before it is written.
  WriteFile("self.cmd", "Mark()\nFileCommand(\"" + path + "\")\n");
  EXPECT_TRUE(Run("FileCommand(\"" + path + "\")"));
  // Each level records one Mark before it starts the next, so the number of calls equals the
  // nesting limit.
  EXPECT_EQ(Calls().size(), size_t{commands::NestedRun::kMaxNesting});
  // Both counters must unwind to zero after the limit is hit, or later commands would run as if
  // still nested.
  EXPECT_EQ(app.interpreter.nesting_depth, 0);
  EXPECT_EQ(app.interpreter.busy_count, 0);
}

TEST_F(CommandsTest, StartUpFileRunsAtTopLevel) {
  std::string path = WriteFile("qlex.cmd", "Next()\n");
  // Here no command encloses the run, so the busy count starts at zero and must end there.
  EXPECT_TRUE(commands::RunCommandFile(app, path));
  EXPECT_EQ(CallText(), "Next");
  EXPECT_EQ(app.interpreter.busy_count, 0);
}

TEST_F(CommandsTest, MessageBoxIsShownEvenWhileQuiet) {
  // These boxes are kept in standard_boxes, apart from the numbered messages in message_boxes.
  EXPECT_TRUE(Run("Quiet(1) MessageBox(\"Done.\", Lexora, 0x30)"));
  ASSERT_EQ(ui.standard_boxes().size(), 1u);
  EXPECT_EQ(ui.standard_boxes()[0].text, "Done.");
  EXPECT_EQ(ui.standard_boxes()[0].caption, "Lexora");
  EXPECT_EQ(ui.standard_boxes()[0].style, 0x30u);
  EXPECT_EQ(ui.status_text(), "Lexora");
  // The style is needed too: with two arguments no box is added, and the count stays at 1.
  EXPECT_TRUE(Run("MessageBox(\"Done.\", Lexora)"));
  EXPECT_EQ(ui.standard_boxes().size(), 1u);
}

TEST_F(CommandsTest, SetTitleKeepsSixtyThreeCharacters) {
  // Seventy characters go in and the first 63 are kept, both in the state and on the frame.
  std::string title(70, 't');
  EXPECT_TRUE(Run("SetTitle(" + title + ")"));
  EXPECT_EQ(app.program_title, title.substr(0, 63));
  EXPECT_EQ(ui.frame_title(), app.program_title);
  // Without an argument the title stays, and is not emptied.
  EXPECT_TRUE(Run("SetTitle()"));
  EXPECT_EQ(app.program_title, title.substr(0, 63));
}

TEST_F(CommandsTest, DirectoryCommands) {
  platform::Files& files = *app.platform.files;
  std::filesystem::create_directory(directory + "/notes");
  EXPECT_TRUE(Run("Cd(\"" + directory + "/notes\")"));
  EXPECT_EQ(files.CurrentDirectory(), directory + "/notes");

  // The home directory is stored with a slash at its end, while the current directory is reported
  // without one.
  app.home_directory = directory + "/";
  // Run one after another with no database open, the three commands end in the home directory.
  EXPECT_TRUE(Run("CdApplication() CdDatabase() Cd()"));
  EXPECT_EQ(files.CurrentDirectory(), directory);

  // A directory that is not there changes nothing and shows nothing.
  EXPECT_TRUE(Run("Cd(\"" + directory + "/nowhere\") Next()"));
  EXPECT_EQ(files.CurrentDirectory(), directory);
  EXPECT_TRUE(ui.message_boxes().empty());
  EXPECT_EQ(CallText(), "Next");
}

TEST_F(CommandsTest, DeleteMenuRemovesTheCommandsItem) {
  // "find" matches Find in any case and removes its item 1201. Quiet and the unknown name remove
  // nothing, and neither stops the sequence.
  EXPECT_TRUE(Run("DeleteMenu(find) DeleteMenu(Quiet) DeleteMenu(Nothing)"));
  EXPECT_EQ(app.menu.deleted_items, std::set<int>{1201});
}

TEST_F(CommandsTest, SpellingCommandsDoNothing) {
  EXPECT_TRUE(Run("EditSpell() Spell(x) SpellOptions()"));
  // The menu numbers reach the same commands: 1109 is shared by EditSpell and Spell, 1130 belongs
  // to SpellOptions.
  EXPECT_TRUE(commands::RunMenuCommand(app, 1109));
  EXPECT_TRUE(commands::RunMenuCommand(app, 1130));
  EXPECT_TRUE(ui.message_boxes().empty());
}

TEST_F(CommandsTest, HelpAboutChoosesTheBox) {
  struct Case {
    const char* text;
    bool shift;
    int dialog;
  };
  // An argument decides over the Shift key: 1 opens the extended box (2700) without Shift, and 0
  // opens the plain one (100) with it. Shift counts only when no argument is given.
  const Case cases[] = {{"HelpAbout()", false, 100},
                        {"HelpAbout()", true, 2700},
                        {"HelpAbout(1)", false, 2700},
                        {"HelpAbout(0)", true, 100}};
  for (const Case& c : cases) {
    ui.set_shift_held(c.shift);
    EXPECT_TRUE(Run(c.text));
    ASSERT_FALSE(ui.dialogs_run().empty());
    EXPECT_EQ(ui.dialogs_run().back(), c.dialog) << c.text;
  }
}

TEST_F(CommandsTest, HelpAboutShowsTheModelsItMade) {
  // Both handlers write to this string, the extended box its fold table and the plain one its
  // title, so the value shows which box ran and that its model was filled before it opened.
  std::string seen;
  ui.SetDialogHandler(
      commands::ExtendedAboutModel::kDialog,
      [&seen](platform::DialogModel& dialog) {
        // The cast holds because the handler is set for this model's own dialog number.
        seen = static_cast<commands::ExtendedAboutModel&>(dialog).fold_table;
        return true;
      });
  ui.SetDialogHandler(commands::AboutModel::kDialog,
                      [&seen](platform::DialogModel& dialog) {
                        seen = static_cast<commands::AboutModel&>(dialog).title;
                        return true;
                      });
  app.program_title = "Notes";
  EXPECT_TRUE(Run("HelpAbout(1)"));
  EXPECT_EQ(seen, "(None loaded - using internal table)");
  EXPECT_TRUE(Run("HelpAbout(0)"));
  EXPECT_EQ(seen, "Notes");
}

// Paths set in the state must appear unchanged in the model, and those left unset, such as the
// glossary and the database, as empty strings.
TEST_F(CommandsTest, ExtendedAboutNamesTheFilesInUse) {
  app.environment.program_directory = "/usr/bin";
  app.definitions_file = "/home/u/qlex.def";
  app.help_file = "/usr/share/lexora/help/index.html";
  app.word_lists.synonyms = shell::WordList{"", "/home/u/synonym.lst"};
  commands::ExtendedAboutModel model = commands::MakeExtendedAboutModel(app);
  // The system's name and version depend on the machine running the test, so they are compared
  // with what the platform reports.
  platform::SystemName system = platform::CurrentSystemName();
  EXPECT_FALSE(system.name.empty());
  EXPECT_EQ(model.system_name, system.name);
  EXPECT_EQ(model.system_version, system.version);
  EXPECT_EQ(model.code_page, 1252u);
  EXPECT_EQ(model.application_path, "/usr/bin");
  EXPECT_EQ(model.definitions_file, "/home/u/qlex.def");
  EXPECT_EQ(model.synonym_file, "/home/u/synonym.lst");
  EXPECT_EQ(model.glossary_file, "");
  EXPECT_EQ(model.help_file, "/usr/share/lexora/help/index.html");
  EXPECT_EQ(model.fold_table, "(None loaded - using internal table)");
  EXPECT_EQ(model.database, "");
  // The model made above keeps its old values, so a new one is made to see the path take the place
  // of the internal table's note.
  app.fold_table_path = "/home/u/qlex1250.bin";
  EXPECT_EQ(commands::MakeExtendedAboutModel(app).fold_table,
            "/home/u/qlex1250.bin");
  EXPECT_EQ(commands::MakeAboutModel(app).version, "Nov94");
}

}  // namespace
}  // namespace lexora::testing
