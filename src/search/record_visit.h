#ifndef LEXORA_SEARCH_RECORD_VISIT_H_
#define LEXORA_SEARCH_RECORD_VISIT_H_

#include <cstdint>
#include <functional>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::records {
struct CurrentRecord;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// Loads stored record `number` as db's current record, as showing it
// would in the window's view, and hands it to `use`; the record on display
// is put aside meanwhile, edits included, and comes back afterwards. False,
// without calling `use`, when the record cannot be read.
bool VisitRecord(shell::AppState& app, engine::DatabaseState& db,
                 uint32_t number,
                 const std::function<void(const records::CurrentRecord&)>& use);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_RECORD_VISIT_H_
