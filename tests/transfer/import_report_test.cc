// What an import tells at its end: one line of the records imported, and
// the typed values it could not read, each logged and the first reported.

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/headless/headless_ui.h"
#include "shell/message_numbers.h"
#include "transfer/import_fixture.h"

namespace lexora::transfer {
namespace {

using Report = platform::HeadlessUi::ReportLine;

// Adds one record type to the global definitions and keeps a reading position in the reports of
// the headless UI, so that a test can run several imports and look at the lines of each one alone.
class ImportReportTest : public ImportTest {
 protected:
  ImportReportTest() {
    // The first word is the type's name, the rest its fields in order, and values fill them in
    // that order: in "Read,2026-01-31,12 kg,40,$3" Title gets "Read", Born the date, Weight "12
    // kg", Pages "40" and Price "$3".
    app_.global_definitions.record_types.push_back(
        "Measure Title Born Weight Pages Price");
  }

  // The reports since the last call, as "[NNN] text".
  std::vector<std::string> TakeReports() {
    std::vector<std::string> lines;
    const std::vector<Report>& reports = platform_.ui.reports();
    // The position is a member, not a local: the UI's list is not emptied here, so a count
    // starting at 0 would return earlier reports again.
    for (; reports_taken_ < reports.size(); ++reports_taken_) {
      const Report& r = reports[reports_taken_];
      lines.push_back("[" + std::to_string(r.message_id) + "] " + r.text);
    }
    return lines;
  }

