// Imports of files that every Debian system with the build's packages
// holds; what they should give is worked out from the files themselves.

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/files.h"
#include "platform/headless/headless_ui.h"
#include "records/definitions.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "transfer/import_fixture.h"

namespace lexora::transfer {
namespace {

constexpr char kCountries[] = "/usr/share/zoneinfo/iso3166.tab";
constexpr char kZones[] = "/usr/share/zoneinfo/zone.tab";
constexpr char kPackages[] = "/var/lib/dpkg/status";

// Stands for the importer's own rule that a record without a word is empty. The cast is needed
// because isalnum() is undefined for negative values, which bytes above 7F have where char is
// signed.
bool HasAlphanumeric(const std::string& line) {
  return std::any_of(line.begin(), line.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  });
}

// Adds what these tests need to work out their expectations from the system's files: reading a
// file by lines, finding a record by a field's text, and the last report.
class ImportDebianTest : public ImportTest {
 protected:
  std::vector<std::string> LinesOf(const std::string& path) {
    std::string contents;
    // ASSERT cannot be used in a function that returns a value. An unreadable file therefore gives
    // an empty list, which the callers' checks for a minimum number of lines turn into a failure.
    EXPECT_TRUE(platform::ReadWholeFile(files(), path, &contents)) << path;
    std::vector<std::string> lines;
    std::istringstream in(contents);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The pointer leads into the vector passed in, so that vector must outlive it and stay
  // unchanged. The first match wins, and null means that there is none.
  const records::CurrentRecord* FindBy(
      const std::vector<records::CurrentRecord>& records,
      const std::string& field, const std::string& value) {
    for (const records::CurrentRecord& r : records) {
      if (FieldText(r, field) == value) return &r;
    }
    return nullptr;
  }

  // The text of the last report line.
  std::string LastReport() {
    // The message number goes in front in brackets, as in "[471] ...", so one comparison covers
    // both number and text.
    const auto& reports = platform_.ui.reports();
    return reports.empty() ? std::string()
                           : "[" + std::to_string(reports.back().message_id) +
                                 "] " + reports.back().text;
  }
};

TEST_F(ImportDebianTest, CountryCodesAsTabSeparatedValues) {
  std::vector<std::string> lines = LinesOf(kCountries);
  // Comment lines are lines too: each line with a word in it is a record.
  long expected = std::count_if(lines.begin(), lines.end(), HasAlphanumeric);
  // Guards the comparison below: with an empty or cut file, zero expected and zero imported would
  // agree and prove nothing.
  ASSERT_GT(expected, 200);

  ImportOutcome outcome =
      Import(ImportMethod::kTabSeparated, kCountries, "Country");
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, expected);
  std::vector<records::CurrentRecord> records = Imported();
  const records::CurrentRecord* germany = FindBy(records, "Code", "DE");
  ASSERT_NE(germany, nullptr);
  EXPECT_EQ(FieldText(*germany, "Name"), "Germany");
  // The file is UTF-8; the record holds Windows-1252.
  const records::CurrentRecord* ivory = FindBy(records, "Code", "CI");
  ASSERT_NE(ivory, nullptr);
  // The two bytes C3 B4 of the file become the single byte F4.
  EXPECT_EQ(FieldText(*ivory, "Name"), "C\xF4te d'Ivoire");
  ExpectIndexConsistent();
  EXPECT_EQ(Records(Word("germany", "Name")).size(), 1u);
}

TEST_F(ImportDebianTest, PackageStatusThroughATaggedFormat) {
  Define("Package", records::kTypeLineOfText, 0);
  Define("Version", records::kTypeLineOfText, 0);
  Define("Status", records::kTypeLineOfText, 0);
  // The type lists just Package. The other fields still reach the record, because the format file
  // assigns them.
  app_.global_definitions.record_types.push_back("Pkg Package");
  // The first line makes a blank line the end of a Pkg record. The pattern for Body fits the
  // Package, Version and Status lines as well, so it comes last, after the patterns that must take
  // those lines first.
  std::string format = Source("status.imp",
                              "; one paragraph of the status file a record\n"
                              ":Pkg=^$\n"
                              "Package=^Package: \n"
                              "Version=^Version: \n"
                              "Status=^Status: \n"
                              "Body=^[A-Z][-A-Za-z0-9]*: \n");

  std::vector<std::string> lines = LinesOf(kPackages);
  long expected = 0;
  std::string dpkg_version;
  bool in_dpkg = false;
  for (const std::string& line : lines) {
    if (line.rfind("Package: ", 0) == 0) {
      ++expected;
      // Set anew at each Package line, so the Version line of the next package cannot replace the
      // one found. This relies on Package coming first in its paragraph.
      in_dpkg = line == "Package: dpkg";
    } else if (in_dpkg && line.rfind("Version: ", 0) == 0) {
      // 9 is the length of "Version: ". The import drops the matched tag in the same way, so both
      // sides hold the bare value.
      dpkg_version = line.substr(9);
    }
  }
  ASSERT_GT(expected, 10);
  ASSERT_FALSE(dpkg_version.empty());

  // The record type is left empty because the format file names it.
  ImportOutcome outcome =
      Import(ImportMethod::kInflected, kPackages, "", 0, format);
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, expected);
  std::vector<records::CurrentRecord> records = Imported();
  const records::CurrentRecord* dpkg = FindBy(records, "Package", "dpkg");
  ASSERT_NE(dpkg, nullptr);
  EXPECT_EQ(dpkg->record_type, "Pkg");
  EXPECT_EQ(FieldText(*dpkg, "Version"), dpkg_version);
  EXPECT_EQ(FieldText(*dpkg, "Status"), "install ok installed");
  // The other header lines went to the catch-all field, not to Version.
  EXPECT_NE(FieldText(*dpkg, "Body"), "");
  ExpectIndexConsistent();
}

