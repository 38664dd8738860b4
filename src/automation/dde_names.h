#ifndef LEXORA_AUTOMATION_DDE_NAMES_H_
#define LEXORA_AUTOMATION_DDE_NAMES_H_

#include <optional>
#include <string_view>

#include "shell/advise.h"

namespace lexora::automation {

// The service names this program answers to; a client may use either.
inline constexpr std::string_view kServiceNames[] = {"Lexora", "qLex"};
// The topic of the program itself, beside one topic per open database.
inline constexpr std::string_view kSystemTopic = "System";

// Whether `service` is one of this program's own names, in any case.
bool IsOwnService(std::string_view service);
bool IsSystemTopic(std::string_view topic);

std::string_view AdviseItemName(shell::AdviseItem item);
// The advise item of that name, in any case, that the topic offers: the
// System topic offers Open, Activate, Close and Command, a database's
// topic the four record items.
std::optional<shell::AdviseItem> FindAdviseItem(std::string_view name,
                                                bool system_topic);
bool IsSystemItem(shell::AdviseItem item);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_DDE_NAMES_H_
