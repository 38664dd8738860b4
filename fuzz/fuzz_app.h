#ifndef LEXORA_FUZZ_FUZZ_APP_H_
#define LEXORA_FUZZ_FUZZ_APP_H_

// What every fuzz target shares: a scratch directory for the files an input
// becomes, an application on the headless platform, a new database to
// import into, and the splitting of one input into several files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/database_state.h"
#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "transfer/import_settings.h"

namespace lexora::fuzz {

// The bytes libFuzzer hands over.
inline std::string_view InputBytes(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Takes the first byte of *input (0 when it is empty): the targets read
// their choices (flags, methods, limits) from it.
uint8_t TakeByte(std::string_view* input);

// Splits *input in two: a 16-bit little-endian length L is taken from the
// front, the first part is the next L bytes (or all of them when fewer are
// left) and *input keeps the rest.
std::string_view TakePart(std::string_view* input);

// A directory of this process under $TMPDIR (else /tmp), made at the first
// call and removed at exit; the path of `name` in it.
std::string ScratchPath(const std::string& name);
// Writes `contents` to ScratchPath(name); that path.
std::string WriteScratchFile(const std::string& name,
                             std::string_view contents);

// One run of the system on the headless platform: the built-in fold table,
// the record decoder, a few field and record types of every kind, the log
// going to its window, every question answered with `reply`. The scratch
// directory is emptied when it ends, so that each input starts afresh.
class FuzzApp {
 public:
  explicit FuzzApp(uint16_t reply = shell::kBtnOk);
  ~FuzzApp();
  FuzzApp(const FuzzApp&) = delete;
  FuzzApp& operator=(const FuzzApp&) = delete;

  // Creates the database "db.tex" in the scratch directory with its index;
  // aborts when that fails, for no input is to blame.
  void CreateDatabase();

  // Runs an import into the database made by CreateDatabase, then checks
  // that the index holds exactly the terms of the records stored: a hostile
  // source may be refused, but never leave the database out of step.
  void Import(const transfer::ImportSettings& settings);

  platform::HeadlessPlatform platform;
  shell::AppState app;
  engine::DatabaseState db;

 private:
  bool created_ = false;
};

}  // namespace lexora::fuzz

#endif  // LEXORA_FUZZ_FUZZ_APP_H_
