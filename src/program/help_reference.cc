/*
 * Builds the help's reference pages as HTML strings from the tables of commands, functions, menus
 * and accelerators. Command and function names serve as section ids, and the links in the index
 * and in the menu pages use the same names, so the two must change together. Table text passes
 * through HtmlText, which escapes it and turns it into UTF-8, while the fixed markup is added as
 * it stands. Menu numbers join the tables: from a command row to its menu item and keys, and from
 * a menu item back to its row. The functions return text and write no files.
 */
#include "program/help_reference.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "commands/command_help.h"
#include "commands/command_table.h"
#include "evaluator/choose_function.h"
#include "evaluator/function_help.h"
#include "evaluator/functions.h"
#include "platform/charset_1252.h"
#include "shell/text.h"
#include "shell/windows/accelerators.h"
#include "shell/windows/main_menu.h"

namespace lexora::program {
namespace {

// The pages written by hand, as the index lists them.
struct HandPage {
  // Relative to the other help pages, since the index uses it directly as a link.
  const char* file;
  const char* title;
};
// Feeds the topic index only. Nothing here checks that the files exist, so a page that is added,
// renamed or removed needs the same change in this list. The generated commands and functions
// pages are added by TopicIndexPage itself.
constexpr HandPage kHandPages[] = {
    {"index.html", "Contents"},
    {"using_help.html", "Using help"},
    {"file_menu.html", "File menu"},
    {"edit_menu.html", "Edit menu"},
    {"search_menu.html", "Search menu"},
    {"view_menu.html", "View menu"},
    {"field_menu.html", "Field menu"},
    {"record_menu.html", "Record menu"},
    {"window_menu.html", "Window menu"},
    {"help_menu.html", "Help menu"},
    {"queries.html", "Query language"},
    {"autodial.html", "Autodial dialog"},
    {"buttons.html", "Buttons"},
    {"change_password.html", "Change Password dialog"},
    {"choose_field.html", "Choose Field dialog"},
    {"choose_record_type.html", "Choose Record Type dialog"},
    {"define_fields.html", "Define Fields dialog"},
    {"define_records.html", "Define Records dialog"},
    {"file_options.html", "File Options dialog"},
    {"log_options.html", "Log Options dialog"},
    {"name_format.html", "Choose Name Format dialog"},
    {"search_options.html", "Search Options dialog"},
    {"sulk.html", "Search-U-Like dialog"},
    {"view_options.html", "View Options dialog"},
};

// Leaves the body element open: the caller appends its content and closes the page with kPageEnd.
// The title arrives as plain text and is escaped here, so it must not be escaped beforehand.
std::string PageStart(std::string_view title) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>";
  html += HtmlText(title);
  html +=
      " - Lexora help</title>\n"
      "<link rel=\"stylesheet\" href=\"help.css\">\n</head>\n<body>\n"
      "<nav><a href=\"index.html\">Contents</a> "
      "<a href=\"topics.html\">Index</a> "
      "<a href=\"commands.html\">Commands</a> "
      "<a href=\"queries.html\">Queries</a> "
      "<a href=\"functions.html\">Functions</a></nav>\n<h1>";
  html += HtmlText(title);
  html += "</h1>\n";
  return html;
}

constexpr char kPageEnd[] = "</body>\n</html>\n";

// A menu item's text as a person reads it: without its access key mark
// and without the dots that say a dialog follows.
std::string PlainMenuText(std::string_view text) {
  std::string plain;
  for (char c : text) {
    // "&Open..." becomes "Open": each ampersand is dropped wherever it stands, but dots go only
    // from the end.
    if (c != '&') plain.push_back(c);
  }
  while (!plain.empty() && plain.back() == '.') plain.pop_back();
  return plain;
}

// Searches depth first for the item that sends `menu` and extends `path` only when it is found.
// With "Search" in `path` and a match on "&Find...", the result is "Search > Find".
bool FindMenuPath(std::span<const shell::MenuEntry> entries, int menu,
                  std::string* path) {
  for (const shell::MenuEntry& entry : entries) {
    if (entry.kind == shell::MenuEntry::Kind::kCommand && entry.menu == menu) {
      *path += " > " + PlainMenuText(entry.text);
      return true;
    }
    if (entry.kind == shell::MenuEntry::Kind::kSubmenu) {
      // The submenu's name goes on a copy, so a submenu without the item leaves nothing behind in
      // `path` for the entries after it.
      std::string inner = *path + " > " + PlainMenuText(entry.text);
      if (FindMenuPath(entry.submenu, menu, &inner)) {
        *path = std::move(inner);
        return true;
      }
    }
  }
  return false;
}

// "Search > Find", or empty when no item of the main menu sends `menu`.
std::string MenuPath(int menu) {
  // The first match in menu order wins, so a command offered in two menus is described by the
  // earlier one. Each top menu starts a fresh path.
  for (const shell::TopMenu& top : shell::MainMenu()) {
    std::string path = PlainMenuText(top.text);
    if (FindMenuPath(top.entries, menu, &path)) return path;
  }
  return std::string();
}

// The facts of one row: how a person reaches it and what limits it.
std::string CommandFacts(const commands::CommandTable& table,
                         const commands::CommandRow& row) {
  // Collected first and joined with spaces at the end, so that a command with no facts gives an
  // empty string and Section leaves the paragraph out.
  std::vector<std::string> facts;
  // A menu number runs the first row that carries it: an alias further
  // down is reached only by name.
  if (row.menu != commands::kNoMenu && table.FindByMenu(row.menu) == &row) {
    if (std::string path = MenuPath(row.menu); !path.empty()) {
      facts.push_back("Menu: " + path + ".");
    }
    std::vector<std::string> keys;
    for (const shell::Accelerator& key : shell::MainAccelerators()) {
      // One command may have several keys; they share one fact, so the keys "A" and "B" read "Key:
      // A, B.".
      if (key.menu == row.menu) keys.emplace_back(key.key);
    }
    if (!keys.empty()) {
      std::string text = "Key: ";
      for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) text += ", ";
        text += keys[i];
      }
      facts.push_back(text + ".");
    }
  }
  if ((row.flags & commands::kCommandHidden) != 0) {
    facts.push_back("Not listed in the Choose Command dialog.");
  }
  if ((row.flags & commands::kCommandExclusive) != 0) {
    facts.push_back("Refused while the database is shared.");
  }
  std::string joined;
  for (const std::string& fact : facts) {
    if (!joined.empty()) joined += ' ';
    joined += fact;
  }
  return joined;
}

