#ifndef LEXORA_TESTS_SHELL_WINDOWS_FIXTURE_H_
#define LEXORA_TESTS_SHELL_WINDOWS_FIXTURE_H_

// Database windows filled by hand, without files: what the window models
// read of a database is its state.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "records/database_menu_state.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::testing {

class WindowsTest : public ::testing::Test {
 protected:
  WindowsTest() {
    app.platform = headless.platform();
    app.settings.view_flags = 0;
    app.settings.search_flags = 0;
    records::InstallDatabaseMenuState(app);
  }

  // A window made active, its database of a recent format that may be
  // changed.
  shell::DatabaseWindow& Open(const std::string& path, bool read_only = false) {
    shell::DatabaseWindow& window = app.frame.AddWindow(path, read_only);
    window.database().version = 9407;
    shell::SetActiveWindow(app, &window);
    return window;
  }

  // A hit list of `count` records (0, 1, ...) at `position`, and a current
  // record of `fields` text fields.
  static void ShowRecord(engine::DatabaseState& db, uint32_t count,
                         uint32_t position, int fields) {
    db.hit_list.list.clear();
    for (uint32_t i = 0; i < count; ++i) db.hit_list.list.push_back(i);
    db.hit_list.position = position;
    db.current_record.fields.clear();
    for (int i = 0; i < fields; ++i) {
      records::FieldSlot slot;
      slot.def.type = records::kTypeText;
      slot.SetStoredText("text");
      db.current_record.fields.push_back(slot);
    }
    db.current_record.current_field = 0;
  }

  platform::HeadlessPlatform headless;
  shell::AppState app;
};

}  // namespace lexora::testing

#endif  // LEXORA_TESTS_SHELL_WINDOWS_FIXTURE_H_
