// Three lexora-cli programs change one database in shared mode at the same
// time, each running a command file that creates, changes and deletes a few
// hundred records; afterwards every record that should be there is there
// once, none that was deleted is, and the index agrees with the records.

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "checker_process.h"
#include "cli_process.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "gtest/gtest.h"
#include "platform/temp_dir.h"
#include "records/index_check.h"
#include "shell/app_state.h"

namespace lexora::records {
namespace {

constexpr int kPrograms = 3;
constexpr int kRecordsEach = 250;

// The text record `r` of program `p` ends with, and whether it survives.
std::string RecordText(int p, int r) {
  std::string text = "p" + std::to_string(p) + "r" + std::to_string(r) +
                     " word" + std::to_string(r % 7);
  if (r % 3 == 2) text += " more" + std::to_string(p);
  return text;
}
bool Deleted(int r) { return r % 5 == 4; }

// Every record is created and saved at once; every third is changed and
// saved again (its block grows and may move); every fifth is deleted.
std::string CommandFile(int p) {
  // A busy index is waited for: the question is answered Yes (retry).
  std::string commands = "Reply(32)\r\n";
  for (int r = 0; r < kRecordsEach; ++r) {
    std::string text = RecordText(p, r);
    std::string first = text.substr(0, text.find(" more"));
    commands += "RecordCreate(Default) Insert(\"" + first + "\") Save()\r\n";
    if (r % 3 == 2) {
      commands += "Insert(\" more" + std::to_string(p) + "\") Save()\r\n";
    }
    if (Deleted(r)) commands += "RecordDelete()\r\n";
  }
  return commands;
}

// Runs the programs on a new database, with `settings` as their qlex.ini,
// and checks what they leave.
void RunThreePrograms(const std::string& settings) {
  platform::TempDir dir;
  const std::string path = dir.File("shared.tex");
  // A new database copies the stopword list; without one it is made all
  // the same, but the run reports 300 and fails.
  std::ofstream(dir.File("stopword.lst"));
  ASSERT_EQ(
      RunProgram(dir.path(), {"-c", "FileNew(shared)"}, dir.File("new.out")),
      0);

  std::ofstream(dir.File("qlex.ini"), std::ios::binary) << settings;

  std::vector<pid_t> programs;
  for (int p = 0; p < kPrograms; ++p) {
    std::string file = dir.File("p" + std::to_string(p) + ".cmd");
    std::ofstream(file, std::ios::binary) << CommandFile(p);
    programs.push_back(
        StartProgram(dir.path(), {"-f", file, "--", "(n) shared"},
                     dir.File("p" + std::to_string(p) + ".out")));
    ASSERT_GT(programs.back(), 0);
  }
  for (pid_t pid : programs) EXPECT_EQ(WaitFor(pid), 0);

  std::map<std::string, int> expected;
  for (int p = 0; p < kPrograms; ++p) {
    for (int r = 0; r < kRecordsEach; ++r) {
      if (!Deleted(r)) expected[RecordText(p, r)] = 1;
    }
  }

  Checker checker;
  shell::AppState& app = checker.app;
  engine::DatabaseState db;
  db.path = path;
  ASSERT_TRUE(engine::OpenDatabase(app, db));
  std::map<std::string, int> found;
  for (uint32_t number : engine::ListRecords(db.offsets)) {
    ASSERT_TRUE(engine::LoadRecord(app, db, number)) << number;
    ASSERT_EQ(db.current_record.fields.size(), 1u) << number;
    ++found[db.current_record.fields[0].StoredText()];
  }
  EXPECT_EQ(found, expected);

  IndexCheckReport report;
  ASSERT_TRUE(CheckIndexAgainstRecords(app, db, &report));
  EXPECT_TRUE(report.consistent())
      << report.missing.size() << " missing, " << report.extra.size()
      << " extra, " << report.empty_terms.size() << " empty, "
      << report.unreadable_records.size() << " unreadable";
  EXPECT_EQ(report.records_checked, expected.size());
  engine::CloseDatabase(app, db);
}

// Each program works on the records it makes. Opening, a program shows the
// first record of the list of all records, which may be one another
// program has just made: that record is locked by its maker from the
// moment it has a number, so the one who opens sees it as locked and the
// maker keeps the right to change it.
TEST(SharedCliProcessesTest, ThreeProgramsChangeOneDatabaseAtOnce) {
  struct Case {
    const char* what;
    const char* settings;
  };
  const Case cases[] = {
      {"first record shown at open", ""},
      // No saved hit list, no list of all records.
      {"no record shown at open", "[options]\r\nViewFlags=0x181A9\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunThreePrograms(c.settings);
  }
}

}  // namespace
}  // namespace lexora::records
