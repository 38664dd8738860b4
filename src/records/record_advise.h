#ifndef LEXORA_RECORDS_RECORD_ADVISE_H_
#define LEXORA_RECORDS_RECORD_ADVISE_H_

#include <cstdint>
#include <optional>

#include "shell/advise.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// Advises a record item of db's topic with the record's number as the
// person sees it ({@Recno}), or -1 for no record.
void AdviseRecord(shell::AppState& app, const engine::DatabaseState& db,
                  shell::AdviseItem item, std::optional<uint32_t> record);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_ADVISE_H_
