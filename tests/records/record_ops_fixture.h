#ifndef LEXORA_TESTS_RECORDS_RECORD_OPS_FIXTURE_H_
#define LEXORA_TESTS_RECORDS_RECORD_OPS_FIXTURE_H_

// A database created through the lifecycle on real files, made the active
// one, with a few field and record types, for the record operations and
// their commands.

#include <memory>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "engine/database_fixture.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "program/register_commands.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/index_check.h"
#include "records/leave_record.h"
#include "records/record_body.h"
#include "records/shown_record.h"
#include "records/type_word.h"

namespace lexora::records {

class RecordOpsTest : public engine::DatabaseTest {
 protected:
  RecordOpsTest() {
    InstallRecordDecoder(app_);
    InstallLeaveRecord(app_);
    program::RegisterAllCommands(app_.interpreter.table);
    app_.settings_directory = dir_.path();
    WriteFile(dir_.File("system.ini"), "[network]\r\nusername=Tess\r\n");
    platform_.settable_clock.SetLocalTime({1994, 7, 15, 10, 30, 5});
    Define("Title", kTypeLineOfText);
    Define("Author", kTypeText);
    Define("Year", kTypeInteger);
    Define("Note", kTypeText);
    Define("Created", kTypeDate);
    Define("CreatedTime", kTypeTime);
    Define("Creator", kTypeText);
    Define("RecNo", kTypeText);
    Define("Modified", kTypeDate);
    Define("Modifier", kTypeText);
    Define("Pages", kTypeText, "100");
    app_.global_definitions.record_types = {
        "Book Title Author Author Year",
        "Default Text",
        "Entry Title Author Year Note",
        "Loose Year Note Title",
        "Stamp Created CreatedTime Creator RecNo Modified Modifier Pages",
    };
  }
  ~RecordOpsTest() override {
    if (db_state_ != nullptr) {
      app_.active_database = nullptr;
      engine::CloseDatabase(app_, *db_state_);
    }
  }

  void SetUp() override {
    db_state_ = NewState();
    ASSERT_TRUE(engine::CreateDatabase(app_, *db_state_));
    app_.active_database = db_state_.get();
  }

  void Define(const std::string& name, uint16_t type,
              const std::string& default_contents = "") {
    FieldDef def = FieldDefLike(TextFieldDef(), name);
    def.id = FieldId(name);
    def.type = type;
    def.default_contents = default_contents;
    app_.global_definitions.fields.push_back(def);
  }

  // Opens the database again in a new state, as a new window does, and
  // makes it the active one; the old state must be closed.
  void OpenAgain() {
    db_state_ = NewState();
    ASSERT_TRUE(engine::OpenDatabase(app_, db()));
    app_.active_database = db_state_.get();
  }
  // Closes the database and opens it again, in shared mode or not.
  void ReopenDatabase(bool shared) {
    app_.active_database = nullptr;
    engine::CloseDatabase(app_, db());
    SetShared(shared);
    OpenAgain();
  }
  // The state of another program that has the database open.
  std::unique_ptr<engine::DatabaseState> OpenAsOther() {
    std::unique_ptr<engine::DatabaseState> other = NewState();
    EXPECT_TRUE(engine::OpenDatabase(app_, *other));
    return other;
  }

  engine::DatabaseState& db() { return *db_state_; }
  CurrentRecord& record() { return db_state_->current_record; }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }

  std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    for (const FieldSlot& slot : record().fields) {
      names.push_back(slot.def.name);
    }
    return names;
  }
  std::vector<std::string> FieldTexts() {
    std::vector<std::string> texts;
    for (const FieldSlot& slot : record().fields) {
      texts.push_back(slot.StoredText());
    }
    return texts;
  }

  // Loads record `number` as stored, leaving the shown record first.
  void Reload(uint32_t number) {
    ASSERT_TRUE(LeaveRecord(app_, db(), false));
    ASSERT_TRUE(engine::LoadRecord(app_, db(), number));
  }

  uint32_t CurrentNumber() { return CurrentRecordNumber(db()).value_or(~0u); }

  void ExpectIndexConsistent() {
    IndexCheckReport report;
    EXPECT_TRUE(CheckIndexAgainstRecords(app_, db(), &report))
        << report.terms_walked << " terms walked, "
        << report.unreadable_terms.size() << " unreadable";
    EXPECT_TRUE(report.consistent())
        << report.missing.size() << " missing, " << report.extra.size()
        << " extra, " << report.unreadable_records.size() << " unreadable";
  }

  platform::HeadlessUi& ui() { return platform_.ui; }

  std::unique_ptr<engine::DatabaseState> db_state_;
};

}  // namespace lexora::records

#endif  // LEXORA_TESTS_RECORDS_RECORD_OPS_FIXTURE_H_
