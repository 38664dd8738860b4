/*
 * Checks command rows as they come in, keeps them in one vector and answers lookups by name or by
 * menu number. Add appends rows and clears the sealed mark, so Seal has to run after the last Add
 * and before the first Find. Bad rows and a wrong call order end the program through TableFault,
 * while an unknown name or number just gives nullptr.
 */
#include "commands/command_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "shell/text.h"

namespace lexora::commands {

namespace {

[[noreturn]] void TableFault(const char* what, const char* name) {
  std::fprintf(stderr, "lexora: command table: %s: '%s'\n", what,
               name == nullptr ? "(null)" : name);
  std::abort();
}

bool NameLess(const CommandRow& a, const CommandRow& b) {
  return shell::CompareNoCase(a.name, b.name) < 0;
}

}  // namespace

void CommandTable::Add(std::span<const CommandRow> rows) {
  for (const CommandRow& row : rows) {
    if (row.name == nullptr || row.name[0] == '\0') {
      TableFault("a row without a name", row.name);
    }
    if (std::string_view(row.name).size() > kMaxCommandName) {
      TableFault("a name longer than 21 characters", row.name);
    }
    if (row.handler == nullptr) TableFault("a row without a handler", row.name);
    rows_.push_back(row);
  }
  sealed_ = false;
}

void CommandTable::Seal() {
  std::stable_sort(rows_.begin(), rows_.end(), NameLess);
  // Sorting has put equal names side by side, so comparing neighbours finds every duplicate;
  // Repeat and REPEAT count as equal.
  for (size_t i = 1; i < rows_.size(); ++i) {
    if (shell::CompareNoCase(rows_[i - 1].name, rows_[i].name) == 0) {
      TableFault("a name added twice", rows_[i].name);
    }
  }
  sealed_ = true;
}

const CommandRow* CommandTable::Find(std::string_view name) const {
  // The binary search is only right over sorted rows.
  if (!sealed_ && !rows_.empty()) {
    TableFault("searched before Seal", rows_.front().name);
  }
  if (name.empty() || name.size() > kMaxCommandName) return nullptr;
  auto it = std::lower_bound(rows_.begin(), rows_.end(), name,
                             [](const CommandRow& row, std::string_view key) {
                               return shell::CompareNoCase(row.name, key) < 0;
                             });
  if (it == rows_.end() || shell::CompareNoCase(it->name, name) != 0) {
    return nullptr;
  }
  // The pointer goes into rows_, so a later Add or Seal can leave it dangling or on another row.
  return &*it;
}

const CommandRow* CommandTable::FindByMenu(int menu) const {
  if (menu == kNoMenu) return nullptr;
  for (const CommandRow& row : rows_) {
    if (row.menu == menu) return &row;
  }
  return nullptr;
}

}  // namespace lexora::commands
