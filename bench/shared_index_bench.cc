// What shared mode costs an index change: the occurrence file and the term
// index are opened (directories read) under the index lock and closed
// (committed) after it, around every change. Measured on a database of
// 2,000 indexed records, alone and with storing and indexing one record.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_database.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/shared_locks.h"
#include "engine/word_chars.h"
#include "platform/headless/headless_platform.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/record_body.h"
#include "records/record_index.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"
#include "shell/run_flags.h"

namespace lexora::engine {
namespace {

constexpr int kRecords = 2000;
constexpr char kField[] = "Title";

using bench::BenchDirectory;

struct SharedProgram {
  explicit SharedProgram(bool shared) {
    app.platform = platform.platform();
    // The flag is set before any database is opened. Prepare takes it off for the filling and puts
    // it back for the final open.
    if (shared) app.run_flags |= shell::kRunShared;
    app.messages.quiet_level = 1;
    platform.ui.set_keep_history(false);
    app.fold_table = shell::BuiltInFoldTable();
    RemoveExtraChars(app);
    records::InstallRecordDecoder(app);
    records::FieldDef def =
        records::FieldDefLike(records::TextFieldDef(), kField);
    def.id = records::FieldId(kField);
    def.type = records::kTypeText;
    app.global_definitions.fields.push_back(def);
    // Nothing here creates this file in the new directory, so no stop words come from it.
    app.word_lists.stopword_path = directory.File("none.lst");
    db.path = directory.File("bench.tex");
  }

  // Builds, stores and indexes one record, and gives up at the first step that fails. Record 100
  // gets the text "record100 word3", as 100 % 97 = 3: one word of its own and one shared with
  // every 97th record. So each addition both creates a term and lengthens an existing list.
  bool AddRecord(int i) {
    db.current_record = records::CurrentRecord{};
    if (!records::CreateFieldSlot(app, db, app.global_definitions, 0,
                                  records::FieldId(kField))) {
      return false;
    }
    db.current_record.fields[0].SetStoredText("record" + std::to_string(i) +
                                              " word" + std::to_string(i % 97));
    // A body of size zero means that nothing was built, so there is nothing to store.
    if (records::BuildRecordBody(app, db) == 0) return false;
    int64_t number = bench::StoreNumberedRecord(app, db);
    // The sign is tested before the cast, which would turn a negative number into a huge record
    // number.
    return number >= 0 &&
           records::IndexRecord(app, db, static_cast<uint32_t>(number));
  }

  // The directory comes first because the constructor and the files opened later depend on it. It
  // is destroyed last, after db has let go of its files.
  BenchDirectory directory;
  platform::HeadlessPlatform platform{
      platform::HeadlessPlatform::ClockKind::kSystem};
  shell::AppState app;
  DatabaseState db;
};

// A database of kRecords records made without sharing, then opened as the
// benchmark asks.
bool Prepare(SharedProgram& program) {
  const uint16_t flags = program.app.run_flags;
  // Clears just the shared bit and leaves the other flags alone. The cast is there because ~ works
  // on an int.
  program.app.run_flags &= static_cast<uint16_t>(~shell::kRunShared);
  if (!CreateDatabase(program.app, program.db)) return false;
  for (int i = 0; i < kRecords; ++i) {
    if (!program.AddRecord(i)) return false;
  }
  CloseDatabase(program.app, program.db);
  program.app.run_flags = flags;
  // Starting from an empty state makes the open read everything from disk. It also wipes the path,
  // which is therefore set again.
  program.db = DatabaseState{};
  program.db.path = program.directory.File("bench.tex");
  return OpenDatabase(program.app, program.db);
}

void BM_LockAndUnlockIndex(benchmark::State& state) {
  SharedProgram program(/*shared=*/true);
  if (!Prepare(program)) {
    state.SkipWithError("no database");
    return;
  }
  for (auto _ : state) {
    // The lock call answers with a button code, and anything other than yes means the index is not
    // locked.
    if (LockIndex(program.app, program.db, false) != shell::kBtnYes) {
      state.SkipWithError("no lock");
      return;
    }
    UnlockIndex(program.app, program.db, false);
  }
  CloseDatabase(program.app, program.db);
}
BENCHMARK(BM_LockAndUnlockIndex);

void BM_AddRecord(benchmark::State& state) {
  const bool shared = state.range(0) != 0;
  SharedProgram program(shared);
  if (!Prepare(program)) {
    state.SkipWithError("no database");
    return;
  }
  // Carries on after the records 0 to 1999 made by Prepare, so the "record" word of each addition
  // is new to the index.
  int i = kRecords;
  for (auto _ : state) {
    // The lock is taken first, and the || makes sure that no record is added without it. The
    // unshared case makes the same calls, so the two timings differ only by what sharing adds.
    if (LockIndex(program.app, program.db, false) != shell::kBtnYes ||
        !program.AddRecord(i++)) {
      state.SkipWithError("no record");
      return;
    }
    UnlockIndex(program.app, program.db, false);
    // Stay below the record limit however long the run.
    if (i > 16000) {
      state.PauseTiming();
      state.SkipWithError("record limit");
      return;
    }
  }
  CloseDatabase(program.app, program.db);
}
// The fixed count lets both cases grow the index equally, from 2,000 to 4,000 records.
BENCHMARK(BM_AddRecord)->Arg(0)->Arg(1)->Iterations(2000);

}  // namespace
}  // namespace lexora::engine
