// The synonym and saved-search lists on disk: written back at exit, read
// again at the next start.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "program/startup_fixture.h"
#include "search/search_history.h"
#include "search/search_options.h"
#include "search/synonym_dialogs.h"
#include "search/synonyms.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/word_lists.h"

namespace lexora::search {
namespace {

using namespace std::string_literals;

// Runs of the program from start-up to shutdown on real files.
class ListFileTest : public program::StartupTest {
 protected:
  // A run of the program from start-up to shutdown; `during` acts in it.
  void Run(uint16_t reply,
           const std::function<void(shell::AppState&)>& during) {
    // Each run gets a new AppState, so a list reaches the next run only through the files.
    // headless_ belongs to the fixture and outlives the run.
    shell::AppState app;
    app.platform = headless_.platform();
    app.environment = app_.environment;
    // A failure here returns from Run alone; the calling test goes on with its next check.
    ASSERT_TRUE(program::StartUp(app, ""));
    during(app);
    // Set after `during`, so whatever that did to the reply, this one answers the questions
    // ShutDown asks.
    app.messages.reply_value = reply;
    headless_.ui.ClearLines();
    program::ShutDown(app);
  }

  // Counts over all runs of the test so far, since the boxes stay in headless_. An unchanged count
  // after a further Run means that run did not ask.
  size_t Asked(unsigned id) const {
    size_t n = 0;
    for (const auto& box : headless_.ui.message_boxes()) {
      n += box.message_id == id;
    }
    return n;
  }
};

TEST_F(ListFileTest, AnEditedSynonymListIsSavedOnYesAndReadBackTheSame) {
  Write("work/synonym.lst",
        "; my synonyms\r\nCar Automobile motor\r\nbus \"two\x0Elines\"\r\n");
  std::string edited;
  Run(shell::kBtnYes, [&](shell::AppState& app) {
    // Entries are held in lower case, each ended by a NUL, with one more NUL closing the list. The
    // s suffix keeps those NULs in the string; a plain literal would be cut at the first.
    EXPECT_EQ(app.word_lists.synonyms->block,
              "car automobile motor\0bus \"two\rlines\"\0\0"s);
    app.settings.search_flags = kSynonymsRegular;
    headless_.ui.SetDialogHandler(
        SynonymsDialog::kDialogId, [](platform::DialogModel& model) {
          auto& dialog = static_cast<SynonymsDialog&>(model);
          dialog.AddTrigger("tram");
          // The newline goes to the file as byte 0x0F, while the carriage return in the bus entry
          // goes back as 0x0E, so the two stay distinct.
          dialog.SetExpansionText("streetcar\nlight rail");
          return true;
        });
    ModifySynonymsCommand(app);
    // Kept for the next run, which must load exactly this block although the file puts the first
    // word of each entry in quotes.
    edited = app.word_lists.synonyms->block;
  });
  EXPECT_EQ(Asked(shell::kMsgSynonymsChanged), 1u);
  // The comment line is gone; the line breaks inside entries are carried.
  EXPECT_EQ(Read("work/synonym.lst"),
            "\"bus\" \"two\x0Elines\"\r\n"
            "\"car\" automobile motor\r\n"
            "\"tram\" streetcar\x0Flight rail\r\n");
  Run(shell::kBtnYes, [&](shell::AppState& app) {
    EXPECT_EQ(app.word_lists.synonyms->block, edited);
    app.settings.search_flags = kSynonymsWider;
    // "motor" is not the first word of its entry, yet the wider setting finds the whole entry,
    // first word included.
    EXPECT_EQ(ClauseValues(app, "motor"),
              (std::vector<std::string>{"car", "automobile", "motor"}));
  });
  EXPECT_EQ(Asked(shell::kMsgSynonymsChanged), 1u);  // unchanged: not asked
}

TEST_F(ListFileTest, NoKeepsTheFileAndAReadOnlyListIsNeverAskedAbout) {
  Write("work/synonym.lst", "car auto\r\n");
  auto change = [](shell::AppState& app) {
    // Replaces the block without going through the dialog; the changed text by itself must bring
    // up the question at shutdown.
    app.word_lists.synonyms->block = "bus coach\0\0"s;
  };
  Run(shell::kBtnNo, change);
  EXPECT_EQ(Asked(shell::kMsgSynonymsChanged), 1u);
  EXPECT_EQ(Read("work/synonym.lst"), "car auto\r\n");

  // Marked read-only when it was loaded (by its file's attribute).
  Run(shell::kBtnYes, [&](shell::AppState& app) {
    // The reply is Yes and the block does change, so only this flag can keep the question away and
    // the file as it was.
    app.word_lists.synonyms->read_only = true;
    change(app);
  });
  EXPECT_EQ(Asked(shell::kMsgSynonymsChanged), 1u);
  EXPECT_EQ(Read("work/synonym.lst"), "car auto\r\n");
}

TEST_F(ListFileTest, TheSearchHistoryIsWrittenOnlyWithSaveSearchCommands) {
  Write("work/searches.lst", "older\r\n");
  // The order matters: the run with 0 leaves "older" alone in the file, which the second run then
  // loads and puts after the new search.
  for (uint32_t flags : {0u, kSearchSaveCommands}) {
    Run(shell::kBtnYes, [&](shell::AppState& app) {
      app.settings.search_flags = flags;
      SetSearchHistory(app, HistoryWith(SearchHistory(app), "Cat [or] Dog"));
    });
    EXPECT_EQ(Read("work/searches.lst"),
              flags ? "Cat [or] Dog\r\nolder\r\n" : "older\r\n");
  }
  EXPECT_EQ(Asked(shell::kMsgSynonymsChanged), 0u);
}

TEST_F(ListFileTest, AHistoryFileThatCouldNotBeLoadedIsNotWrittenOver) {
  // Over the size a list may have: refused at start-up.
  std::string big;
  while (big.size() <= shell::kMaxWordListSize) big += "a long search\r\n";
  Write("work/searches.lst", big);
  Write("settings/qlex.ini", "[options]\r\nSearchFlags=32\r\n");
  Run(shell::kBtnYes, [&](shell::AppState& app) {
    SetSearchHistory(app, HistoryWith(SearchHistory(app), "cat"));
    // Nothing of the refused file is in the list, so writing this history at exit would replace
    // the whole file with "cat".
    EXPECT_EQ(SearchHistory(app), std::vector<std::string>{"cat"});
  });
  EXPECT_EQ(Read("work/searches.lst"), big);
}

class ListWriteTest : public ::testing::Test {
 protected:
  ListWriteTest() { app_.platform = platform_.platform(); }

