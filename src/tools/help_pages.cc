// Writes the pages of the help that are made from the program's own
// tables: lexora-help-pages SOURCE OUTPUT reads the menus' hand-written
// pages (file_menu.html.in, ...) from SOURCE and writes every made page
// into OUTPUT.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "commands/command_table.h"
#include "program/help_reference.h"
#include "program/register_commands.h"
#include "shell/windows/main_menu.h"

namespace {

bool WritePage(const std::string& path, const std::string& html) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << html;
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // at this point, as well as a failed open.
  out.close();
  if (!out) {
    std::fprintf(stderr, "lexora-help-pages: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

bool ReadPage(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  // A failed open shows here too, and *text is then left unchanged. An empty file counts as read,
  // because copying nothing marks contents as failed and not in.
  if (!in) {
    std::fprintf(stderr, "lexora-help-pages: cannot read %s\n", path.c_str());
    return false;
  }
  *text = contents.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lexora-help-pages SOURCE OUTPUT\n");
    return 2;
  }
  using namespace lexora;
  commands::CommandTable table;
  // The table must be filled before the pages below are made from it.
  program::RegisterAllCommands(table);
  std::string source = argv[1];
  std::string directory = argv[2];
  bool ok = WritePage(directory + "/commands.html",
                      program::CommandReferencePage(table));
  // The write stands before ok in the condition, so a page that failed earlier does not keep the
  // later ones from being tried.
  ok = WritePage(directory + "/functions.html",
                 program::FunctionReferencePage()) &&
       ok;
  ok = WritePage(directory + "/topics.html", program::TopicIndexPage(table)) &&
       ok;
  for (const shell::TopMenu& menu : shell::MainMenu()) {
    std::string file = program::MenuPageFile(menu);
    std::string page;
    // A menu whose source page cannot be read gets no output page, but the loop goes on with the
    // next menu.
    ok = ReadPage(source + "/" + file + ".in", &page) &&
         WritePage(directory + "/" + file,
                   program::MenuPage(table, menu, page)) &&
         ok;
  }
  // 1 means that at least one page failed; wrong arguments give 2 above.
  return ok ? 0 : 1;
}
