/*
 * Checks how a database's own definitions, read from the .def file beside its .tex file, take the
 * place of the global ones, are saved on close and are created for a new database. Each test
 * builds a fresh TestApp, puts definition files into its fake file store and calls the loading,
 * saving or creating function. The outcome is read from the table that ActiveDefinitions picks,
 * the messages shown and the text of the file.
 */
#include <optional>
#include <string>

#include "engine/database_state.h"
#include "gtest/gtest.h"
#include "records/definitions_file.h"
#include "records/local_definitions.h"
#include "shell/buttons.h"
#include "shell/fakes.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

TEST(LocalDefinitionsTest, UsedOnlyWithBothSections) {
  testing::TestApp t;
  std::optional<Definitions> local;
  LoadLocalDefinitions(t.app, "/db/notes.tex", &local);
  EXPECT_FALSE(local.has_value());

  t.files.AddFile("/db/notes.def", "[records]\r\nNote Text\r\n");
  LoadLocalDefinitions(t.app, "/db/notes.tex", &local);
  ASSERT_TRUE(local.has_value());
  // Addresses are compared because equal contents would not prove which of the two tables was
  // picked.
  EXPECT_EQ(&ActiveDefinitions(t.app, &*local), &t.app.global_definitions);

  // The bare [fields] heading is enough to count as found, even with no field under it.
  t.files.AddFile("/db/notes.def", "[records]\r\nNote Text\r\n[fields]\r\n");
  LoadLocalDefinitions(t.app, "/db/notes.tex", &local);
  EXPECT_EQ(&ActiveDefinitions(t.app, &*local), &*local);
  // The list covers all three loads, so a missing file and one with a single section must pass
  // without a message too.
  EXPECT_TRUE(t.TakeMessages().empty());
}

TEST(LocalDefinitionsTest, ClosingAsksOnlyAboutChangedWritableDefinitions) {
  struct Case {
    bool change;
    bool read_only;
    uint16_t answer;
    bool asked;
    bool saved;
  } cases[] = {
      {false, false, shell::kBtnYes, false, false},
      {true, true, shell::kBtnYes, false, false},
      {true, false, shell::kBtnNo, true, false},
      {true, false, shell::kBtnYes, true, true},
  };
  for (const Case& c : cases) {
    testing::TestApp t;
    const std::string text = "[records]\r\nNote Text\r\n[fields]\r\n";
    t.files.AddFile("/db/notes.def", text, c.read_only);
    std::optional<Definitions> local;
    LoadLocalDefinitions(t.app, "/db/notes.tex", &local);
    ASSERT_TRUE(local.has_value());
    if (c.change) local->record_types.push_back("Memo Text");
    t.app.messages.reply_value = c.answer;
    SaveLocalDefinitionsOnClose(t.app, "/db/notes.tex", &local);
    EXPECT_EQ(t.TakeMessages().size(), c.asked ? 1u : 0u);
    EXPECT_EQ(t.files.Contents("/db/notes.def") != text, c.saved);
    if (c.saved) {
      // Saving must also renew the stored checksum, or a second close would ask again about the
      // same change.
      EXPECT_FALSE(DefinitionsChanged(*local));
    }
  }
}

TEST(LocalDefinitionsTest, ANewDatabaseGetsTheGlobalFileAsItStands) {
  testing::TestApp t;
  const std::string global = "[records]\r\nNote Text\r\n\r\n[fields]\r\n";
  t.files.AddFile("/etc/qlex.def", global);
  t.app.definitions_file = "/etc/qlex.def";
  engine::DatabaseState db;
  db.path = "/db/notes.tex";
  ASSERT_TRUE(CreateLocalDefinitions(t.app, db));
  EXPECT_EQ(t.files.Contents("/db/notes.def"), global);

  // Without a global file the definitions held are written.
  t.app.definitions_file = "/etc/missing.def";
  db.path = "/db/other.tex";
  ASSERT_TRUE(CreateLocalDefinitions(t.app, db));
  EXPECT_EQ(t.files.Contents("/db/other.def"),
            DefinitionsText(t.app.global_definitions));

  // One that cannot be written fails after 328.
  t.files.AddFile("/db/locked.def", "", /*read_only=*/true);
  db.path = "/db/locked.tex";
  EXPECT_FALSE(CreateLocalDefinitions(t.app, db));
  // This is the whole list, so the two successful creations above must have shown no message.
  EXPECT_EQ(t.TakeMessages(), std::vector<unsigned>{shell::kMsgCannotCreate});
}

}  // namespace
}  // namespace lexora::records
