// Two programs in one process on a loopback bus: a server with a database
// open, and a client that converses with it as another program would.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "automation/dde_client.h"
#include "automation/dde_server.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "evaluator/calculated_fields.h"
#include "evaluator/expression.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/loopback_ipc.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "records/field_id.h"
#include "records/names.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::automation {
namespace {

using platform::IpcStatus;
using Signal = platform::LoopbackBus::Signal;

// The client's text for every case in which no server takes the service or topic, whether the
// name, the database or the whole server is absent.
constexpr char kNoServer[] = "Error! No DDE server for service/topic!";

// Both programs share bus_. The server has a database of two records open, and tests make it act
// through Serve and talk to it through Request, Execute or its handler. What it announces is
// recorded on the bus as signals.
class DdeTest : public ::testing::Test {
 protected:
  DdeTest() {
    // Start-up reads definitions from the current directory first: the
    // test's own, empty one.
    EXPECT_TRUE(server_platform_.files.SetCurrentDirectory(dir_.File("")));
    Start(server_, server_platform_, server_ipc_, "server");
    // Must be set before StartUp, which brings the DDE server up. The client keeps its default and
    // only asks.
    server_.dde.serve = Serving::kRequired;
    EXPECT_TRUE(program::StartUp(server_, ""));
    Start(client_, client_platform_, client_ipc_, "client");
    EXPECT_TRUE(program::StartUp(client_, ""));
    // The second record stays current, which is why requests answer "apple tart" and "2nd of 2"
    // until a test moves.
    EXPECT_TRUE(Serve("FileNew(\"" + Notes() +
                      "\") RecordCreate(Default) Insert(\"apple pie\") "
                      "Save() RecordCreate(Default) Insert(\"apple tart\") "
                      "Save()"));
    // Drops the signals of this preparation, so that tests find only those they cause.
    bus_.ClearSignals();
  }
  // The client goes first, while its server is still there. The earlier directory is restored
  // before the temporary folder, a member, is destroyed.
  ~DdeTest() override {
    program::ShutDown(client_);
    program::ShutDown(server_);
    server_platform_.files.SetCurrentDirectory(previous_directory_);
  }

  void Start(shell::AppState& app, platform::HeadlessPlatform& platform,
             platform::LoopbackIpc& ipc, const std::string& name) {
    app.platform = platform.platform();
    // Comes after the platform is assigned, which would otherwise overwrite the link to the shared
    // bus.
    app.platform.ipc = &ipc;
    app.environment.variables = {{"LEXORA_WINDIR", dir_.File(name)}};
  }

  std::string Notes() const { return dir_.File("notes.tex"); }
  bool Serve(const std::string& text) {
    return commands::RunCommandText(server_, text);
  }
  // Asks through the client program's own function, so a failure comes back as its error text and
  // not as a status.
  std::string Request(const std::string& topic, const std::string& item) {
    return DdeRequestText(client_, "Lexora", topic, item);
  }
  // Another program's execute: this program never sends one to its own
  // names.
  IpcStatus Execute(const std::string& topic, const std::string& text) {
    // Goes straight to the bus, because DdeExecuteText sends nothing to the program's own names.
    return client_ipc_.Execute("Lexora", topic, text, 2000);
  }
  // Pokes and advise values are tested on the handler directly, not across the bus.
  platform::IpcHandler& Handler() { return *server_.dde.handler; }
  const std::vector<std::string>& ServerLines() {
    return server_platform_.ui.lines();
  }
  // True if a signal with exactly this topic, item and value has been recorded since the last
  // clearing, whatever its order or number.
  bool Sent(const Signal& wanted) const {
    return std::any_of(
        bus_.signals().begin(), bus_.signals().end(), [&](const Signal& s) {
          return s.topic == wanted.topic && s.item == wanted.item &&
                 s.value == wanted.value;
        });
  }