 private:
  size_t reports_taken_ = 0;
};

TEST_F(ImportReportTest, EveryImportEndsWithOneLineOfWhatCameIn) {
  const std::string good = ":Note\r\n-Body\r\nwords\r\n";
  struct Case {
    const char* name;
    ImportMethod method;
    std::string text;  // empty: from the clipboard
    std::string record_type;
    uint32_t flags;
    bool stop;
    std::string report;  // with @ for the source's path
  } cases[] = {
      {"file", ImportMethod::kCommaSeparated, "a,b\nc,d\ne,f\n", "Book", 0,
       false, "[470] 3 record(s) imported from '@'."},
      {"empty records skipped", ImportMethod::kTabSeparated,
       "AB\tAlpha\n\t\nCD\tGamma\n \t \n", "Country", 0, false,
       "[471] 2 record(s) imported from '@', 2 empty record(s) skipped."},
      {"nothing in it", ImportMethod::kSimple, "\n\n", "Note", 0, false,
       "[470] 0 record(s) imported from '@'."},
      // A record line without a field line is a syntax error (312).
      {"failed part way", ImportMethod::kNatural, good + ":Note\r\n:Note\r\n",
       "", 0, false, "[470] 1 record(s) imported from '@'."},
      {"stopped", ImportMethod::kNatural, good + good, "", 0, true,
       "[470] 0 record(s) imported from '@'."},
      {"clipboard", ImportMethod::kSimple, "", "Note", 0, false,
       "[472] 2 record(s) imported from the clipboard."},
      {"clipboard, empty records skipped", ImportMethod::kTabSeparated, "",
       "Country", kImportIgnoreBlankFields, false,
       "[473] 1 record(s) imported from the clipboard, 1 empty record(s) "
       "skipped."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string source;
    // The clipboard text must suit the method: for kSimple a blank line parts two paragraphs,
    // giving 2 records; for the tab method the second line holds only blanks, so with blank fields
    // ignored 1 record comes in and 1 is skipped.
    if (c.text.empty()) {
      platform_.clipboard.SetText(c.method == ImportMethod::kSimple
                                      ? "one\n\ntwo\n"
                                      : "XY\tname\n \t \n");
    } else {
      source = Source("in.txt", c.text);
    }
    // Set anew in each round, for it refers to that round's case; only "stopped" raises the flag,
    // which this loop itself never lowers.
    platform_.ui.set_pump_callback([&] {
      if (c.stop) app_.progress.stop = true;
    });
    Import(c.method, source, c.record_type, c.flags);
    std::string report = c.report;
    // The clipboard lines name no path and have no @, so they are compared as they stand.
    if (size_t at = report.find('@'); at != std::string::npos) {
      report.replace(at, 1, source);
    }
    EXPECT_EQ(TakeReports(), std::vector<std::string>{report});
  }
}

TEST_F(ImportReportTest, SeveralFilesAreNamedByTheirDirectory) {
  Source("a.txt", "one\n");
  Source("b.txt", "two\n");
  std::string directory = dir_.path();
  // A selection of several files is one string, the directory and then the names, parted by
  // blanks; the report gives only the directory.
  Import(ImportMethod::kFilesAsRecords, directory + " a.txt b.txt", "Note");
  EXPECT_EQ(TakeReports(),
            std::vector<std::string>{"[470] 2 record(s) imported from '" +
                                     directory + "'."});
}

TEST_F(ImportReportTest, QuietRunsReportNothing) {
  ++app_.messages.quiet_level;
  Import(ImportMethod::kSimple, Source("in.txt", "one\n"), "Note");
  --app_.messages.quiet_level;
  EXPECT_TRUE(TakeReports().empty());
  // The record did come in, so the silence above is not that of an import that did nothing.
  EXPECT_EQ(db_.hit_list.list.size(), 1u);
}

// Under the default short date format: a date written year first reads,
// other texts that are no value of their field's type are stored empty,
// each logged with its record and field, and the first one reported.
TEST_F(ImportReportTest, ValuesThatCannotBeReadAreLoggedAndReported) {
  // Fixes the current day, so that the result does not hang on the day the test runs.
  SetToday(2026, 5, 1);
  // Longer than the 40 characters the log quotes, so the entry for record 4 must end in "...".
  std::string long_text(50, 'x');
  std::string source = Source("in.csv",
                              "Read,2026-01-31,12 kg,40,$3\n"
                              "Unread,31.12.2026,100000,9999999,\n"
                              "Blank, ,,,\n"
                              "Long," +
                                  long_text + ",1,2,3\n");
  ImportOutcome outcome =
      Import(ImportMethod::kCommaSeparated, source, "Measure");
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, 4);
  // Counts values, not records: three from record 2 and one from record 4. That four records were
  // imported as well is chance.
  EXPECT_EQ(outcome.emptied_values, 4);

  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 4u);
  ExpectDate(records[0], "Born", "1/31/26", 2026, 1, 31);
  // A number followed by other text is still read: "12 kg" is stored as "12" and is not among the
  // emptied values.
  EXPECT_EQ(FieldText(records[0], "Weight"), "12");
  for (const char* field : {"Born", "Weight", "Pages"}) {
    EXPECT_EQ(FieldText(records[1], field), "") << field;
  }
  EXPECT_EQ(FieldText(records[3], "Born"), "");

  for (const std::string& line :
       {std::string("Record 2, field 'Born': '31.12.2026' could not be read "
                    "and was left empty"),
        std::string("Record 2, field 'Weight': '100000' could not be read"),
        std::string("Record 2, field 'Pages': '9999999' could not be read"),
        "Record 4, field 'Born': '" + std::string(40, 'x') +
            "...' could not be read"}) {
    EXPECT_TRUE(LogHas(line)) << line;
  }
  // A field of blanks held nothing to lose.
  EXPECT_FALSE(LogHas("Record 3,"));
  // The line on unread values comes before the closing line and names only the first of the four;
  // the other three are found in the log alone.
  EXPECT_EQ(TakeReports(),
            (std::vector<std::string>{
                "[475] 4 value(s) could not be read and were left empty; the "
                "first: record 2, field 'Born', '31.12.2026'.",
                "[470] 4 record(s) imported from '" + source + "'."}));
  ExpectIndexConsistent();
}

}  // namespace
}  // namespace lexora::transfer
