// A message raised while a command file runs names the file and the line of
// the command that raised it.

#include <string>
#include <vector>

#include "commands/command_file.h"
#include "commands/interpreter.h"
#include "commands_fixture.h"
#include "gtest/gtest.h"

namespace lexora::testing {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kAsk =
    "Are you sure you want to run a sequence of commands on all the records "
    "in the hit list? -> Cancel";

class CommandFilePlaceTest : public CommandsTest {
 protected:
  // Files are named as a person would, from the directory they are in.
  void SetUp() override { headless.files.SetCurrentDirectory(directory); }
};

TEST_F(CommandFilePlaceTest, EachMessageNamesTheLineOfItsCommand) {
  WriteFile("run.cmd",
            "# skipped, but counted\n"
            "Next()\n"
            "\n"
            "Mark()  Ask()\r\n"
            "Find(a,\n"
            "  b) Foo()\n"
            "Next()\n");
  EXPECT_FALSE(commands::RunCommandFile(app, "run.cmd"));
  // Foo is read on the line after the one where Find began.
  EXPECT_EQ(ui.lines(),
            (Lines{std::string("[455] run.cmd:4: ") + kAsk,
                   "[719] run.cmd:6: Error! Unknown command 'Foo'!"}));
  EXPECT_EQ(CallText(), "Next Mark Ask=4096 Find<a><b>");
  // Outside the file, messages name no place.
  EXPECT_FALSE(Run("Foo()"));
  EXPECT_EQ(ui.lines().back(), "[719] Error! Unknown command 'Foo'!");
  EXPECT_EQ(app.messages.command_file, "");
}

TEST_F(CommandFilePlaceTest, NestedRunsKeepTheirPlaces) {
  WriteFile("inner.cmd", "\nAsk()\n");
  WriteFile("outer.cmd",
            "Ask()\n"
            "FileCommand(inner.cmd)\n"
            "IfStatus(0, \"\", \"Ask()\")\n"
            "Ask()\n"
            "FileCommand(missing.cmd)\n"
            "Ask()\n");
  EXPECT_TRUE(Run("FileCommand(outer.cmd)"));
  EXPECT_EQ(
      ui.lines(),
      (Lines{
          std::string("[455] outer.cmd:1: ") + kAsk,
          std::string("[455] inner.cmd:2: ") + kAsk,
          // Text run by a command of the file is at that command's line.
          std::string("[455] outer.cmd:3: ") + kAsk,
          std::string("[455] outer.cmd:4: ") + kAsk,
          // The file that cannot be read is the reading command's failure.
          "[300] outer.cmd:5: Cannot open 'missing.cmd': No such file or "
          "directory.",
          std::string("[455] outer.cmd:6: ") + kAsk,
      }));
}

TEST_F(CommandFilePlaceTest, AFileThatCannotBeReadAtTopLevelHasNoPlace) {
  WriteFile("binary.cmd", std::string("Next()\0\x01", 8));
  EXPECT_FALSE(commands::RunCommandFile(app, "binary.cmd"));
  EXPECT_EQ(ui.lines(),
            (Lines{"[303] File 'binary.cmd' is in an unknown format."}));
  EXPECT_EQ(CallText(), "");
}

}  // namespace
}  // namespace lexora::testing
