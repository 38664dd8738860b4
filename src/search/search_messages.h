#ifndef LEXORA_SEARCH_SEARCH_MESSAGES_H_
#define LEXORA_SEARCH_SEARCH_MESSAGES_H_

#include <string_view>

#include "shell/message_numbers.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

using shell::kMsgFieldNotDefined;
using shell::kMsgImproperSearch;
using shell::kMsgInvalidRange;
using shell::kMsgStopword;

// Shows one of the search messages, which all quote one text and offer OK
// alone, over the active database's window.
void ShowSearchMessage(shell::AppState& app, unsigned message_id,
                       std::string_view text);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SEARCH_MESSAGES_H_