// A record type the database's own definitions hold and the global ones
// lack; the comment lines of the file are records too, those without a
// word skipped as empty.
TEST_F(ImportDebianTest, ZoneTableIntoALocalRecordType) {
  // Starts from a copy of the global definitions, so Code, which is not added below, is still
  // known. The global ones stay without Zone, and the type can be found just through the database.
  records::Definitions local = app_.global_definitions;
  for (const char* name : {"Coordinates", "TZ", "Comments"}) {
    records::FieldDef def =
        records::FieldDefLike(records::TextFieldDef(), name);
    // The id is derived from the name and has to be set by hand here, since the definition is
    // copied from the plain text field.
    def.id = records::FieldId(name);
    def.type = records::kTypeLineOfText;
    local.fields.push_back(def);
  }
  // Replaces the copied types instead of adding to them, with the fields in the order of the
  // file's columns.
  local.record_types = {"Default Text", "Zone Code Coordinates TZ Comments"};
  local.fields_found = local.records_found = true;
  db_.local_definitions = local;

  std::vector<std::string> lines = LinesOf(kZones);
  long words = std::count_if(lines.begin(), lines.end(), HasAlphanumeric);
  // Lines without a letter or digit, such as a lone "#", are counted as discarded and not as
  // imported, so the two counts add up to the lines of the file.
  long empty = static_cast<long>(lines.size()) - words;
  ASSERT_GT(words, 300);

  ImportOutcome outcome = Import(ImportMethod::kTabSeparated, kZones, "Zone");
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, words);
  EXPECT_EQ(outcome.discarded, empty);
  // 471 is the summary, which comes as the last report. Its text has to carry both counts and the
  // path.
  EXPECT_EQ(LastReport(), "[471] " + std::to_string(words) +
                              " record(s) imported from '" + kZones + "', " +
                              std::to_string(empty) +
                              " empty record(s) skipped.");
  std::vector<records::CurrentRecord> records = Imported();
  const records::CurrentRecord* berlin = FindBy(records, "TZ", "Europe/Berlin");
  ASSERT_NE(berlin, nullptr);
  EXPECT_EQ(berlin->record_type, "Zone");
  EXPECT_EQ(FieldText(*berlin, "Code"), "DE");
  EXPECT_EQ(FieldText(*berlin, "Coordinates"), "+5230+01322");
  ExpectIndexConsistent();
}

// Installed sizes above the largest number a Number field holds cannot be
// read: each is logged and counted, and the first reported.
TEST_F(ImportDebianTest, PackageSizesTooLargeForANumberAreReported) {
  Define("Package", records::kTypeLineOfText, 0);
  // Size is a number field, so its text is converted during the import, and a value that does not
  // fit is emptied.
  Define("Size", records::kTypeNumber, 0);
  app_.global_definitions.record_types.push_back("Pkg Package Size");
  std::string format = Source("sizes.imp",
                              ":Pkg=^$\n"
                              "Package=^Package: \n"
                              "Size=^Installed-Size: \n"
                              "Body=^[A-Z][-A-Za-z0-9]*: \n");
  long too_large = 0;
  std::string first_package, first_size, package;
  for (const std::string& line : LinesOf(kPackages)) {
    // The package name is remembered because the size line does not repeat it. 9 and 16 are the
    // lengths of the two tags with their colon and space.
    if (line.rfind("Package: ", 0) == 0) package = line.substr(9);
    if (line.rfind("Installed-Size: ", 0) != 0) continue;
    std::string size = line.substr(16);
    if (std::stol(size) <= 83500) continue;
    // The value before the increment is tested, so name and size are kept for the first oversized
    // package and the later ones are just counted.
    if (too_large++ == 0) {
      first_package = package;
      first_size = size;
    }
  }

  ImportOutcome outcome =
      Import(ImportMethod::kInflected, kPackages, "", 0, format);
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.emptied_values, too_large);
  if (too_large == 0) return;  // a system of small packages only
  const auto& reports = platform_.ui.reports();
  // The report on emptied values comes first and the second one is not examined here. The message
  // numbers and their order are part of what is checked.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].message_id, 475u);
  EXPECT_NE(reports[0].text.find(std::to_string(too_large) + " value(s)"),
            std::string::npos)
      << reports[0].text;
  // The closing quote and full stop are part of the search, so a longer number that merely starts
  // with the same digits does not match.
  EXPECT_NE(reports[0].text.find("field 'Size', '" + first_size + "'."),
            std::string::npos)
      << reports[0].text;
  std::vector<records::CurrentRecord> records = Imported();
  const records::CurrentRecord* first =
      FindBy(records, "Package", first_package);
  ASSERT_NE(first, nullptr);
  // The record itself is still imported. Just the value that could not be read is left empty.
  EXPECT_EQ(FieldText(*first, "Size"), "");
}

}  // namespace
}  // namespace lexora::transfer
