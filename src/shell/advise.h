#ifndef LEXORA_SHELL_ADVISE_H_
#define LEXORA_SHELL_ADVISE_H_

#include <string_view>

namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::shell {

struct AppState;

// The items other programs may follow: the first four of the System topic,
// the others of a database's topic.
enum class AdviseItem {
  kOpen,
  kActivate,
  kClose,
  kCommand,
  kCreateRecord,
  kLoadRecord,
  kSaveRecord,
  kDeleteRecord,
};

// Tells the programs that follow `item` (of db's topic for the record
// items) that it now holds `value`. Nothing while no server runs.
void Advise(AppState& app, const engine::DatabaseState* db, AdviseItem item,
            std::string_view value);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_ADVISE_H_
