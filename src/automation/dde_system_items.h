#ifndef LEXORA_AUTOMATION_DDE_SYSTEM_ITEMS_H_
#define LEXORA_AUTOMATION_DDE_SYSTEM_ITEMS_H_

#include <string>
#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::automation {

// The answer to a request for `item` of the System topic; an item the
// server does not know gives an empty text.
std::string SystemItemText(shell::AppState& app, std::string_view item);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_DDE_SYSTEM_ITEMS_H_
