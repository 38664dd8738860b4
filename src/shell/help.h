#ifndef LEXORA_SHELL_HELP_H_
#define LEXORA_SHELL_HELP_H_

#include <span>
#include <string>
#include <string_view>

#include "platform/model.h"

namespace lexora::shell {

struct AppState;

// Context numbers of the help pages that no dialog's number names. A
// dialog's page goes by its dialog number.
inline constexpr int kHelpContentsContext = 1;
inline constexpr int kHelpIndexContext = 2;
inline constexpr int kHelpUsingContext = 3;
// The pages of the main menu's menus, from File to Help.
inline constexpr int kHelpFileMenuContext = 11;
inline constexpr int kHelpEditMenuContext = 12;
inline constexpr int kHelpSearchMenuContext = 13;
inline constexpr int kHelpViewMenuContext = 14;
inline constexpr int kHelpFieldMenuContext = 15;
inline constexpr int kHelpRecordMenuContext = 16;
inline constexpr int kHelpWindowMenuContext = 17;
inline constexpr int kHelpHelpMenuContext = 18;
// The references: every command, the query language, the functions of
// calculated fields.
inline constexpr int kHelpCommandsContext = 21;
inline constexpr int kHelpQueriesContext = 22;
inline constexpr int kHelpFunctionsContext = 23;

// One page of the help: the file in the help directory, with the anchor
// of its section when the topic is part of a page.
struct HelpPage {
  int context;
  const char* page;  // "search_menu.html#search-dialog"
};

// Every context the help knows, in ascending order of number.
std::span<const HelpPage> HelpPages();

// The page of a context number; nullptr for a number the help does not
// know.
const HelpPage* FindHelpPage(int context);

// The anchor a keyword has on its page: its name up to the first
// character that cannot be part of a name, so "AddDays()" and "AddDays"
// lead to the same place.
std::string HelpKeywordAnchor(std::string_view keyword);

// A path as a file: URL, every byte that could end or change the address
// written as %XX.
std::string FileUrl(std::string_view path);

// The address the browser is given for `topic`, with `help_file` the
// contents page: a file: URL of the topic's page beside it, with the
// keyword's anchor, or the section's. A context the help does not know
// gives the contents page.
std::string HelpTopicUrl(std::string_view help_file,
                         const platform::HelpTopic& topic);

// Opens the topic's page in the user's browser. A topic that is a section
// of its page goes through a small page in the settings directory that
// sends the browser on to it, so that the section is kept whichever way
// the browser is started. Without the help, or when no browser starts,
// message 300 names the page; false then.
bool OpenHelp(AppState& app, const platform::HelpTopic& topic);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_HELP_H_
