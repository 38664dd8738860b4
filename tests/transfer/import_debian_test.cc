// Imports of files that every Debian system with the build's packages
// holds; what they should give is worked out from the files themselves.

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/files.h"
#include "transfer/import_fixture.h"

namespace lexora::transfer {
namespace {

constexpr char kCountries[] = "/usr/share/zoneinfo/iso3166.tab";
constexpr char kPackages[] = "/var/lib/dpkg/status";

bool HasAlphanumeric(const std::string& line) {
  return std::any_of(line.begin(), line.end(), [](char c) {
    // The cast matters for the UTF-8 bytes in these files: isalnum is undefined for negative
    // values other than EOF.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  });
}

class ImportDebianTest : public ImportTest {
 protected:
  std::vector<std::string> LinesOf(const std::string& path) {
    std::string contents;
    // An unreadable file fails here and yields no lines; the minimum counts the tests assert then
    // stop them before they import.
    EXPECT_TRUE(platform::ReadWholeFile(files(), path, &contents)) << path;
    std::vector<std::string> lines;
    std::istringstream in(contents);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Returns the first match as a pointer into the caller's vector, valid while that vector lives
  // unchanged, or null if no record has the value.
  const records::CurrentRecord* FindBy(
      const std::vector<records::CurrentRecord>& records,
      const std::string& field, const std::string& value) {
    for (const records::CurrentRecord& r : records) {
      if (FieldText(r, field) == value) return &r;
    }
    return nullptr;
  }
};

TEST_F(ImportDebianTest, CountryCodesAsTabSeparatedValues) {
  std::vector<std::string> lines = LinesOf(kCountries);
  // Comment lines are lines too: each line with a word in it is a record.
  long expected = std::count_if(lines.begin(), lines.end(), HasAlphanumeric);
  // Keeps the comparison of counts below from passing on an empty or cut-down file.
  ASSERT_GT(expected, 200);

  ImportOutcome outcome =
      Import(ImportMethod::kTabSeparated, kCountries, "Country");
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, expected);
  std::vector<records::CurrentRecord> records = Imported();
  // The first column of a line goes to Code and the second to Name.
  const records::CurrentRecord* germany = FindBy(records, "Code", "DE");
  ASSERT_NE(germany, nullptr);
  EXPECT_EQ(FieldText(*germany, "Name"), "Germany");
  // The file is UTF-8; the record holds Windows-1252.
  const records::CurrentRecord* ivory = FindBy(records, "Code", "CI");
  ASSERT_NE(ivory, nullptr);
  EXPECT_EQ(FieldText(*ivory, "Name"), "C\xF4te d'Ivoire");
  ExpectIndexConsistent();
  // The lower-case word finds "Germany", so the imported records can be searched without regard to
  // case.
  EXPECT_EQ(Records(Word("germany", "Name")).size(), 1u);
}

TEST_F(ImportDebianTest, PackageStatusThroughATaggedFormat) {
  // The fields and the Pkg type have to exist before the import, since the format file refers to
  // them by name.
  Define("Package", records::kTypeLineOfText, 0);
  Define("Version", records::kTypeLineOfText, 0);
  Define("Status", records::kTypeLineOfText, 0);
  app_.global_definitions.record_types.push_back("Pkg Package");
  // An empty line separates the records. The Body pattern would match the Package, Version and
  // Status lines too; it stands last, and those lines still reach their own fields.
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
      // Compares the whole line, so a package such as dpkg-dev does not count. Each Package line
      // sets the flag anew, which ties the version found to dpkg's own paragraph.
      in_dpkg = line == "Package: dpkg";
    } else if (in_dpkg && line.rfind("Version: ", 0) == 0) {
      // Skips the nine characters of "Version: ".
      dpkg_version = line.substr(9);
    }
  }
  ASSERT_GT(expected, 10);
  // Without a version from the file, the later comparison could succeed on two empty texts.
  ASSERT_FALSE(dpkg_version.empty());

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

}  // namespace
}  // namespace lexora::transfer
