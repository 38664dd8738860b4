// Several programs change one database in shared mode at once: each child
// process opens it with the lifecycle functions and stores, rewrites and
// deletes records of its own, indexing each change, under the index lock;
// afterwards every record must be there once, as its last writer left it,
// and the index must agree with the records.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/shared_locks.h"
#include "engine/word_chars.h"
#include "gtest/gtest.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/index_check.h"
#include "records/record_body.h"
#include "records/record_index.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"
#include "shell/run_flags.h"

namespace lexora::engine {
namespace {

constexpr int kChildren = 3;
constexpr int kRounds = 300;
constexpr char kField[] = "Title";

// One program of the run: its own platform and process state.
struct Program {
  explicit Program(bool shared) {
    app.platform = platform.platform();
    if (shared) app.run_flags |= shell::kRunShared;
    // Nobody answers: a busy index is waited for.
    app.messages.quiet_level = 1;
    app.messages.reply_value = shell::kBtnYes;
    platform.ui.set_keep_history(false);
    app.fold_table = shell::BuiltInFoldTable();
    RemoveExtraChars(app);
    records::InstallRecordDecoder(app);
    records::FieldDef def =
        records::FieldDefLike(records::TextFieldDef(), kField);
    def.id = records::FieldId(kField);
    def.type = records::kTypeText;
    app.global_definitions.fields.push_back(def);
  }

  // Makes the current record hold `text` in its one field and leaves its
  // body in the record buffer.
  bool Build(DatabaseState& db, const std::string& text) {
    db.current_record = records::CurrentRecord{};
    if (!records::CreateFieldSlot(app, db, app.global_definitions, 0,
                                  records::FieldId(kField))) {
      return false;
    }
    db.current_record.fields[0].SetStoredText(text);
    return records::BuildRecordBody(app, db) > 0;
  }

  platform::HeadlessPlatform platform;
  shell::AppState app;
};

// What a child did, as "number text" lines; the exit code says where it
// stopped when it failed.
int RunChild(const std::string& path, int child, const std::string& report) {
  Program program(/*shared=*/true);
  shell::AppState& app = program.app;
  DatabaseState db;
  db.path = path;
  if (!OpenDatabase(app, db)) return 10;
  std::map<int64_t, std::string> mine;
  for (int round = 0; round < kRounds; ++round) {
    if (LockIndex(app, db, false) != shell::kBtnYes) return 11;
    std::string text =
        "child" + std::to_string(child) + " round" + std::to_string(round);
    if (!program.Build(db, text)) return 12;
    int64_t offset = StoreNewRecord(app, db);
    if (offset < 0) return 13;
    int64_t number =
        AssignRecordNumber(db.offsets, static_cast<uint32_t>(offset));
    if (number < 0) return 14;
    if (!GrowLockFile(app, db, RecordCapacity(number + 1))) return 15;
    if (!records::IndexRecord(app, db, static_cast<uint32_t>(number))) {
      return 22;
    }
    mine[number] = text;

    if (round % 3 == 2) {
      // Rewrites one of its own, longer each time, so that some move.
      auto it = std::next(mine.begin(), round % mine.size());
      if (!LockRecord(app, db, it->first)) return 16;
      if (!LoadRecord(app, db, it->first)) return 17;
      records::BuildOldKeys(app, db);
      std::string longer = db.current_record.fields.at(0).StoredText() +
                           " again" +
                           std::string(static_cast<size_t>(round % 40), '+');
      if (!program.Build(db, longer)) return 18;
      if (!RewriteRecord(app, db, it->first)) return 19;
      if (!records::UpdateRecordIndex(app, db,
                                      static_cast<uint32_t>(it->first))) {
        return 23;
      }
      it->second = longer;
      UnlockRecord(app, db, it->first);
    }
    if (round % 5 == 4) {
      auto it = std::next(mine.begin(), (round * 7) % mine.size());
      if (!LoadRecord(app, db, it->first)) return 24;
      records::BuildOldKeys(app, db);
      if (!records::UnindexRecord(app, db, static_cast<uint32_t>(it->first))) {
        return 25;
      }
      if (!DeleteRecord(app, db, it->first)) return 20;
      mine.erase(it);
    }
    UnlockIndex(app, db, false);
  }
  CloseDatabase(app, db);
  std::ofstream out(report);
  for (const auto& [number, text] : mine) out << number << ' ' << text << '\n';
  return out.good() ? 0 : 21;
}

std::map<int64_t, std::string> ReadReport(const std::string& path) {
  std::map<int64_t, std::string> lines;
  std::ifstream in(path);
  int64_t number = 0;
  std::string text;
  while (in >> number && std::getline(in >> std::ws, text)) {
    EXPECT_TRUE(lines.emplace(number, text).second) << number;
  }
  return lines;
}

TEST(SharedProcessesTest, ConcurrentChangesLoseAndDoubleNothing) {
  platform::TempDir dir;
  const std::string path = dir.File("shared.tex");
  {
    Program creator(/*shared=*/true);
    creator.app.word_lists.stopword_path = dir.File("none.lst");
    DatabaseState db;
    db.path = path;
    ASSERT_TRUE(CreateDatabase(creator.app, db));
    CloseDatabase(creator.app, db);
  }

  std::vector<pid_t> children;
  for (int child = 0; child < kChildren; ++child) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::_exit(RunChild(path, child,
                       dir.File("child" + std::to_string(child) + ".txt")));
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "child " << pid;
  }

  std::map<int64_t, std::string> expected;
  for (int child = 0; child < kChildren; ++child) {
    for (const auto& [number, text] :
         ReadReport(dir.File("child" + std::to_string(child) + ".txt"))) {
      // A number two children both think theirs was given twice.
      EXPECT_TRUE(expected.emplace(number, text).second)
          << "record " << number << " twice";
    }
  }
  // Each child keeps what it stored less what it deleted.
  EXPECT_EQ(expected.size(), size_t{kChildren} * (kRounds - kRounds / 5));

  Program checker(/*shared=*/false);
  DatabaseState db;
  db.path = path;
  ASSERT_TRUE(OpenDatabase(checker.app, db));
  std::vector<uint32_t> stored = ListRecords(db.offsets);
  std::set<int64_t> offsets;
  std::map<int64_t, std::string> found;
  for (uint32_t number : stored) {
    EXPECT_TRUE(offsets.insert(RecordOffset(db.offsets, number)).second)
        << "two records share the block of " << number;
    ASSERT_TRUE(LoadRecord(checker.app, db, number)) << number;
    ASSERT_EQ(db.current_record.fields.size(), 1u) << number;
    found[number] = db.current_record.fields[0].StoredText();
  }
  EXPECT_EQ(found, expected);

  // The index holds exactly the terms of the records, though three
  // programs changed it in turns.
  records::IndexCheckReport report;
  ASSERT_TRUE(records::CheckIndexAgainstRecords(checker.app, db, &report));
  EXPECT_TRUE(report.consistent())
      << report.missing.size() << " missing, " << report.extra.size()
      << " extra, " << report.empty_terms.size() << " empty";
  EXPECT_EQ(report.records_checked, expected.size());
  CloseDatabase(checker.app, db);
}

}  // namespace
}  // namespace lexora::engine