  platform::TempDir dir_;
  platform::LoopbackBus bus_;
  platform::HeadlessPlatform server_platform_, client_platform_;
  // Initialised before the constructor body changes the directory, and declared after
  // server_platform_ because it reads from it.
  const std::string previous_directory_ =
      server_platform_.files.CurrentDirectory();
  platform::LoopbackIpc server_ipc_{bus_}, client_ipc_{bus_};
  shell::AppState server_, client_;
};

// Lists are answered as names with a tab after every one, the last included. Topics and items
// ignore case, as SYSTEM and status show.
TEST_F(DdeTest, SystemTopicAnswersEachItemUnderEitherName) {
  // The global definitions are whatever definitions file start-up found.
  std::string field_types, record_types;
  for (const records::FieldDef& def : server_.global_definitions.fields) {
    field_types += def.name + "\t";
  }
  for (const std::string& line : server_.global_definitions.record_types) {
    record_types += std::string(records::LeadingName(line)) + "\t";
  }
  // Makes sure that the comparison with the record types is not between two empty strings.
  ASSERT_NE(record_types, "");
  struct Case {
    const char* item;
    std::string answer;
  } cases[] = {
      {"SysItems",
       "SysItems\tFormats\tVersion\tTopics\tStatus\tAppStatus\tFieldTypes\t"
       "RecordTypes\t"},
      {"Formats", "Text"},
      {"Version", "Nov94"},
      {"Topics", "System\t" + Notes() + "\t"},
      {"status", "Ready"},
      {"FieldTypes", field_types},
      {"RecordTypes", record_types},
      // An item the server does not know is no error: it is empty.
      {"Weather", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Request("System", c.item), c.answer) << c.item;
    EXPECT_EQ(DdeRequestText(client_, "qLex", "SYSTEM", c.item), c.answer)
        << c.item;
  }
  std::string status = Request("System", "AppStatus");
  // The value itself can vary, so only its form is checked: eight lower-case hex digits.
  EXPECT_EQ(status.size(), 8u);
  EXPECT_EQ(status.find_first_not_of("0123456789abcdef"), std::string::npos);
}

// An item counts from its opening brace: blanks before it and text after the closing one are
// ignored, and the closing brace may be missing. Without an opening brace the answer is empty, as
// it is for an unknown variable. Whatever follows # is ignored too.
TEST_F(DdeTest, DatabaseTopicAnswersFieldsAndVariables) {
  struct Case {
    const char* item;
    const char* answer;
  } cases[] = {
      {"{Text}", "apple tart"},
      {"  {Text} and after the brace", "apple tart"},
      {"{Text[1]}", "apple tart"},
      {"{Text", "apple tart"},
      {"{#", "2nd of 2"},
      {"{Author}", ""},
      {"Text", ""},
      {"{#}", "2nd of 2"},
      {"{#anything}", "2nd of 2"},
      {"{@Recno}", "2"},
      {"{@Date}", "1/3/27"},
      {"{@NoSuchVariable}", ""},
      {"", ""},
  };
  // Fixes the day, so that {@Date} has a known answer.
  server_platform_.settable_clock.SetLocalTime(
      platform::LocalTime{2027, 1, 3, 9, 0, 0});
  for (const Case& c : cases) {
    EXPECT_EQ(Request(Notes(), c.item), c.answer) << c.item;
  }
}

// The client sees the same text for a missing file, a directory, an empty topic and a service that
// nobody serves, so the text alone does not tell which part was wrong.
TEST_F(DdeTest, ATopicNamingNoDatabaseFindsNoServer) {
  EXPECT_EQ(Request(dir_.File("missing.tex"), "{Text}"), kNoServer);
  EXPECT_EQ(Request(dir_.File(""), "{Text}"), kNoServer);  // a directory
  EXPECT_EQ(Request("", "{Text}"), kNoServer);
  EXPECT_EQ(Execute("nowhere", "Find(apple)"), IpcStatus::kNoServer);
  EXPECT_EQ(DdeRequestText(client_, "Nobody", "System", "Status"), kNoServer);
  EXPECT_EQ(DdeExecuteText(client_, "Nobody", "System", "Find(x)"), kNoServer);
}

TEST_F(DdeTest, ATopicNamingADatabaseFileOpensIt) {
  std::string other = dir_.File("other.tex");
  ASSERT_TRUE(Serve("FileNew(\"" + other +
                    "\") RecordCreate(Default) Insert(\"closed one\") "
                    "FileClose()"));
  // Shows that the file really is closed, so the request below has to open it.
  ASSERT_EQ(server_.frame.FindByTitle(other), nullptr);
  EXPECT_EQ(Request(other, "{Text}"), "closed one");
  EXPECT_NE(server_.frame.FindByTitle(other), nullptr);
  EXPECT_TRUE(Sent({"System", "Open", other}));
  // The window that was active is so again once the request is answered.
  EXPECT_EQ(server_.frame.active()->title(), Notes());
  EXPECT_EQ(Request(Notes(), "{Text}"), "apple tart");
  // The database stays open after the request and is now listed as a topic.
  EXPECT_EQ(Request("System", "Topics"),
            "System\t" + Notes() + "\t" + other + "\t");
}

TEST_F(DdeTest, PokeReplacesAFieldOfTheCurrentRecordAndActivatesIt) {
  std::string other = dir_.File("other.tex");
  // Leaves the other database active, so the poke has to bring Notes() to the front. Unlike a
  // request, it leaves it there.
  ASSERT_TRUE(Serve("FileNew(\"" + other + "\") RecordCreate(Default)"));
  EXPECT_EQ(Handler().Poke(Notes(), "{Text}", "poked text"), IpcStatus::kOk);
  EXPECT_EQ(server_.frame.active()->title(), Notes());
  EXPECT_EQ(Request(Notes(), "{Text}"), "poked text");
  // Saved when the record is left, as any change is.
  ASSERT_TRUE(Serve("FindAllRecords()"));
  EXPECT_TRUE(Sent({Notes(), "SaveRecord", "2"}));
  ASSERT_TRUE(Serve("Find(poked)"));
  EXPECT_EQ(Request(Notes(), "{#}"), "1st of 1");

  // A known topic that cannot take the item answers kNotProcessed, while a topic that names no
  // database answers kNoServer.
  EXPECT_EQ(Handler().Poke(Notes(), "{Author}", "x"), IpcStatus::kNotProcessed);
  EXPECT_EQ(Handler().Poke(Notes(), "", "x"), IpcStatus::kNotProcessed);
  EXPECT_EQ(Handler().Poke("System", "Text", "x"), IpcStatus::kNotProcessed);
  EXPECT_EQ(Handler().Poke("nowhere", "{Text}", "x"), IpcStatus::kNoServer);
}

// kOk means only that the text was accepted and posted. The record is still the second until
// RunPostedCommands runs the search.
TEST_F(DdeTest, ExecutedTextRunsOnceTheConversationHasEnded) {
  EXPECT_EQ(Execute(Notes(), "Find(pie)"), IpcStatus::kOk);
  EXPECT_EQ(Request(Notes(), "{#}"), "2nd of 2");
  commands::RunPostedCommands(server_);
  EXPECT_EQ(Request(Notes(), "{#}"), "1st of 1");
  EXPECT_EQ(Request(Notes(), "{Text}"), "apple pie");

  // Text sent to the System topic runs as well; finding all records brings the count back from 1
  // to 2.
  EXPECT_EQ(Execute("System", "FindAllRecords()"), IpcStatus::kOk);
  commands::RunPostedCommands(server_);
  EXPECT_EQ(Request(Notes(), "{#}"), "1st of 2");
}

TEST_F(DdeTest, FaultyExecutedTextGetsTheInterpretersMessage) {
  // Well formed but very long. It comes first, so the last two lines of output belong to the
  // faulty texts after it.
  EXPECT_EQ(Execute("System", "Find(" + std::string(100000, 'y') + ")"),
            IpcStatus::kOk);
  // The unclosed quote takes the bracket into the string, so the interpreter misses its ).
  EXPECT_EQ(Execute("System", "Find(\"apple)"), IpcStatus::kOk);
  EXPECT_EQ(Execute("System", std::string(100000, 'x')), IpcStatus::kOk);
  commands::RunPostedCommands(server_);
  const std::vector<std::string>& lines = ServerLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "[704] Error! ) expected!");
  // The message quotes only the first 31 characters of the unknown name.
  EXPECT_EQ(lines[lines.size() - 1],
            "[719] Error! Unknown command '" + std::string(31, 'x') + "'!");
  // A faulty text must not leave the server counted as busy, or it would refuse later executes.
  EXPECT_EQ(server_.interpreter.busy_count, 0);
}

