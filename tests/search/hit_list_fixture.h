#ifndef LEXORA_TESTS_SEARCH_HIT_LIST_FIXTURE_H_
#define LEXORA_TESTS_SEARCH_HIT_LIST_FIXTURE_H_

// A database of a few stored records on real files, active, with the
// command table registered, for the hit list and its commands.

#include <cstdint>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "engine/engine_fixture.h"
#include "program/register_commands.h"
#include "search/hit_list_options.h"

namespace lexora::search {

class HitListTest : public engine::EngineTest {
 protected:
  static constexpr int kRecords = 12;

  HitListTest() {
    program::RegisterAllCommands(app_.interpreter.table);
    app_.home_directory = dir_.path() + "/";
    app_.settings.view_flags &= ~kHitListOptionBits;
  }

  void SetUp() override {
    CreateDatabase();
    for (int i = 0; i < kRecords; ++i) {
      ASSERT_EQ(AddRecord(64, static_cast<uint8_t>('a' + i)), i);
    }
    app_.active_database = &db_;
  }

  engine::HitListState& hits() { return db_.hit_list; }

  void SetList(std::vector<uint32_t> list, uint32_t position = 0,
               uint16_t flags = 0) {
    hits().list = std::move(list);
    hits().position = position;
    hits().flags = flags;
  }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }

  void SetViewFlag(uint32_t bit, bool on) {
    if (on) {
      app_.settings.view_flags |= bit;
    } else {
      app_.settings.view_flags &= ~bit;
    }
  }

  platform::HeadlessUi& ui() { return platform_.ui; }

  // The log text since the last ForgetLog.
  std::string LogText() { return app_.log.window->text(); }
};

}  // namespace lexora::search

#endif  // LEXORA_TESTS_SEARCH_HIT_LIST_FIXTURE_H_
