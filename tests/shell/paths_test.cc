/*
 * Checks how the shell turns environment variables, an argument and the current directory into
 * directories and file paths. The first tests are tables: a row goes through one function and its
 * returned string is compared, with MakeEnvironment building the variables where they matter.
 * EnsureDirectory is tried on the real disk instead. The StartFileTest tests work on a fake app,
 * whose current, home, settings and program directories decide where a start file, a user file or
 * the help is found. The rows fix the order of the search as much as the spelling of the result,
 * such as a final '/' or a '..' that stays.
 */
#include "shell/paths.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "shell/fakes.h"

namespace lexora::shell {
namespace {

using Variables = std::vector<std::pair<std::string, std::string>>;

// Both parameters are taken by value, so a const table row is copied and can still be read
// afterwards for the failure message.
platform::Environment MakeEnvironment(Variables variables,
                                      std::string program_directory = "") {
  platform::Environment env;
  env.variables = std::move(variables);
  env.program_directory = std::move(program_directory);
  return env;
}

// The order is LEXORA_WINDIR, then an absolute XDG_CONFIG_HOME, then HOME; the position in the
// list does not matter, as HOME stands first in rows where another variable wins. LEXORA_WINDIR is
// the directory itself, less its trailing slashes, while the other two get "lexora" or
// ".config/lexora" appended. A variable set to an empty value counts as unset, and with none left
// the answer is an empty string.
TEST(SettingsDirectory, ChoosesTheFirstVariableThatIsSet) {
  struct Case {
    Variables variables;
    std::string expected;
  } cases[] = {
      {{{"HOME", "/home/ann"}}, "/home/ann/.config/lexora"},
      {{{"HOME", "/home/ann/"}}, "/home/ann/.config/lexora"},
      {{{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/cfg/"}}, "/cfg/lexora"},
      // A relative XDG_CONFIG_HOME does not count.
      {{{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "cfg"}},
       "/home/ann/.config/lexora"},
      {{{"HOME", "/home/ann"},
        {"XDG_CONFIG_HOME", "/cfg"},
        {"LEXORA_WINDIR", "/Win/Dir//"}},
       "/Win/Dir"},
      {{{"LEXORA_WINDIR", ""}, {"XDG_CONFIG_HOME", "/cfg"}}, "/cfg/lexora"},
      // The name of this variable is exact.
      {{{"lexora_windir", "/w"}, {"HOME", "/h"}}, "/h/.config/lexora"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // The last row has no variables, and back() on an empty vector is undefined, hence the test
    // before it.
    EXPECT_EQ(SettingsDirectory(MakeEnvironment(c.variables)), c.expected)
        << (c.variables.empty() ? "" : c.variables.back().first);
  }
}

TEST(DataDirectory, XdgDataHomeElseTheHomesShare) {
  struct Case {
    Variables variables;
    std::string expected;
  } cases[] = {
      {{{"HOME", "/home/ann/"}}, "/home/ann/.local/share/lexora"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data/"}}, "/data/lexora"},
      // A relative XDG_DATA_HOME does not count, nor does LEXORA_WINDIR.
      {{{"HOME", "/h"}, {"XDG_DATA_HOME", "data"}}, "/h/.local/share/lexora"},
      {{{"LEXORA_WINDIR", "/w"}}, ""},
  };
  for (const Case& c : cases) {
    // Each row must name at least one variable, since back() is called here without a test for an
    // empty list.
    EXPECT_EQ(DataDirectory(MakeEnvironment(c.variables)), c.expected)
        << c.variables.back().second;
  }
}

TEST(EnsureDirectory, CreatesMissingParents) {
  // The process id keeps test processes running side by side out of each other's directory.
  std::filesystem::path base = std::filesystem::temp_directory_path() /
                               ("lexora-paths-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left; otherwise the directories could
  // exist already and the first EnsureDirectory would prove nothing.
  std::filesystem::remove_all(base);
  std::string nested = (base / "a" / "lexora").string();
  // The base is gone too, so this one call has to make three levels: the base, "a" and "lexora".
  EXPECT_TRUE(EnsureDirectory(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(EnsureDirectory(nested));  // already there
  std::filesystem::remove_all(base);
  EXPECT_FALSE(EnsureDirectory(""));
}

// The join works on the text: "." parts and doubled slashes go, but ".." stays, because dropping
// it together with the part before it could name another place when that part is a symbolic link.
// A trailing slash of the path is kept, and an empty path gives the current directory with a slash
// at its end.
TEST(MakeAbsolute, JoinsAndTidiesWithoutChangingCase) {
  struct Case {
    const char* path;
    const char* current;
    const char* expected;
  } cases[] = {
      {"db.tex", "/Work/Data", "/Work/Data/db.tex"},
      {"./Sub//DB.TEX", "/Work/", "/Work/Sub/DB.TEX"},
      {"/Abs/./File", "/ignored", "/Abs/File"},
      {"../up/x", "/a/b", "/a/b/../up/x"},
      {"dir/", "/w", "/w/dir/"},
      {"", "/w", "/w/"},
      {".", "/", "/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MakeAbsolute(c.path, c.current), c.expected) << c.path;
  }
}

// Only a dot within the last path component starts an extension, so "/data.d/db" gains one instead
// of losing "d/db". A dot that begins the name does not count either: ".profile" becomes
// ".profile.tex". The new extension is given without its dot, and an empty one takes the old dot
// away too.
TEST(ChangeExtension, ReplacesOrAddsTheLastExtension) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  } cases[] = {
      {"db", "tex", "db.tex"},
      {"db.dat", "tex", "db.tex"},
      {"Archive.Old.DAT", "tex", "Archive.Old.tex"},
      {"/data.d/db", "tex", "/data.d/db.tex"},
      {"/data/DB.TEX", "rot", "/data/DB.rot"},
      {"db.", "tex", "db.tex"},
      {".profile", "tex", ".profile.tex"},
      {"/x/.hidden.lst", "bak", "/x/.hidden.bak"},
      {"db.tex", "", "db"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChangeExtension(c.path, c.extension), c.expected) << c.path;
  }
}

// The order is the argument, the qLex variable, then the program directory. Unlike LEXORA_WINDIR,
// this variable is matched in any case, and of two spellings the one listed first wins. A relative
// candidate is joined to the current directory, here "/Cur", and the result ends in a single '/'.
TEST(ResolveHomeDirectory, TakesTheFirstNonEmptyCandidate) {
  struct Case {
    const char* at_argument;
    Variables variables;
    const char* program_directory;
    const char* expected;
  } cases[] = {
      {"/Data/Home", {{"qLex", "/from/env"}}, "/opt/lexora/bin", "/Data/Home/"},
      {"", {{"qLex", "/from/env"}}, "/opt/lexora/bin", "/from/env/"},
      {"", {{"QLEX", "/Upper/Case/"}}, "/opt/lexora/bin", "/Upper/Case/"},
      {"", {{"qlex", "/first"}, {"QLex", "/second"}}, "/p", "/first/"},
      {"", {{"qLex", ""}}, "/opt/Lexora/bin", "/opt/Lexora/bin/"},
      {"", {{"qLexx", "/not/this"}}, "/opt/bin", "/opt/bin/"},
      {"Rel/Dir", {}, "/opt/bin", "/Cur/Rel/Dir/"},
      {"", {{"qLex", "env/Rel"}}, "/opt/bin", "/Cur/env/Rel/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveHomeDirectory(
                  c.at_argument,
                  MakeEnvironment(c.variables, c.program_directory), "/Cur"),
              c.expected)
        << c.at_argument << " " << c.expected;
  }
}

TEST(ResolveHomeDirectory, PassesOverAPathLongerThanTheLimit) {
  // One character more than kMaxPath, so the argument is passed over and the next candidate, the
  // program directory, is taken.
  std::string long_path = "/" + std::string(kMaxPath, 'x');
  EXPECT_EQ(
      ResolveHomeDirectory(long_path, MakeEnvironment({}, "/opt/bin"), "/"),
      "/opt/bin/");
  // The leading '/' and kMaxPath - 2 letters make kMaxPath - 1 characters; the added final '/'
  // brings the result to exactly kMaxPath, which is still accepted.
  std::string fits = "/" + std::string(kMaxPath - 2, 'y');  // with its '/'
  EXPECT_EQ(ResolveHomeDirectory(fits, MakeEnvironment({}, "/opt/bin"), "/"),
            fits + "/");
  // With no candidate at all the result stays empty and does not become "/", which would name the
  // root.
  EXPECT_EQ(ResolveHomeDirectory("", MakeEnvironment({}, ""), "/"), "");
}

// The current and the home directory differ, so a result shows which of them it came from. Tests
// that need a program or settings directory set it themselves.
class StartFileTest : public ::testing::Test {
 protected:
  StartFileTest() {
    t_.files.SetCurrentDirectory("/Work/Here");
    t_.app.home_directory = "/Home/Lex/";
  }
  testing::TestApp t_;
};

TEST_F(StartFileTest, PrefersTheCurrentDirectory) {
  // Both copies exist, so the order of the search alone decides.
  t_.files.AddFile("/Work/Here/Qlex.CMD", "x");
  t_.files.AddFile("/Home/Lex/Qlex.CMD", "y");
  EXPECT_EQ(FindStartFile(t_.app, "Qlex.CMD"), "/Work/Here/Qlex.CMD");
}

TEST_F(StartFileTest, FallsBackToTheHomeDirectory) {
  // Exists under another case only: a different file on this system.
  t_.files.AddFile("/Work/Here/qlex.cmd", "x");
  EXPECT_EQ(FindStartFile(t_.app, "Qlex.CMD"), "/Home/Lex/Qlex.CMD");
  // Whether or not it exists at home.
  EXPECT_EQ(FindStartFile(t_.app, "synonym.lst"), "/Home/Lex/synonym.lst");
}

TEST_F(StartFileTest, ThenWhatTheProgramWroteAndWhatItShips) {
  // The home directory is the program's: what it wrote there went to the
  // settings directory, and what it ships is beside it or in share/.
  t_.app.environment.program_directory = "/opt/lexora/bin";
  // Home equals the program directory but for the final slash; this is what brings the settings
  // directory into the search. name.lst lies in both the settings directory and share/, and the
  // settings copy wins.
  t_.app.home_directory = "/opt/lexora/bin/";
  t_.app.settings_directory = "/cfg/lexora";
  t_.files.AddFile("/opt/lexora/bin/../share/lexora/stopword.lst", "the");
  t_.files.AddFile("/opt/lexora/bin/../share/lexora/name.lst", "n");
  t_.files.AddFile("/cfg/lexora/name.lst", "mine");
  t_.files.AddFile("/opt/lexora/bin/qlex.def", "d");
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"stopword.lst", "/opt/lexora/bin/../share/lexora/stopword.lst"},
      {"name.lst", "/cfg/lexora/name.lst"},
      {"qlex.def", "/opt/lexora/bin/qlex.def"},
      // Nowhere: the home directory, where WritableStartFile redirects it.
      {"synonym.lst", "/opt/lexora/bin/synonym.lst"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindStartFile(t_.app, c.name), c.expected) << c.name;
  }
  // A home of the user's own comes first; the settings directory then
  // stands in for nothing, and the shipped files still serve.
  t_.app.home_directory = "/Home/Lex/";
  t_.files.AddFile("/Home/Lex/stopword.lst", "a");
  EXPECT_EQ(FindStartFile(t_.app, "stopword.lst"), "/Home/Lex/stopword.lst");
  // /cfg/lexora/name.lst still exists, yet it is skipped now that home is not the program
  // directory.
  EXPECT_EQ(FindStartFile(t_.app, "name.lst"),
            "/opt/lexora/bin/../share/lexora/name.lst");
}

// A directory of the right name is passed over, and the home path is returned although nothing
// exists there.
TEST_F(StartFileTest, ADirectoryIsNoFile) {
  t_.files.AddDirectory("/Work/Here/qlex.def");
  EXPECT_EQ(FindStartFile(t_.app, "qlex.def"), "/Home/Lex/qlex.def");
}

TEST_F(StartFileTest, AnAbsoluteNameStaysWhereItIs) {
  EXPECT_EQ(FindStartFile(t_.app, "/etc/Lexora/qlex.def"),
            "/etc/Lexora/qlex.def");
}

// A file the user names is where the name says, from the current
// directory: a file of that name at home changes nothing.
TEST_F(StartFileTest, AUserFileIsTakenFromTheCurrentDirectoryOnly) {
  t_.files.AddFile("/Home/Lex/out.hit", "x");
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      {"out.hit", "/Work/Here/out.hit"},
      {"Sub/./Out.txt", "/Work/Here/Sub/Out.txt"},
      {"../Up.tex", "/Work/Here/../Up.tex"},
      {"/abs/List.hit", "/abs/List.hit"},
      {"-", "-"},  // standard output
      {"./-", "/Work/Here/-"},
  };
  for (const Case& c : cases) {
    // ".." is left in place, as in MakeAbsolute. A bare "-" passes through unchanged, so a file
    // really called "-" has to be written "./-".
    EXPECT_EQ(UserFilePath(t_.app, c.name), c.path) << c.name;
  }
}

TEST_F(StartFileTest, ResolvesHomeAndHelpFromTheCurrentDirectory) {
  t_.app.environment.program_directory = "/opt/Lexora/bin";
  t_.app.settings_directory = "/cfg/lexora";
  // The help exists only below the new home, so it is found only if the home directory is settled
  // before the help is looked for.
  t_.files.AddFile("/Work/Here/Data/help/index.html", "help");
  ResolveHomeAndHelp(t_.app, "Data");
  EXPECT_EQ(t_.app.home_directory, "/Work/Here/Data/");
  EXPECT_EQ(t_.app.help_file, "/Work/Here/Data/help/index.html");
}

TEST_F(StartFileTest, LooksForTheHelpInItsOrder) {
  t_.app.environment.program_directory = "/opt/Lexora/bin";
  t_.app.settings_directory = "/cfg/lexora";
  const std::string places[] = {
      "/opt/Lexora/bin/help/index.html",
      "/opt/Lexora/bin/../share/lexora/help/index.html",
      "/Home/Lex/help/index.html",
      "/cfg/lexora/help/index.html",
  };
  EXPECT_EQ(ResolveHelpFile(t_.app), "");
  // Added from the last place to the first, each new one wins.
  for (int i = 3; i >= 0; --i) {
    // Places added earlier stay, so in the last round all four exist and the program directory's
    // copy must win.
    t_.files.AddFile(places[i], "help");
    EXPECT_EQ(ResolveHelpFile(t_.app), places[i]);
  }
}

}  // namespace
}  // namespace lexora::shell

namespace lexora::shell {
namespace {

// Only a file directly in the program directory is moved to the settings directory, under its own
// name. A path elsewhere, or in a subdirectory of the program directory, comes back unchanged.
TEST(WritableStartFile, MovesFilesOfTheProgramDirectoryToTheSettings) {
  AppState app;
  app.environment.program_directory = "/opt/lexora/bin";
  app.settings_directory = "/home/ann/.config/lexora";
  EXPECT_EQ(WritableStartFile(app, "/opt/lexora/bin/searches.lst"),
            "/home/ann/.config/lexora/searches.lst");
  EXPECT_EQ(WritableStartFile(app, "/home/ann/notes/searches.lst"),
            "/home/ann/notes/searches.lst");
  EXPECT_EQ(WritableStartFile(app, "/opt/lexora/bin/sub/x.lst"),
            "/opt/lexora/bin/sub/x.lst");
}

}  // namespace
}  // namespace lexora::shell