TEST_F(DdeTest, WhileCommandsRunTheServerIsBusy) {
  std::string other = dir_.File("other.tex");
  // Opens a second database and returns to the first, so that there is an inactive one to ask for.
  ASSERT_TRUE(
      Serve("FileNew(\"" + other + "\") FileOpen(\"" + Notes() + "\")"));
  ASSERT_EQ(server_.frame.active()->title(), Notes());
  struct Heard {
    std::string status, active, other;
    IpcStatus execute = IpcStatus::kOk, poke = IpcStatus::kOk;
  } heard;
  // The callback runs while the server is executing a command, which is how the client gets to
  // speak in the middle of Find.
  server_platform_.ui.set_pump_callback([&] {
    // Only the first call records; later ones find the status filled and leave the results alone.
    if (!heard.status.empty()) return;
    heard.status = Request("System", "Status");
    heard.execute = Execute("System", "FindAllRecords()");
    heard.active = Request(Notes(), "{Text}");
    heard.other = Request(other, "{Text}");
    heard.poke = Handler().Poke(Notes(), "{Text}", "x");
  });
  ASSERT_TRUE(Serve("Find(pie)"));
  EXPECT_EQ(heard.status, "Busy");
  EXPECT_EQ(heard.execute, IpcStatus::kBusy);
  // The active database can still be read; another one would have to be
  // made active under the running command.
  EXPECT_EQ(heard.active, "apple pie");
  EXPECT_EQ(heard.other, "Error! DDE server busy!");
  EXPECT_EQ(heard.poke, IpcStatus::kBusy);
  // The refused execute was not kept for later: had FindAllRecords been posted, the count would
  // now be 2.
  commands::RunPostedCommands(server_);
  EXPECT_EQ(Request(Notes(), "{#}"), "1st of 1");
  EXPECT_EQ(Request("System", "Status"), "Ready");
}

