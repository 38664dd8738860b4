#ifndef LEXORA_TESTS_ENGINE_TERM_FIXTURE_H_
#define LEXORA_TESTS_ENGINE_TERM_FIXTURE_H_

#include <cstdio>
#include <string>
#include <vector>

#include "engine/term_index.h"
#include "gtest/gtest.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/run_flags.h"

namespace lexora::engine {

// A term index on files in a fresh directory, with the log in a window so
// that a test can read the extended messages.
class TermIndexTest : public ::testing::Test {
 protected:
  TermIndexTest() {
    app_.platform = platform_.platform();
    app_.run_flags |= shell::kRunLogWindow;
    shell::OpenLogDestinations(app_, shell::kRunLogWindow);
  }
  ~TermIndexTest() override { CloseTermIndex(app_, index_); }

  bool Create(int indexes = 8, uint16_t page_size = 4096) {
    return CreateTermIndex(app_, index_, trm_path_, dir_path_, indexes,
                           page_size, false);
  }
  bool Reopen(int indexes = 8, bool read_only = false) {
    CloseTermIndex(app_, index_);
    return OpenTermIndex(app_, index_, trm_path_, dir_path_, indexes, read_only,
                         false);
  }
  std::string Log() const {
    return app_.log.window != nullptr ? app_.log.window->text() : "";
  }
  bool Logged(unsigned code) const {
    char text[40];
    std::snprintf(text, sizeof text, "Extended Message %04u.", code);
    return Log().find(text) != std::string::npos;
  }
  // The numbers of the messages shown in boxes so far.
  std::vector<unsigned> Shown() const { return platform_.ui.message_ids(); }
  int Insert(const std::string& value, uint16_t field, uint32_t datum,
             int kind = kKindWord) {
    return InsertTerm(app_, index_, kind, TermKey{value, field}, datum);
  }

  platform::HeadlessPlatform platform_;
  shell::AppState app_;
  platform::TempDir dir_;
  std::string trm_path_ = dir_.File("db.trm");
  std::string dir_path_ = dir_.File("db.dir");
  TermIndex index_;
};

}  // namespace lexora::engine

#endif  // LEXORA_TESTS_ENGINE_TERM_FIXTURE_H_
