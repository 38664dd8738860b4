/*
 * Feeds command text, menu numbers and posted text to the interpreter and compares the trace of
 * handler calls with what the text should have run. A run reads a name and its arguments, fills
 * the argument slots, calls the handler, then moves on; an error ends that text but keeps what
 * already ran. The busy count, quiet level and slots are shared state, so many tests check that
 * they are back at zero afterwards. Text posted while idle waits until RunPostedCommands runs it.
 */
#include "commands/interpreter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "commands/control_commands.h"
#include "commands_fixture.h"
#include "shell/input_box.h"
#include "shell/run_flags.h"
#include "shell/time_format.h"

namespace lexora::testing {
namespace {

using commands::Argument;
using commands::ArgumentCount;
using commands::ArgumentsMissing;
using commands::RunCommandText;
using commands::RunMenuCommand;

struct SyntaxCase {
  const char* text;
  const char* calls;  // what ran, as CallText() writes it
  bool ok;
  std::vector<unsigned> messages;  // the message boxes shown
};

// GoogleTest builds a new fixture for each row, so a row that fails or leaves state behind cannot
// affect the next.
class SyntaxTest : public CommandsTest,
                   public ::testing::WithParamInterface<SyntaxCase> {};

// The last three checks matter most for the failing rows: an early exit must still give back the
// busy count, the quiet level and the slots.
TEST_P(SyntaxTest, RunsWhatTheTextSays) {
  const SyntaxCase& c = GetParam();
  EXPECT_EQ(Run(c.text), c.ok);
  EXPECT_EQ(CallText(), c.calls);
  EXPECT_EQ(MessageIds(), c.messages);
  EXPECT_EQ(app.interpreter.busy_count, 0);
  EXPECT_EQ(app.messages.quiet_level, 0);
  EXPECT_EQ(ArgumentCount(app), 0);
}

// A numeric escape takes decimal digits and keeps the low eight bits: \300 is 300 - 256 = 44, a
// comma, and \0656 is 656 - 512 = 144, or 0x90. A lone separator, as in Find(;), gives one empty
// argument, while Find() gives none. Ten arguments are accepted and an eleventh is error 704. Some
// literals are split after \x93 or \x91 because a C++ hex escape would otherwise swallow a
// following letter a as another digit.
const SyntaxCase kSyntaxCases[] = {
    // Names: any case; anything that is not a name character separates.
    {"findall(apple)", "FindAll<apple>", true, {}},
    {"Find Widen(pear)", "Find Widen<pear>", true, {}},
    {"Find(a)Next()", "Find<a> Next", true, {}},
    {",;Next()\r\n\tMark ()", "Next Mark", true, {}},
    {"", "", true, {}},
    {"  ;;, ", "", true, {}},
    // Separators: ';' always, the list separator ',' here; none inside quotes.
    {"Find(\"a;b\")", "Find<a;b>", true, {}},
    {"Find(a;b)", "Find<a><b>", true, {}},
    {"Find(a,b)", "Find<a><b>", true, {}},
    {"Find( a b  ;c )", "Find<a b><c>", true, {}},
    {"Find(\" a \")", "Find< a >", true, {}},
    {"Find()", "Find", true, {}},
    {"Find(;)", "Find<>", true, {}},
    {"Find(\"\")", "Find<>", true, {}},
    {"Find(\"a\" b)", "Find<a><b>", true, {}},
    // The four quote pairs.
    {"Find('x\"y')", "Find<x\"y>", true, {}},
    {"Find(\x93"
     "a)b;c\x94)",
     "Find<a)b;c>",
     true,
     {}},
    {"Find(\x91"
     "a'b\x92)",
     "Find<a'b>",
     true,
     {}},
    // Escapes, only inside quotes.
    {"Insert(\"\\65\\66\\n\")", "Insert<AB\n>", true, {}},
    {"Insert(\\65)", "Insert<\\65>", true, {}},
    {"Insert(\"\\a\\b\\f\\r\\s\\t\\v\")", "Insert<\a\b\f\r \t\v>", true, {}},
    {"Insert(\"\\300\\q\\\\\\\"\")", "Insert<,q\\\">", true, {}},
    {"Insert(\"\\0656\")", "Insert<\x90>", true, {}},
    // Errors: the rest of the text is not run.
    {"Find(x", "", false, {704}},
    {"Find(x y", "", false, {704}},
    {"Next() Find(\"abc) Mark()", "Next", false, {704}},
    {"Foo() Find(x)", "", false, {719}},
    {"Next() Foo() Find(x)", "Next", false, {719}},
    {"FileExit$()", "", false, {719}},
    {"Find(1;2;3;4;5;6;7;8;9;10)",
     "Find<1><2><3><4><5><6><7><8><9><10>",
     true,
     {}},
    {"Find(1;2;3;4;5;6;7;8;9;10;11)", "", false, {704}},
    // Brackets: quiet inside, and the messages are not shown.
    {"[Probe()]", "Probe:args=0,busy=1,quiet=1", true, {}},
    {"[Foo()]", "", false, {}},
    {"[[ Next() ]] ", "Next", true, {}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SyntaxCase. Failures then show the command text instead of raw bytes.
void PrintTo(const SyntaxCase& c, std::ostream* out) { *out << c.text; }

INSTANTIATE_TEST_SUITE_P(Cases, SyntaxTest, ::testing::ValuesIn(kSyntaxCases),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so the index is used and not the text. Inserting a row
                           // renumbers those after it.
                           return "Case" + std::to_string(info.index);
                         });

TEST_F(CommandsTest, UnknownCommandNamesWhatWasRead) {
  EXPECT_FALSE(Run("Foo() Find(x)"));
  ASSERT_EQ(ui.message_boxes().size(), 1u);
  EXPECT_EQ(ui.message_boxes()[0].text, "Error! Unknown command 'Foo'!");

  // The dollar sign is not a name character, so the name ends before it and the message says
  // FileExit.
  EXPECT_FALSE(Run("FileExit$"));
  ASSERT_EQ(ui.message_boxes().size(), 2u);
  EXPECT_EQ(ui.message_boxes()[1].text, "Error! Unknown command 'FileExit'!");
  EXPECT_EQ(ui.message_boxes()[1].message_id, 719u);
}

// With the message muted, the false result is the only sign of the error. Next has already run by
// then and Mark is never reached.
TEST_F(CommandsTest, BracketedErrorIsNotShownButEndsTheRun) {
  EXPECT_FALSE(Run("[Next() Foo() Mark()]"));
  EXPECT_EQ(CallText(), "Next");
  EXPECT_TRUE(ui.message_boxes().empty());
  // Quiet(1) runs before the unclosed argument list is read, so error 704 is muted without any
  // brackets.
  EXPECT_FALSE(Run("Quiet(1) Find(x"));
  EXPECT_TRUE(ui.message_boxes().empty());
}

// The message holds the first 31 characters, but all forty are consumed; otherwise the last nine
// would be read as another command.
TEST_F(CommandsTest, OverlongNameIsOneUnknownCommand) {
  // Forty name characters: not a command and not the start of a second one.
  std::string name(40, 'x');
  // Starting with a real command name makes a match on the prefix alone show up as a Next call.
  name.replace(0, 4, "Next");
  EXPECT_FALSE(Run(name + "() Mark()"));
  EXPECT_EQ(CallText(), "");
  ASSERT_EQ(ui.message_boxes().size(), 1u);
  EXPECT_EQ(ui.message_boxes()[0].text,
            "Error! Unknown command '" + name.substr(0, 31) + "'!");
}

TEST_F(CommandsTest, NamesLongerThanTableNamesNeverMatch) {
  EXPECT_FALSE(Run("FindAllxxxxxxxxxxxxxxxxx()"));  // 24 characters
  EXPECT_EQ(CallText(), "");
}

// With a full stop as the list separator the comma is plain text, so "a,b" stays one argument. The
// semicolon still splits.
TEST_F(CommandsTest, ListSeparatorComesFromCountrySettings) {
  app.country.s_list = ".";
  EXPECT_TRUE(Run("Find(a,b.c;d)"));
  EXPECT_EQ(CallText(), "Find<a,b><c><d>");
}

// The word must be the whole argument: case and a trailing dollar sign do not matter, but
// ClipboardX is left as written.
TEST_F(CommandsTest, ClipboardReplacesTheArgumentQuotedOrNot) {
  headless.clipboard.SetText("apple pie");
  EXPECT_TRUE(Run("Find(Clipboard) Find(\"clipboard$\") Find(ClipboardX)"));
  EXPECT_EQ(CallText(), "Find<apple pie> Find<apple pie> Find<ClipboardX>");
}

// A clipboard in use, an empty one and none at all each give one empty argument. The argument is
// not dropped and the run does not fail.
TEST_F(CommandsTest, ClipboardWithoutTextGivesEmptyArgument) {
  headless.clipboard.SetText("unseen");
  headless.clipboard.set_in_use(true);
  EXPECT_TRUE(Run("Find(Clipboard)"));
  headless.clipboard.set_in_use(false);
  headless.clipboard.Clear();
  EXPECT_TRUE(Run("Find(Clipboard)"));
  EXPECT_EQ(CallText(), "Find<> Find<>");
  app.platform.clipboard = nullptr;
  Calls().clear();
  EXPECT_TRUE(Run("Find(CLIPBOARD)"));
  EXPECT_EQ(CallText(), "Find<>");
}

// A max_line of 8 leaves seven characters for the value, so the ten digits from the clipboard end
// at 6.
TEST_F(CommandsTest, ReplacedValuesAreCutToMaxLine) {
  app.settings.max_line = 8;
  headless.clipboard.SetText("0123456789");
  EXPECT_TRUE(Run("Find(Clipboard; 0123456789)"));
  // Only the replaced value is cut; written text is the caller's.
  EXPECT_EQ(CallText(), "Find<0123456><0123456789>");
}

// Unknown {@...} variables become empty, but a plain field reference keeps its braces when there
// is no record to read. Quotes do not stop the replacement.
TEST_F(CommandsTest, VariablesSelectionAndFieldsWithoutDatabase) {
  EXPECT_TRUE(Run(
      "Find({@Count}; {@Page}; Selection; {Title}; \"{@Date}\"; {@Nothing})"));
  std::string date =
      shell::FormatShortDate(app.country, headless.settable_clock.Now());
  EXPECT_EQ(CallText(), "Find<0><0><><{Title}><" + date + "><>");
}

// The log shows the table's spelling, so NEXT is logged as Next. It also shows that parentheses
// are optional.
TEST_F(CommandsTest, EachCommandIsLoggedWithItsTableName) {
  EXPECT_TRUE(Run("findall(x) NEXT"));
  EXPECT_EQ(LoggedLines(),
            (std::vector<std::string>{"Command 'FindAll'", "Command 'Next'"}));
}

TEST_F(CommandsTest, PumpsAfterEachCommandRun) {
  EXPECT_TRUE(Run("Next Next Mark"));
  EXPECT_EQ(ui.pump_count(), 3);
}

// A skipped command counts as success, so the text goes on to Next, and it leaves no log line. The
// menu number takes the same path.
TEST_F(CommandsTest, ExclusiveCommandsAreSkippedSilentlyInSharedMode) {
  app.run_flags |= shell::kRunShared;
  EXPECT_TRUE(Run("FileReindex() Next()"));
  EXPECT_EQ(CallText(), "Next");
  EXPECT_TRUE(ui.message_boxes().empty());
  EXPECT_EQ(LoggedLines(), std::vector<std::string>{"Command 'Next'"});
  EXPECT_TRUE(RunMenuCommand(app, 1007));
  EXPECT_EQ(CallText(), "Next");

  app.run_flags &= ~shell::kRunShared;
  EXPECT_TRUE(Run("FileReindex(now)"));
  EXPECT_EQ(CallText(), "Next FileReindex<now>");
}

// A busy count of 1 stands for a run in progress. Both entry points must refuse without a message
// and without changing a count they did not raise.
TEST_F(CommandsTest, RefusedWhileBusy) {
  app.interpreter.busy_count = 1;
  EXPECT_FALSE(Run("Next()"));
  EXPECT_FALSE(RunMenuCommand(app, 1301));
  EXPECT_EQ(CallText(), "");
  EXPECT_EQ(app.interpreter.busy_count, 1);
  EXPECT_TRUE(ui.message_boxes().empty());
}

TEST_F(CommandsTest, HandlerSeesArgumentsAndBusyCount) {
  EXPECT_TRUE(Run("Probe(a;b)"));
  EXPECT_EQ(CallText(), "Probe:args=2,busy=1,quiet=0");
  // The slots are emptied when the run ends, so arguments can be read only while the handler is
  // running.
  EXPECT_FALSE(Argument(app, 1).has_value());
}

// Positions count from 1, so 0 and 11 lie outside the ten slots. A slot holding an empty string
// still counts as an argument; only an unset one does not.
TEST_F(CommandsTest, ArgumentAccessors) {
  app.interpreter.slots[0] = "one";
  app.interpreter.slots[1] = "";
  EXPECT_EQ(ArgumentCount(app), 2);
  EXPECT_FALSE(ArgumentsMissing(app, 0));
  EXPECT_FALSE(ArgumentsMissing(app, 2));
  EXPECT_TRUE(ArgumentsMissing(app, 3));
  EXPECT_TRUE(ArgumentsMissing(app, 11));
  EXPECT_EQ(*Argument(app, 1), "one");
  EXPECT_EQ(*Argument(app, 2), "");
  EXPECT_FALSE(Argument(app, 3).has_value());
  EXPECT_FALSE(Argument(app, 0).has_value());
  EXPECT_FALSE(Argument(app, 11).has_value());
}

TEST_F(CommandsTest, MenuCommandRunsFirstRowWithTheNumber) {
  // The leftover argument must be gone before the handler runs, or the trace would read
  // Find<stale>.
  app.interpreter.slots[0] = "stale";
  EXPECT_TRUE(RunMenuCommand(app, 1201));  // Find before SearchFind
  EXPECT_EQ(CallText(), "Find");
  EXPECT_EQ(LoggedLines(), std::vector<std::string>{"Command 'Find'"});
  EXPECT_EQ(app.interpreter.last_command,
            app.interpreter.table.Find("Find")->handler);
  EXPECT_FALSE(RunMenuCommand(app, 4242));
  EXPECT_FALSE(RunMenuCommand(app, commands::kNoMenu));
  EXPECT_EQ(app.interpreter.busy_count, 0);
  EXPECT_EQ(ArgumentCount(app), 0);
}

TEST_F(CommandsTest, FileExitIsReachedOnlyByItsMenuNumber) {
  EXPECT_FALSE(Run("FileExit$()"));
  EXPECT_FALSE(app.quit_requested);
  EXPECT_TRUE(RunMenuCommand(app, 1013));
  EXPECT_TRUE(app.quit_requested);
}

// Repeat hands its own arguments on, so FindAll receives 3 and not the earlier x.
TEST_F(CommandsTest, RepeatRunsTheLastCommandWithItsOwnArguments) {
  EXPECT_TRUE(Run("FindAll(x) Repeat(3)"));
  EXPECT_EQ(CallText(), "FindAll<x> FindAll<3> FindAll<3> FindAll<3>");
  // Repeat never becomes the last command.
  Calls().clear();
  // Without a count the command runs once, and with no arguments, as it also does through the menu
  // number.
  EXPECT_TRUE(Run("Repeat()"));
  EXPECT_EQ(CallText(), "FindAll");
  Calls().clear();
  EXPECT_TRUE(RunMenuCommand(app, 1991));
  EXPECT_EQ(CallText(), "FindAll");
}

// Having nothing to repeat is not an error, and a count of zero or less runs nothing.
TEST_F(CommandsTest, RepeatOfNothingOrNoTimes) {
  EXPECT_TRUE(Run("Repeat(2)"));
  EXPECT_EQ(CallText(), "");
  EXPECT_TRUE(Run("Next Repeat(0) Repeat(-2)"));
  EXPECT_EQ(CallText(), "Next");
}

// Escape is looked at before the first repetition, so even a million leaves no call. The last
// command is kept, and Repeat(2) still finds Next.
TEST_F(CommandsTest, AWaitingEscapeStopsRepeat) {
  EXPECT_TRUE(Run("Next()"));
  Calls().clear();
  headless.ui.set_escape_pending(true);
  EXPECT_TRUE(Run("Repeat(1000000)"));
  EXPECT_EQ(CallText(), "");
  headless.ui.set_escape_pending(false);
  EXPECT_TRUE(Run("Repeat(2)"));
  EXPECT_EQ(CallText(), "Next<2> Next<2>");
}

TEST_F(CommandsTest, RepeatedNestingCommandRunsItsText) {
  // Repeat's first argument is both its count and IfStatus's mask: 64 is
  // the clipboard bit.
  headless.clipboard.SetText("x");
  EXPECT_TRUE(
      Run("IfStatus(64; \"Mark()\"; \"\") Repeat(64; \"Next()\"; \"\")"));
  // One Mark from IfStatus itself, then 64 runs of Next from Repeat. Mark, run from the nested
  // text, does not replace IfStatus as the command to repeat.
  std::vector<std::string> expected(65, "Next");
  expected[0] = "Mark";
  EXPECT_EQ(Calls(), expected);
}

// Checking again after RunPostedCommands shows that Mark was dropped and not merely delayed.
TEST_F(CommandsTest, TextPostedDuringARunIsDropped) {
  EXPECT_TRUE(Run("Post(\"Mark()\") Next()"));
  EXPECT_EQ(CallText(), "Post<Mark()> Next");
  commands::RunPostedCommands(app);
  EXPECT_EQ(CallText(), "Post<Mark()> Next");
  EXPECT_TRUE(app.interpreter.posted.empty());
}

TEST_F(CommandsTest, TextPostedWhileIdleRunsInOrder) {
  commands::PostCommandText(app, shell::kNoWindow, "Next()");
  // Foo ends only its own text: the Next after it is lost, but the separately posted Find(z) still
  // runs.
  commands::PostCommandText(app, shell::kNoWindow, "Mark() Foo() Next()");
  commands::PostCommandText(app, shell::kNoWindow, "Find(z)");
  commands::RunPostedCommands(app);
  EXPECT_EQ(CallText(), "Next Mark Find<z>");
  EXPECT_TRUE(app.interpreter.posted.empty());
}

// The answer is queued beforehand because the box opens during the run. Unlike text posted by the
// Post command, this answer outlives the run and waits for RunPostedCommands.
TEST_F(CommandsTest, UserCommandRunsItsAnswerAfterTheSequence) {
  ui.QueueInput("Mark(1)");
  EXPECT_TRUE(Run("UserCommand() Next()"));
  EXPECT_EQ(CallText(), "Next");
  ASSERT_EQ(ui.input_boxes().size(), 1u);
  EXPECT_EQ(ui.input_boxes()[0].caption, "Input Command");
  EXPECT_EQ(ui.input_boxes()[0].prompt, "&Command(s):");
  EXPECT_EQ(ui.input_boxes()[0].max_chars, 16384);
  EXPECT_TRUE(ui.input_boxes()[0].require_text);
  commands::RunPostedCommands(app);
  EXPECT_EQ(CallText(), "Next Mark<1>");
}

// No queued answer acts as a cancelled box, and the second call answers with empty text. Both
// return true and post nothing.
TEST_F(CommandsTest, UserCommandCancelledPostsNothing) {
  EXPECT_TRUE(RunMenuCommand(app, 1986));
  EXPECT_TRUE(app.interpreter.posted.empty());
  ui.QueueInput("");
  EXPECT_TRUE(RunMenuCommand(app, 1986));
  EXPECT_TRUE(app.interpreter.posted.empty());
}

// The nested Probe sees no arguments although Outer was given two, and the busy count is still 1,
// not 2. Outer is recorded afterwards with a and b back in place.
TEST_F(CommandsTest, NestedRunSavesAndRestoresSlotsAndBusyCount) {
  EXPECT_TRUE(Run("Outer(a;b)"));
  EXPECT_EQ(CallText(), "Probe:args=0,busy=1,quiet=0 Outer<a><b>");
  EXPECT_EQ(app.interpreter.busy_count, 0);
}

TEST_F(CommandsTest, NestedRunAtTopLevelKeepsTheInterpreterBusy) {
  // A start-up command file runs with nothing around it.
  EXPECT_TRUE(commands::RunNested(app, "Probe()"));
  EXPECT_EQ(CallText(), "Probe:args=0,busy=1,quiet=0");
  EXPECT_EQ(app.interpreter.busy_count, 0);
}

TEST_F(CommandsTest, HostileTextNeverCrashesOrHangs) {
  std::mt19937 random(1234);
  // One MiB of bytes from a fixed seed, so each run gets the same noise. Its result is not
  // checked; it only has to return and leave the counters clean.
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  Run(noise);
  std::string hundreds = "Find(";
  for (int i = 0; i < 500; ++i) hundreds += "x;";
  EXPECT_FALSE(Run(hundreds + ")"));
  EXPECT_FALSE(Run("Find(\"" + std::string(1 << 20, '\\')));
  EXPECT_FALSE(Run(std::string(1 << 20, 'N')));
  // Brackets need not balance: 100000 open and three close, and the run still succeeds.
  EXPECT_TRUE(Run(std::string(100000, '[') + "Next" + std::string(3, ']')));
  // The explicit length keeps the zero bytes; a plain C string would end at the first one. The
  // opening quote is never closed, so the run fails.
  EXPECT_FALSE(Run(std::string("Find(\0\x93\0", 8)));
  EXPECT_FALSE(Run("Find({@Date"));
  // Only the closing brace is missing here, which is allowed. The text before it also lacks the
  // closing parenthesis and fails.
  EXPECT_TRUE(Run("Find(\"{@Count\")"));
  EXPECT_EQ(app.interpreter.busy_count, 0);
  EXPECT_EQ(app.messages.quiet_level, 0);
  EXPECT_EQ(ArgumentCount(app), 0);
}

}  // namespace
}  // namespace lexora::testing