// Every event is sent as a signal, and its last value is kept for a client that asks later. Record
// items carry the record's number under the database's topic, while commands and windows are under
// System.
TEST_F(DdeTest, AdviseItemsAreSentAndKeptAsTheyChange) {
  ASSERT_TRUE(Serve("RecordCreate(Default) Insert(\"third\") Save()"));
  EXPECT_TRUE(Sent({Notes(), "CreateRecord", "3"}));
  EXPECT_TRUE(Sent({Notes(), "SaveRecord", "3"}));
  EXPECT_TRUE(Sent({"System", "Command", "RecordCreate"}));
  EXPECT_TRUE(Sent({"System", "Command", "Save"}));
  ASSERT_TRUE(Serve("Reply(6) RecordDelete()"));
  EXPECT_TRUE(Sent({Notes(), "DeleteRecord", "3"}));
  ASSERT_TRUE(Serve("Find(pie)"));
  EXPECT_TRUE(Sent({Notes(), "LoadRecord", "1"}));
  ASSERT_TRUE(Serve("Drop()"));
  // -1 stands for no record being loaded.
  EXPECT_TRUE(Sent({Notes(), "LoadRecord", "-1"}));

  // These are read from the handler after the commands above, so each item answers with its latest
  // value: LoadRecord was 1 and then -1. An item that has not happened yet is still valid and
  // answers empty.
  struct Case {
    std::string topic;
    const char* item;
    std::string value;
  } cases[] = {
      {"System", "Command", "Drop"},
      {"system", "command", "Drop"},
      {Notes(), "LoadRecord", "-1"},
      {Notes(), "DeleteRecord", "3"},
      {Notes(), "CreateRecord", "3"},
      // Nothing was stored yet.
      {"System", "Close", ""},
  };
  for (const Case& c : cases) {
    platform::IpcAnswer answer = Handler().AdviseValue(c.topic, c.item);
    EXPECT_EQ(answer.status, IpcStatus::kOk) << c.item;
    EXPECT_EQ(answer.data, c.value) << c.item;
  }
  // Each topic offers its own items only.
  EXPECT_EQ(Handler().AdviseValue("System", "LoadRecord").status,
            IpcStatus::kNotProcessed);
  EXPECT_EQ(Handler().AdviseValue(Notes(), "Command").status,
            IpcStatus::kNotProcessed);
  EXPECT_EQ(Handler().AdviseValue("nowhere", "LoadRecord").status,
            IpcStatus::kNoServer);

  // The event now gives Close a value, where it was empty above.
  ASSERT_TRUE(Serve("FileClose()"));
  EXPECT_TRUE(Sent({"System", "Close", Notes()}));
  EXPECT_EQ(Handler().AdviseValue("System", "Close").data, Notes());
}

