// The bibliography files the programs ship: the definitions hold every
// type and field the sample needs, and the reference list format writes
// each of its entries.

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/files.h"
#include "records/definitions.h"
#include "records/definitions_file.h"
#include "records/type_word.h"
#include "transfer/export_run.h"
#include "transfer/export_settings.h"
#include "transfer/import_fixture.h"

namespace lexora::transfer {
namespace {

std::string Resource(const std::string& name) {
  return std::string(LEXORA_RESOURCE_DIR) + "/" + name;
}

// Loads the shipped definitions as the global ones before each test body. The check is an EXPECT
// because the ASSERT macros return from the function, which a constructor does not allow.
class ShippedBibliographyTest : public ImportTest {
 protected:
  ShippedBibliographyTest() {
    EXPECT_TRUE(records::LoadDefinitions(app_, Resource("bibliography.def"),
                                         &app_.global_definitions));
  }
};

TEST_F(ShippedBibliographyTest, TheSampleNeedsNothingTheDefinitionsLack) {
  const records::Definitions& defs = app_.global_definitions;
  for (const char* type : {"Article", "Book", "InProceedings", "PhdThesis",
                           "TechReport", "Misc", "Unpublished"}) {
    EXPECT_TRUE(records::RecordTypeFields(defs, type).has_value()) << type;
  }
  EXPECT_EQ(records::FindFieldDefByName(defs, "Author")->type,
            records::kTypeName);
  EXPECT_EQ(records::FindFieldDefByName(defs, "Editor")->type,
            records::kTypeName);
  // The counts are taken before the import; defs is a reference, so the later comparisons see
  // whatever the import added to the live definitions.
  const size_t fields = defs.fields.size();
  const size_t types = defs.record_types.size();

  ImportOutcome outcome = Import(ImportMethod::kBibtex, Resource("sample.bib"));
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, 6);
  EXPECT_EQ(defs.fields.size(), fields);
  EXPECT_EQ(defs.record_types.size(), types);
  // Equal counts alone would miss a definition altered in place.
  EXPECT_FALSE(records::DefinitionsChanged(defs));
  ExpectIndexConsistent();

  ExportSettings settings;
  settings.what = kExportHitList;
  settings.method = ExportMethod::kFormatted;
  settings.format_file = Resource("references.exp");
  settings.output = dir_.File("references.txt");
  // RunExport is given no database, only the application state, so the active one must be set
  // first.
  app_.active_database = &db_;
  ASSERT_TRUE(RunExport(app_, settings));
  EXPECT_TRUE(TakeMessages().empty());
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(files(), settings.output, &text));
  // Position 0 means that the file opens with this entry. {\TeX} stays as written, the space
  // before the line break is kept, and an empty line follows the entry.
  EXPECT_EQ(text.find("[1] Donald E. Knuth. The {\\TeX}book. Addison-Wesley, "
                      "Reading, \r\nMassachusetts, 1984.\r\n\r\n"),
            0u)
      << text;
  // The literal is split after \xDC because the b and e that follow are hex digits and would be
  // read as part of the escape.
  EXPECT_NE(text.find("[5] M\xFCller, J\xF6rg. \xDC"
                      "ber die Ordnung"),
            std::string::npos)
      << text;
  // Number 6 matches the six records imported, so the list reaches the last of them.
  EXPECT_NE(text.find("[6] Garc\xED"
                      "a"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace lexora::transfer