  std::vector<unsigned> Messages() const { return platform_.ui.message_ids(); }

  platform::TempDir dir_;
  platform::HeadlessPlatform platform_;
  shell::AppState app_;
};

TEST_F(ListWriteTest, AShortWriteShows357AndLeavesTheOldFileWhole) {
  shell::WordList list;
  list.path = dir_.File("synonym.lst");
  ASSERT_TRUE(platform::WriteWholeFile(platform_.files, list.path, "old\r\n"));
  list.block = "a much longer list than fits\0\0"s;
  // The text alone is 28 bytes, so 8 free bytes cannot hold it. The old file has to be written
  // before this limit is set.
  platform_.files.set_free_space(8);
  EXPECT_FALSE(shell::WriteWordList(app_, list));
  platform_.files.clear_disk_full();
  EXPECT_EQ(Messages(), std::vector<unsigned>{shell::kMsgCannotWrite});
  std::string contents;
  ASSERT_TRUE(platform::ReadWholeFile(platform_.files, list.path, &contents));
  EXPECT_EQ(contents, "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left behind
}

TEST_F(ListWriteTest, AFileThatCannotBeCreatedShows300) {
  shell::WordList list;
  // The directory "missing" is never made, so opening the file fails before any byte is written.
  list.path = dir_.File("missing/synonym.lst");
  list.block = "a\0\0"s;
  EXPECT_FALSE(shell::WriteWordList(app_, list));
  EXPECT_EQ(Messages(), std::vector<unsigned>{shell::kMsgCannotOpen});
  EXPECT_EQ(platform_.ui.message_boxes().back().text,
            "Cannot open '" + list.path + "': No such file or directory.");
}

}  // namespace
}  // namespace lexora::search