TEST_F(DdeTest, WindowsOpenedAndActivatedAreAdvised) {
  std::string other = dir_.File("other.tex");
  ASSERT_TRUE(
      Serve("FileNew(\"" + other + "\") FileOpen(\"" + Notes() + "\")"));
  // Notes() was already open, so going back to it counts as an activation; the new file is both
  // opened and activated.
  EXPECT_TRUE(Sent({"System", "Open", other}));
  EXPECT_TRUE(Sent({"System", "Activate", other}));
  EXPECT_TRUE(Sent({"System", "Activate", Notes()}));
}

TEST_F(DdeTest, ClientErrorsBecomeTheirTexts) {
  // The same server under a name that is not this program's own, so that
  // executes are sent to it.
  platform::LoopbackIpc other_ipc(bus_);
  std::string error;
  ASSERT_TRUE(other_ipc.Serve({"Other"}, &Handler(), &error));
  // An empty text means that the execute was accepted, not that it has run. This search stays
  // posted until the end of the test.
  EXPECT_EQ(DdeExecuteText(client_, "Other", Notes(), "Find(pie)"), "");
  EXPECT_EQ(DdeExecuteText(client_, "Other", "nowhere", "Find(pie)"),
            kNoServer);
  // Set by hand to look like a running command, and put back so that the later calls are not
  // refused.
  server_.interpreter.busy_count = 1;
  EXPECT_EQ(DdeExecuteText(client_, "Other", Notes(), "Find(pie)"),
            "Error! DDE server busy!");
  server_.interpreter.busy_count = 0;
  // The server no longer answers, so the client runs into its time limit for requests and executes
  // alike.
  other_ipc.set_silent(true);
  EXPECT_EQ(DdeRequestText(client_, "Other", "System", "Status"),
            "Error! DDE server timeout!");
  EXPECT_EQ(DdeExecuteText(client_, "Other", "System", "Find(x)"),
            "Error! DDE server timeout!");
  // Runs the one search that was accepted above; the busy and silent attempts left nothing that
  // would change the record.
  commands::RunPostedCommands(server_);
  EXPECT_EQ(Request(Notes(), "{Text}"), "apple pie");

  // A program never sends executes to its own names.
  EXPECT_EQ(DdeExecuteText(client_, "lexora", Notes(), "Find(tart)"), "");
  EXPECT_EQ(DdeExecuteText(client_, "QLEX", Notes(), "Find(tart)"), "");
  EXPECT_TRUE(server_.interpreter.posted.empty());
}

// The setting is in seconds and the bus takes milliseconds: 5 becomes 5000. It is read for every
// conversation, so a change applies to the next one, even when nobody serves the name.
TEST_F(DdeTest, EveryConversationWaitsDdeTimeOutSeconds) {
  client_.settings.dde_time_out = 5;
  Request("System", "Status");
  EXPECT_EQ(client_ipc_.last_timeout_ms(), 5000);
  client_.settings.dde_time_out = 2;
  DdeExecuteText(client_, "Other", "System", "Find(x)");
  EXPECT_EQ(client_ipc_.last_timeout_ms(), 2000);
}