// What a command does in one sentence: its help's first.
std::string FirstSentence(std::string_view text) {
  // A sentence ends at a dot followed by a space, so the dot in "2.5" does not cut it, but one
  // inside "e.g. " would. Text without such a pair is returned whole. Writing the bound as i + 1
  // keeps it right for empty text, where size() - 1 would wrap around.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '.' && text[i + 1] == ' ')
      return std::string(text.substr(0, i + 1));
  }
  return std::string(text);
}

// Appends one definition list with the entries in menu order. It calls itself for a submenu, whose
// whole list then sits inside the description of its parent item.
void AppendMenuItems(const commands::CommandTable& table,
                     std::span<const shell::MenuEntry> entries,
                     std::string* html) {
  *html += "<dl class=\"menu\">\n";
  for (const shell::MenuEntry& entry : entries) {
    switch (entry.kind) {
      case shell::MenuEntry::Kind::kSeparator:
        break;
      case shell::MenuEntry::Kind::kCommand: {
        *html += "<dt>" + HtmlText(PlainMenuText(entry.text)) + "</dt>\n<dd>";
        // The lookup gives the first row with this number, the same rule by which CommandFacts
        // decides which row may claim the menu item.
        const commands::CommandRow* row = table.FindByMenu(entry.menu);
        const commands::CommandHelp* help =
            row != nullptr ? commands::FindCommandHelp(row->name) : nullptr;
        if (row == nullptr) {
          *html += "Not available in this version.";
        } else {
          // The sentence depends on there being help for the command, but the link is written
          // regardless, as CommandReferencePage makes a section for every row.
          if (help != nullptr)
            *html += HtmlText(FirstSentence(help->text)) + " ";
          *html += "<a href=\"commands.html#" + HtmlText(row->name) + "\">" +
                   HtmlText(row->name) + "</a>";
        }
        *html += "</dd>\n";
        break;
      }
      case shell::MenuEntry::Kind::kSubmenu:
        *html += "<dt>" + HtmlText(PlainMenuText(entry.text)) +
                 "</dt>\n<dd>A submenu:\n";
        AppendMenuItems(table, entry.submenu, html);
        *html += "</dd>\n";
        break;
      // This entry and the window list stand for items that change while the program runs, so the
      // page describes them in fixed words.
      case shell::MenuEntry::Kind::kRecentFiles:
        *html +=
            "<dt>1 to 4</dt>\n<dd>The databases opened last; choosing one "
            "opens it again.</dd>\n";
        break;
      case shell::MenuEntry::Kind::kWindowList:
        *html +=
            "<dt>The window list</dt>\n<dd>Every open database window; "
            "choosing one makes it the active window.</dd>\n";
        break;
    }
  }
  *html += "</dl>\n";
}

