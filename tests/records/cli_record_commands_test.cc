// lexora-cli creates, changes, names, links, deletes and undeletes records
// through commands; the files it leaves are read back with the engine's own
// readers.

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

TEST(CliRecordCommandsTest, RecordsMadeAndChangedByCommandsAreOnDisk) {
  platform::TempDir dir;
  const std::string commands =
      "FileNew(books) "
      "RecordCreate(Default) Insert(\"first record\") RecordName(alpha) "
      "Save() "
      "RecordCreate(Default) Insert(\"second record\") RecordName(Beta) "
      "Save() "
      "RecordCreate(Default) Insert(\"third one\") RecordName(Gamma) Save() "
      "RecordDelete() "
      // Grown, the first record moves; its old block is no deleted record.
      "ViewGoto(1) Insert(\"changed and made longer, \") Save() "
      "RecordUndelete(0) Save() "
      // A child of Alpha, named by the system, linked both ways.
      "FindAllRecords() ViewGoto(1) KinBegetChild(Default) "
      "Insert(\"child text\") Save() "
      "FileClose()";
  // A new database copies the stopword list; without one it is made all
  // the same, but the run reports 300 and fails.
  std::ofstream(dir.File("stopword.lst"));
  ASSERT_EQ(RunProgram(dir.path(), {"-c", commands}, dir.File("run.out")), 0);

  Checker checker;
  shell::AppState& app = checker.app;
  engine::DatabaseState db;
  db.path = dir.File("books.tex");
  ASSERT_TRUE(engine::OpenDatabase(app, db));
  std::map<std::string, std::string> records;  // name: text
  std::map<std::string, std::string> parents, children;
  for (uint32_t number : engine::ListRecords(db.offsets)) {
    ASSERT_TRUE(engine::LoadRecord(app, db, number)) << number;
    ASSERT_EQ(db.current_record.fields.size(), 1u) << number;
    EXPECT_EQ(db.current_record.record_type, "Default");
    const std::string& name = db.current_record.record_name;
    records[name] = db.current_record.fields[0].StoredText();
    parents[name] = db.current_record.parents;
    children[name] = db.current_record.children;
  }
  // Names are normalised; the undelete list offers Gamma alone, not the
  // old version of Alpha.
  ASSERT_EQ(records.size(), 4u);
  std::string child = children["Alpha"];
  ASSERT_FALSE(child.empty());
  EXPECT_EQ(parents[child], "Alpha");
  EXPECT_EQ(records, (std::map<std::string, std::string>{
                         {"Alpha", "changed and made longer, first record"},
                         {"Beta", "second record"},
                         {"Gamma", "third one"},
                         {child, "child text"}}));
  IndexCheckReport report;
  ASSERT_TRUE(CheckIndexAgainstRecords(app, db, &report));
  EXPECT_TRUE(report.consistent()) << report.missing.size() << " missing, "
                                   << report.extra.size() << " extra";
  EXPECT_EQ(report.records_checked, 4u);
  engine::CloseDatabase(app, db);
}

}  // namespace
}  // namespace lexora::records
