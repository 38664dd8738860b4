// A database made through the commands of lexora-cli is exported in the
// Natural format, imported into a new database and exported again: the two
// exports are the same bytes and the two indexes the same terms.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/stopwords.h"
#include "engine/term_key.h"
#include "gtest/gtest.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "records/checker_process.h"
#include "records/cli_process.h"
#include "records/index_check.h"
#include "shell/app_state.h"

namespace lexora::transfer {
namespace {

using IndexTerms = std::map<std::string, std::vector<uint32_t>>;

constexpr char kDefinitions[] =
    "[records]\r\n"
    "Book=Title Author Published Pages Price Abstract\r\n"
    "Note=Body Taken\r\n"
    "Person=Who Born Height Weight\r\n"
    "Default=Text\r\n"
    "\r\n"
    "[fields]\r\n"
    "Title Font=\"Courier\" Points=10 Type=\"Line of text\"\r\n"
    "Author Font=\"Courier\" Points=10 Type=\"Name\"\r\n"
    "Published Font=\"Courier\" Points=10 Type=\"Date\"\r\n"
    "Pages Font=\"Courier\" Points=10 Type=\"Integer\"\r\n"
    "Price Font=\"Courier\" Points=10 Type=\"Currency\"\r\n"
    "Abstract Font=\"Courier\" Points=10 Type=\"Wrapped text\"\r\n"
    "Body Font=\"Courier\" Points=10 Type=\"Text\"\r\n"
    "Taken Font=\"Courier\" Points=10 Type=\"Time\"\r\n"
    "Who Font=\"Courier\" Points=10 Type=\"Name\"\r\n"
    "Born Font=\"Courier\" Points=10 Type=\"Date\"\r\n"
    "Height Font=\"Courier\" Points=10 Type=\"Number\"\r\n"
    "Weight Font=\"Courier\" Points=10 Type=\"Number\"\r\n"
    "Text Font=\"Courier\" Points=10 Type=\"Text\"\r\n";

// Words of the text that the index leaves out; the same in both databases.
constexpr char kStopwords[] = "the\r\nof\r\nand\r\n";

constexpr char kCommands[] =
    "FileNew(first)\n"
    "RecordCreate(Book) RecordName(Tiwanuko)\n"
    "FieldGoto(Title) Insert(\"The Lost Valley of the Andes\")\n"
    "FieldGoto(Author) Insert(\"Smith J\\r\\nJones K\")\n"
    "FieldGoto(Published) Insert(\"2/1/94\")\n"
    "FieldGoto(Pages) Insert(\"312\")\n"
    "FieldGoto(Price) Insert(\"12.50\")\n"
    "FieldGoto(Abstract) Insert(\"A long journey, and a short return.\")\n"
    "Save()\n"
    // A child named by the system; both ends keep the link.
    "KinBegetChild(Note)\n"
    "FieldGoto(Body) Insert(\":not a record line\\r\\n-nor a field line\\r\\n"
    "plain words\")\n"
    "FieldGoto(Taken) Insert(\"10:30:15\")\n"
    "FieldAppend(Body)\n"
    "Save()\n"
    // A grandchild, so that one record has both kin lists; its text holds a
    // button.
    "KinBegetChild(Default)\n"
    "Insert(\"press \\17Go\\127FileOpen\\16 here\")\n"
    "Save()\n"
    "RecordCreate(Person) RecordName(Ada)\n"
    "FieldGoto(Who) Insert(\"Lovelace A\")\n"
    "FieldGoto(Born) Insert(\"10/12/1815\")\n"
    "FieldGoto(Height) Insert(\"1.655\")\n"
    "FieldGoto(Weight) Insert(\"-12345678.5\")\n"
    "Save()\n"
    "RecordCreate(Default)\n"
    // A lone line feed, as a comma-separated import leaves one.
    "Insert(\"an unnamed record of the stopwords\\nand others, caf\xE9\")\n"
    "Save()\n"
    "FileExport(3, 0, 0, \"\", \"first.txt\", 0, 3)\n"
    "FileNew(second)\n"
    "FileImport(1, \"first.txt\")\n"
    "FileExport(3, 0, 0, \"\", \"second.txt\", 0, 3)\n";

std::string ReadFile(platform::Files& files, const std::string& path) {
  std::string text;
  EXPECT_TRUE(platform::ReadWholeFile(files, path, &text)) << path;
  return text;
}

// A term for a failure message: its index, value bytes and field id.
std::string Describe(const std::string& entry) {
  engine::TermKey key;
  int kind = 0;
  engine::SplitKeySetEntry(entry, &key, &kind);
  std::string out = "kind " + std::to_string(kind) + " field " +
                    std::to_string(key.field_id) + " value";
  for (unsigned char c : key.value) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02x", c);
    out += hex;
  }
  return out;
}

IndexTerms ReadIndex(shell::AppState& app, const std::string& path) {
  engine::DatabaseState db;
  db.path = path;
  IndexTerms terms;
  EXPECT_TRUE(engine::OpenDatabase(app, db)) << path;
  EXPECT_TRUE(records::ReadIndexTerms(app, db, &terms)) << path;
  engine::CloseDatabase(app, db);
  return terms;
}

TEST(NaturalRoundTripTest, ExportImportExportKeepsTheTextAndTheIndex) {
  platform::TempDir dir;
  platform::HeadlessPlatform platform;
  platform::Files& files = *platform.platform().files;
  ASSERT_TRUE(
      platform::WriteWholeFile(files, dir.File("qlex.def"), kDefinitions));
  ASSERT_TRUE(
      platform::WriteWholeFile(files, dir.File("stopword.lst"), kStopwords));
  ASSERT_TRUE(platform::WriteWholeFile(files, dir.File("run.cmd"), kCommands));
  ASSERT_EQ(
      records::RunProgram(dir.path(), {"-f", "run.cmd"}, dir.File("run.out")),
      0)
      << ReadFile(files, dir.File("run.out"));

  std::string first = ReadFile(files, dir.File("first.txt"));
  std::string second = ReadFile(files, dir.File("second.txt"));
  EXPECT_EQ(first, second);
  // The export holds what was made: kin, names and the typed fields.
  for (const char* piece :
       {":Book=Tiwanuko Children(", "\r\n-Author\r\nSmith J\r\nJones K\r\n",
        " Parent(Tiwanuko) Children(", "\r\n-Body\r\n :not a record line\r\n",
        "\r\n-Body\r\n\r\n", ":Person=Ada\r\n", ":Default\r\n-Text\r\n",
        "\r\n-Published\r\n2/1/94\r\n", "\r\n-Taken\r\n10:30:15AM\r\n",
        "\r\n-Text\r\npress \x11Go\x7F"
        "FileOpen\x10 here\r\n",
        // The short date leaves out the century, which the export keeps.
        "\r\n-Born\r\n10/12/1815\r\n",
        "\r\n-Text\r\nan unnamed record of the stopwords\r\nand others, "
        "caf\xE9\r\n"}) {
    EXPECT_NE(first.find(piece), std::string::npos) << piece;
  }

  records::Checker checker;
  shell::AppState& app = checker.app;
  IndexTerms before = ReadIndex(app, dir.File("first.tex"));
  IndexTerms after = ReadIndex(app, dir.File("second.tex"));
  EXPECT_GT(before.size(), 20u);
  for (const auto& [entry, records] : before) {
    auto found = after.find(entry);
    if (found == after.end()) {
      ADD_FAILURE() << "lost: " << Describe(entry);
    } else if (found->second != records) {
      ADD_FAILURE() << "other records: " << Describe(entry);
    }
  }
  for (const auto& [entry, records] : after) {
    if (!before.contains(entry)) ADD_FAILURE() << "new: " << Describe(entry);
  }
}

}  // namespace
}  // namespace lexora::transfer