// The name is both the anchor and the heading. All four arguments are plain text and are escaped
// here; passing HTML would show its tags to the reader.
std::string Section(std::string_view id, std::string_view synopsis,
                    std::string_view text, std::string_view facts) {
  std::string html = "<section id=\"" + HtmlText(id) + "\">\n<h2>" +
                     HtmlText(id) + "</h2>\n<p class=\"synopsis\"><code>" +
                     HtmlText(synopsis) + "</code></p>\n<p>" + HtmlText(text) +
                     "</p>\n";
  if (!facts.empty())
    html += "<p class=\"facts\">" + HtmlText(facts) + "</p>\n";
  return html + "</section>\n";
}

}  // namespace

// Takes plain text exactly once. Text already escaped would have its ampersands escaped again, and
// text already in UTF-8 would be converted a second time.
std::string HtmlText(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped.push_back(c);
    }
  }
  // Converting last works because the escapes are plain ASCII, which is the same in both
  // encodings, and the loop above can treat each byte as one character.
  return platform::Windows1252ToUtf8(escaped);
}

std::string MenuPageFile(const shell::TopMenu& menu) {
  std::string file;
  // A title "Search &Tools" loses its mark, then gives "search_tools", and the file is
  // "search_tools_menu.html". For the index to reach the page, kHandPages must list the same name.
  for (char c : PlainMenuText(menu.text)) {
    file.push_back(c == ' ' ? '_' : shell::ToLower(c));
  }
  return file + "_menu.html";
}

std::string MenuPage(const commands::CommandTable& table,
                     const shell::TopMenu& menu, std::string_view page) {
  std::string items;
  AppendMenuItems(table, menu.entries, &items);
  std::string html(page);
  // Only the first mark is replaced, and a page without one comes back unchanged. The items are
  // finished HTML, so they go in without escaping.
  if (size_t at = html.find(kMenuItemsMark); at != std::string::npos) {
    html.replace(at, kMenuItemsMark.size(), items);
  }
  return html;
}

std::string CommandReferencePage(const commands::CommandTable& table) {
  std::string html = PageStart("Commands");
  html +=
      "<p>Every command of the command language, in alphabetical order. "
      "Command text is a sequence of calls <code>Name(arguments)</code>; "
      "square brackets in a call form hold what may be left out. "
      "<a href=\"using_help.html#command-language\">How command text is "
      "written</a>.</p>\n<p class=\"names\">";
  // The first pass writes the row of links at the top and the second the sections they lead to.
  // Both follow the table, so the alphabetical order promised in the text depends on the order of
  // the rows.
  for (const commands::CommandRow& row : table.rows()) {
    html += "<a href=\"#" + HtmlText(row.name) + "\">" + HtmlText(row.name) +
            "</a> ";
  }
  html += "</p>\n";
  for (const commands::CommandRow& row : table.rows()) {
    const commands::CommandHelp* help = commands::FindCommandHelp(row.name);
    // A command without help still gets its section, with the bare call "Name()" and an empty
    // description, so links to it keep working.
    std::string synopsis =
        help != nullptr ? help->synopsis : std::string(row.name) + "()";
    std::string text = help != nullptr ? help->text : "";
    html += Section(row.name, synopsis, text, CommandFacts(table, row));
  }
  return html + kPageEnd;
}

