#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database_state.h"
#include "program/database_windows.h"
#include "program/database_windows_fixture.h"
#include "search/hit_list_search.h"
#include "search/hit_list_stack.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::program {
namespace {

using testing::DatabaseWindowsTest;

// What the search runner saw of each database it ran in.
struct Visit {
  std::string name;
  bool files_open;
  bool active;
};

std::vector<Visit> visits;
std::string refused;  // the database whose record cannot be left

bool LeaveUnlessRefused(shell::AppState&, engine::DatabaseState& db) {
  return refused.empty() || db.path.find(refused) == std::string::npos;
}

class SearchEveryDatabaseTest : public DatabaseWindowsTest {
 protected:
  void SetUp() override {
    visits.clear();
    refused.clear();
    for (const char* name : {"a.tex", "b.tex", "c.tex"}) {
      MakeDatabase(name);
    }
    for (const char* name : {"a.tex", "b.tex", "c.tex"}) {
      ASSERT_NE(program::OpenDatabaseWindow(app, Path(name), false), nullptr);
    }
    // Stacked c, b, a from the top; making a active puts it above c.
    ASSERT_TRUE(program::ActivateDatabaseWindow(app, *Window("a.tex")));
    app.leave_record = LeaveUnlessRefused;
    app.show_record = [](shell::AppState&, engine::DatabaseState&) {
      return true;
    };
    ui.ClearLines();
    app.log.window->Clear();
  }

  shell::DatabaseWindow* Window(const std::string& name) {
    return app.frame.FindByTitle(Path(name));
  }
  engine::HitListState& Hits(const std::string& name) {
    return Window(name)->database().hit_list;
  }

  std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (shell::DatabaseWindow* window : app.frame.z_order()) {
      names.push_back(window->title().substr(directory.size() + 1));
    }
    return names;
  }

  std::vector<std::string> VisitedNames() {
    std::vector<std::string> names;
    for (const Visit& visit : visits) names.push_back(visit.name);
    return names;
  }

  std::vector<std::string> SearchLines() {
    std::vector<std::string> lines;
    for (const std::string& line : LoggedLines()) {
      if (line.rfind("Search for", 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  search::SearchRunner runner_ = [this](shell::AppState& app,
                                        engine::DatabaseState& db,
                                        search::CombineOp, std::string_view) {
    visits.push_back({db.path.substr(directory.size() + 1),
                      db.tex_file != nullptr, app.active_database == &db});
    // Nothing found anywhere: no question may follow.
    db.hit_list.list.clear();
  };
};

TEST_F(SearchEveryDatabaseTest, GoesDownTheStackAndEndsOnTheActiveWindow) {
  EXPECT_EQ(Stack(), (std::vector<std::string>{"a.tex", "c.tex", "b.tex"}));
  Hits("a.tex").list = {0};
  ASSERT_TRUE(search::PushHitList(app, Hits("a.tex")));
  search::SearchEveryDatabase(app, search::CombineOp::kFind, "cat", runner_);

  // The window order of the Window menu would have been b, c, a.
  EXPECT_EQ(VisitedNames(),
            (std::vector<std::string>{"c.tex", "b.tex", "a.tex"}));
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.name);
    EXPECT_TRUE(visit.files_open);
    EXPECT_TRUE(visit.active);
  }
  EXPECT_EQ(SearchLines(), std::vector<std::string>(3, "Search for 'cat'"));
  // Nothing is stacked or taken off the stack, and nobody is asked.
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_EQ(search::StackedCount(app, Hits("a.tex")), 1);
  EXPECT_EQ(search::StackedCount(app, Hits("b.tex")), 0);
  // The windows end as they were, the active one's files open alone.
  EXPECT_EQ(app.frame.active(), Window("a.tex"));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"a.tex", "c.tex", "b.tex"}));
  EXPECT_TRUE(FilesOpen("a.tex"));
  EXPECT_FALSE(FilesOpen("b.tex"));
  EXPECT_FALSE(FilesOpen("c.tex"));
}

TEST_F(SearchEveryDatabaseTest, PassesOverWhatCannotBeSearched) {
  // A record that cannot be left keeps its database out of the search.
  refused = "c.tex";
  search::SearchEveryDatabase(app, search::CombineOp::kFind, "cat", runner_);
  EXPECT_EQ(VisitedNames(), (std::vector<std::string>{"b.tex", "a.tex"}));

  // The narrowing searches pass over an empty list.
  visits.clear();
  refused.clear();
  Hits("b.tex").list = {0};
  search::SearchEveryDatabase(app, search::CombineOp::kNarrow, "cat", runner_);
  EXPECT_EQ(VisitedNames(), std::vector<std::string>{"b.tex"});
  EXPECT_EQ(app.frame.active(), Window("a.tex"));
}

TEST_F(SearchEveryDatabaseTest, TheCommandsSearchEveryDatabase) {
  // The stored search of each database, logged each in its turn.
  ASSERT_TRUE(Run("FindAll(cat)"));
  std::vector<std::string> lines = LoggedLines();
  std::vector<std::string> order;
  for (const std::string& line : lines) {
    if (line.find("' activated") != std::string::npos ||
        line.rfind("Search for", 0) == 0) {
      order.push_back(line);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{
                       "'" + Path("c.tex") + "' activated",
                       "Search for 'cat'",
                       "'" + Path("b.tex") + "' activated",
                       "Search for 'cat'",
                       "'" + Path("a.tex") + "' activated",
                       "Search for 'cat'",
                   }));
  EXPECT_TRUE(MessageIds().empty());

  struct Case {
    std::string command;
    bool shift;
    size_t searches;
  };
  for (const Case& c : std::vector<Case>{{"Find(cat)", false, 1},
                                         {"Find(cat)", true, 3},
                                         {"SearchFindAll(cat)", false, 3},
                                         {"WidenAll(cat)", false, 0}}) {
    SCOPED_TRACE(c.command);
    app.log.window->Clear();
    ui.set_shift_held(c.shift);
    ASSERT_TRUE(Run(c.command));
    EXPECT_EQ(SearchLines().size(), c.searches);
    EXPECT_EQ(app.frame.active(), Window("a.tex"));
  }
}

}  // namespace
}  // namespace lexora::program