TEST_F(DdeTest, DdeExecuteCommandShowsTheErrorOnly) {
  // Only the first of the three shows a line. The other two address the program's own names and
  // are dropped in silence, even the one that has no command text.
  ASSERT_TRUE(
      commands::RunCommandText(client_,
                               "DdeExecute(Nobody, System, \"Find(x)\") "
                               "DdeExecute(Lexora, System, \"Find(x)\") "
                               "DdeExecute(qLex, System)"));
  EXPECT_EQ(client_platform_.ui.lines(),
            std::vector<std::string>{std::string("[451] ") + kNoServer});
  ASSERT_TRUE(commands::RunCommandText(
      client_, "DdeExecute(Other, System, \"Find(x)\")"));
  // The failed command appends its message, so the newest line is the one to compare.
  std::string other_error = client_platform_.ui.lines().back();
  EXPECT_EQ(other_error, std::string("[451] ") + kNoServer);
}

// The evaluator functions reach the same conversations as the commands, and they need no database:
// the expressions are evaluated with none.
TEST_F(DdeTest, EvaluatorFunctionsAndLinkFieldsConverse) {
  EXPECT_EQ(
      evaluator::EvaluateExpression(
          client_, nullptr, "DdeRequest(\"Lexora\", \"System\", \"Version\")"),
      "Nov94");
  // Executes meant for this program's own names are not sent.
  EXPECT_EQ(evaluator::EvaluateExpression(
                client_, nullptr,
                "DdeExecute(\"Lexora\", \"" + Notes() + "\", \"Find(pie)\")"),
            "");
  EXPECT_TRUE(server_.interpreter.posted.empty());
  platform::LoopbackIpc other_ipc(bus_);
  std::string error;
  ASSERT_TRUE(other_ipc.Serve({"Other"}, &Handler(), &error));
  EXPECT_EQ(evaluator::EvaluateExpression(
                client_, nullptr,
                "DdeExecute(\"Other\", \"" + Notes() + "\", \"Find(pie)\")"),
            "");
  // The empty result above is the same for a sent and an unsent execute, so the search has to run
  // to show that this one arrived.
  commands::RunPostedCommands(server_);
  EXPECT_EQ(Request(Notes(), "{#}"), "1st of 1");

  // A link field shows the server's answer, cut to its length limit.
  ASSERT_TRUE(
      Serve("RecordCreate(Default) Insert(\"" + std::string(300, 'z') + "\")"));
  // Built by hand and not opened in the client; only its current record is filled, which is enough
  // to compute the fields.
  engine::DatabaseState db;
  records::FieldSlot slot;
  slot.def.name = "Linked";
  slot.def.id = records::FieldId("Linked");
  slot.def.type = records::kTypeCalculated;
  slot.editor->SetLengthLimit(255);
  // The link names service, topic and item. Here blanks surround the | and !, while the second
  // field writes them close together.
  slot.detached = "Lexora " + Notes() + " | ! {Text}";
  db.current_record.fields.push_back(std::move(slot));
  records::FieldSlot error_slot;
  error_slot.def.name = "Broken";
  error_slot.def.id = records::FieldId("Broken");
  error_slot.def.type = records::kTypeCalculated;
  error_slot.detached = "Nobody|System!Status";
  db.current_record.fields.push_back(std::move(error_slot));
  evaluator::ComputeCalculatedFields(client_, db);
  EXPECT_EQ(db.current_record.fields[0].ShownText(), std::string(255, 'z'));
  EXPECT_EQ(db.current_record.fields[1].ShownText(), kNoServer);
}

TEST_F(DdeTest, AStoppedServerAnswersNoMore) {
  // Stopping ends the answers and also the signals, though the program goes on running commands.
  StopDdeServer(server_);
  EXPECT_EQ(Request("System", "Status"), kNoServer);
  bus_.ClearSignals();
  ASSERT_TRUE(Serve("Find(pie)"));
  EXPECT_TRUE(bus_.signals().empty());
  // A second program cannot take names that are served already.
  EXPECT_TRUE(StartDdeServer(server_));
  // The client would serve the same names on the same bus, so its start fails and leaves a message
  // in dde.error.
  client_.dde.serve = Serving::kRequired;
  EXPECT_FALSE(StartDdeServer(client_));
  EXPECT_NE(client_.dde.error, "");
}

}  // namespace
}  // namespace lexora::automation