std::string FunctionReferencePage() {
  std::string html = PageStart("Functions of calculated fields");
  // Already HTML, with its special characters written as entities, so it must not go through
  // HtmlText.
  html +=
      "<p>A calculated field holds an expression; whenever its record is "
      "shown, the expression is worked out and the field shows the result. "
      "Every value is a text: numbers, dates and times are texts that read "
      "as such. Operators, from the weakest binding to the strongest: "
      "<code>OR</code>, <code>AND</code>, the comparisons <code>= &lt;&gt; "
      "&lt; &lt;= &gt; &gt;=</code>, <code>+ -</code>, <code>* / MOD</code>, "
      "<code>^</code>. A field's name gives its text (<code>Price[2]</code> "
      "its second occurrence); <code>!</code> is the record's name, "
      "<code>:</code> its type, <code>#</code> its number and "
      "<code>@</code> the database; <code>{@Date}</code> and the other "
      "substitution variables give their values. Text in double quotes "
      "is a text; <code>\\n</code> and the other escapes of command text "
      "work inside it.</p>\n";
  evaluator::ChooseFunctionModel calls(',');
  std::span<const evaluator::Function> functions = evaluator::FunctionTable();
  // Line i of the Choose Function list is taken as the call form of function i, so the model has
  // to keep the order and the length of FunctionTable.
  for (size_t i = 0; i < functions.size(); ++i) {
    std::string name(functions[i].name);
    const evaluator::FunctionHelp* help = evaluator::FindFunctionHelp(name);
    std::string call = calls.lines()[i];
    // The Choose Function list writes no space after the separator.
    for (size_t at = call.find(','); at != std::string::npos;
         at = call.find(',', at + 2)) {
      // Searching on from at + 2 steps over the comma and the new space. In "F(a,b,c)" the comma
      // at 3 puts a space at 4, the search resumes at 5 and finds the next comma at 6, and the
      // call ends as "F(a, b, c)".
      call.insert(at + 1, " ");
    }
    html += Section(name, call, help != nullptr ? help->text : "", "");
  }
  return html + kPageEnd;
}

std::string TopicIndexPage(const commands::CommandTable& table) {
  // One line of the index. Name and link are kept as plain text and escaped when written; `kind`
  // is empty for a page and otherwise the word shown after the link.
  struct Entry {
    std::string name;
    std::string link;
    std::string kind;
  };
  std::vector<Entry> entries;
  for (const HandPage& page : kHandPages) {
    entries.push_back({page.title, page.file, ""});
  }
  entries.push_back({"Commands", "commands.html", ""});
  entries.push_back({"Functions of calculated fields", "functions.html", ""});
  for (const commands::CommandRow& row : table.rows()) {
    // The part after "#" has to equal the id that Section writes for the same command; the
    // functions below follow the same rule.
    entries.push_back(
        {row.name, "commands.html#" + std::string(row.name), "command"});
  }
  for (const evaluator::Function& function : evaluator::FunctionTable()) {
    std::string name(function.name);
    entries.push_back({name, "functions.html#" + name, "function"});
  }
  // The comparison ignores case, and a stable sort keeps entries with equal names in the order
  // they were added: pages, then commands, then functions. A function named like a command thus
  // follows it, and the output stays the same from run to run.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) {
                     return shell::CompareNoCase(a.name, b.name) < 0;
                   });
  std::string html = PageStart("Index");
  html += "<ul class=\"index\">\n";
  for (const Entry& entry : entries) {
    html += "<li><a href=\"" + HtmlText(entry.link) + "\">" +
            HtmlText(entry.name) + "</a>";
    if (!entry.kind.empty()) html += " <span>" + entry.kind + "</span>";
    html += "</li>\n";
  }
  return html + "</ul>\n" + kPageEnd;
}

}  // namespace lexora::program
