#ifndef LEXORA_PROGRAM_HELP_REFERENCE_H_
#define LEXORA_PROGRAM_HELP_REFERENCE_H_

#include <string>
#include <string_view>

namespace lexora::commands {
class CommandTable;
}
namespace lexora::shell {
struct TopMenu;
}

namespace lexora::program {

// The pages of the help that are made from the system's own tables, so
// that they list exactly what the program has. Each is a whole HTML page
// in UTF-8 that uses the help's stylesheet.

// commands.html: every command of `table` in table order, each a section
// whose id is the command's name: its call form, what it does, the menu
// item and key that send it, and whether it is hidden or refused in
// shared mode.
std::string CommandReferencePage(const commands::CommandTable& table);

// functions.html: every function of calculated fields, each a section
// whose id is its name, with its arguments and what it gives.
std::string FunctionReferencePage();

// topics.html: the index of the help, every page, command and function in
// alphabetical order with a link to it.
std::string TopicIndexPage(const commands::CommandTable& table);

// Where a menu's page takes the list of its items.
inline constexpr std::string_view kMenuItemsMark = "<!-- menu items -->";

// The page of a menu of the main menu: `page`, written by hand, with
// kMenuItemsMark replaced by the menu's items in their order, each with
// what its command does and a link to the command, submenus nested.
std::string MenuPage(const commands::CommandTable& table,
                     const shell::TopMenu& menu, std::string_view page);

// The file of a menu's page: "file_menu.html" for "&File".
std::string MenuPageFile(const shell::TopMenu& menu);

// `text`, Windows-1252 bytes, as HTML text in UTF-8.
std::string HtmlText(std::string_view text);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_HELP_REFERENCE_H_
