// A database with definitions of its own imports through them: its record
// types and its field types, not the global ones.

#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "gtest/gtest.h"
#include "records/definitions.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "shell/message_numbers.h"
#include "transfer/import_command.h"
#include "transfer/import_dialog.h"
#include "transfer/import_fixture.h"

namespace lexora::transfer {
namespace {

class ImportLocalDefinitionsTest : public ImportTest {
 protected:
  ImportLocalDefinitionsTest() {
    // The local set knows a record type the global one lacks, and gives
    // Born another data type than the global Date.
    records::Definitions local;
    local.fields = app_.global_definitions.fields;
    LocalField(&local, "Zone", records::kTypeLineOfText);
    LocalField(&local, "Lat", records::kTypeNumber);
    for (records::FieldDef& def : local.fields) {
      if (def.id == records::FieldId("Born")) {
        def.type = records::kTypeLineOfText;
      }
    }
    local.record_types = {"Default Text", "Place Zone Lat Born"};
    local.fields_found = true;
    local.records_found = true;
    db_.local_definitions = local;
  }

  static void LocalField(records::Definitions* defs, const std::string& name,
                         uint16_t type) {
    records::FieldDef def =
        records::FieldDefLike(records::TextFieldDef(), name);
    def.id = records::FieldId(name);
    def.type = type;
    defs->fields.push_back(def);
  }

  static uint16_t TypeOf(const records::CurrentRecord& r,
                         const std::string& name) {
    int i = records::FindField(r, records::FieldId(name), 1);
    return i < 0 ? 0 : r.fields[static_cast<size_t>(i)].type();
  }
};

TEST_F(ImportLocalDefinitionsTest, EveryMethodFindsTheLocalRecordType) {
  struct Case {
    const char* name;
    ImportMethod method;
    std::string source;
    std::string format;  // for the tagged methods
  } cases[] = {
      {"comma", ImportMethod::kCommaSeparated, "Europe/Berlin,52.30,1/2/94\n",
       ""},
      {"tab", ImportMethod::kTabSeparated, "Europe/Berlin\t52.30\t1/2/94\n",
       ""},
      {"inflected", ImportMethod::kInflected,
       "%Z Europe/Berlin\n%L 52.30\n%B 1/2/94\n",
       ":Place=^--$\nZone=^%Z \nLat=^%L \nBorn=^%B \n"},
      // A Natural record of a type fills that type's fields in order.
      {"natural", ImportMethod::kNatural,
       ":Place\r\nEurope/Berlin\r\n-\r\n52.30\r\n-\r\n1/2/94\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string format =
        c.format.empty() ? std::string() : Source("f.imp", c.format);
    ImportOutcome outcome =
        Import(c.method, Source("in.txt", c.source), "Place", 0, format);
    EXPECT_EQ(outcome.end, ImportEnd::kRunning);
    EXPECT_EQ(outcome.imported, 1);
    EXPECT_TRUE(TakeMessages().empty());
    std::vector<records::CurrentRecord> records = Imported();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].record_type, "Place");
    EXPECT_EQ(FieldText(records[0], "Zone"), "Europe/Berlin");
    // The field types are the local ones: Lat a number, Born a line of
    // text that keeps its text as it came.
    EXPECT_EQ(TypeOf(records[0], "Lat"), records::kTypeNumber);
    EXPECT_EQ(FieldText(records[0], "Lat"), "52.30");
    EXPECT_EQ(TypeOf(records[0], "Born"), records::kTypeLineOfText);
    EXPECT_EQ(FieldText(records[0], "Born"), "1/2/94");
  }
  ExpectIndexConsistent();
}

TEST_F(ImportLocalDefinitionsTest, AGlobalOnlyRecordTypeIsRefused) {
  ImportOutcome outcome = Import(ImportMethod::kCommaSeparated,
                                 Source("in.csv", "Smith,Valley\n"), "Book");
  EXPECT_EQ(outcome.end, ImportEnd::kFailed);
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgCannotCreateRecord});
  EXPECT_TRUE(db_.hit_list.list.empty());
}

TEST_F(ImportLocalDefinitionsTest, TheDialogOffersTheLocalRecordTypes) {
  RegisterImportCommands(app_.interpreter.table);
  app_.interpreter.table.Seal();
  app_.active_database = &db_;
  std::vector<std::string> offered;
  platform_.ui.SetDialogHandler(
      ImportDialogModel::kDialogId, [&](platform::DialogModel& model) {
        offered = static_cast<ImportDialogModel&>(model).record_types();
        return false;
      });
  ASSERT_TRUE(commands::RunCommandText(app_, "Import()"));
  EXPECT_EQ(offered, (std::vector<std::string>{"Default", "Place"}));
}

}  // namespace
}  // namespace lexora::transfer
