/*
 * Gives tests a new database with short helpers to fill it, set its hit list and run commands by
 * their text. The constructor registers the commands and clears the sort and hit list options,
 * SetUp then creates the database and makes it active, and TearDown takes it out of the
 * application state. The helpers share app_ and db_, so a command started with Run works on the
 * list that SetList put there.
 */
#ifndef LEXORA_TESTS_SEARCH_SORT_FIXTURE_H_
#define LEXORA_TESTS_SEARCH_SORT_FIXTURE_H_

// Records stored in a record file and indexed, the database active with
// the command table registered, for sorting and deduplication.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commands/interpreter.h"
#include "gtest/gtest.h"
#include "program/register_commands.h"
#include "records/index_fixture.h"
#include "records/record_index.h"
#include "search/hit_list_options.h"

namespace lexora::search {

using Fields = std::vector<std::pair<std::string, std::string>>;

class SortFixture : public records::IndexTest {
 protected:
  SortFixture() {
    program::RegisterAllCommands(app_.interpreter.table);
    app_.settings.view_flags &= ~kHitListOptionBits;
    app_.settings.sort_flags = 0;
  }

  void SetUp() override {
    CreateIndexedDatabase();
    app_.active_database = &db_;
  }
  void TearDown() override { app_.active_database = nullptr; }

  // Stores and indexes a record; its number.
  uint32_t Add(const Fields& fields, const std::string& type = "Book",
               const std::string& name = "") {
    NewRecord(type, name);
    for (const auto& [field, text] : fields) AddField(field, text);
    int64_t number = Store();
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value, which a
    // function with a result cannot do.
    EXPECT_GE(number, 0);
    EXPECT_TRUE(records::IndexRecord(app_, db_, static_cast<uint32_t>(number)));
    // Leaves no trace of the stored record as the current one.
    db_.current_record = records::CurrentRecord{};
    return static_cast<uint32_t>(number);
  }

  void SetList(std::vector<uint32_t> list, uint32_t position = 0) {
    db_.hit_list.list = std::move(list);
    db_.hit_list.position = position;
    db_.hit_list.flags = 0;
  }

  std::vector<uint32_t>& list() { return db_.hit_list.list; }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }

  void SetSourceView(bool on) {
    if (on) {
      db_.state_flags |= engine::kStateSourceView;
    } else {
      db_.state_flags &= ~engine::kStateSourceView;
    }
  }

  platform::HeadlessUi& ui() { return platform_.ui; }
};

}  // namespace lexora::search

#endif  // LEXORA_TESTS_SEARCH_SORT_FIXTURE_H_
