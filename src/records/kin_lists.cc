/*
 * Reads and edits the white-space-separated name lists that hold a record's kin. The reading
 * functions share one scanner, which passes name bounds to a callback and stops when it returns
 * false, while removal scans the string itself because it erases as it goes. Names are compared
 * through SameName, so adding, finding and removing agree on what counts as the same name.
 */
#include "records/kin_lists.h"

#include "engine/database_state.h"
#include "records/names.h"
#include "records/neologize.h"
#include "shell/app_state.h"

namespace lexora::records {
namespace {

bool IsListSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Calls `fn(begin, end)` for each name of the list.
template <typename Fn>
void ForEachName(std::string_view list, Fn fn) {
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && IsListSpace(list[i])) ++i;
    size_t begin = i;
    while (i < list.size() && !IsListSpace(list[i])) ++i;
    // White space at the end of the list leaves begin equal to i, so no empty name reaches fn.
    if (i > begin && !fn(begin, i)) return;
  }
}

}  // namespace

std::vector<std::string> KinNames(std::string_view list) {
  std::vector<std::string> names;
  ForEachName(list, [&](size_t begin, size_t end) {
    names.emplace_back(list.substr(begin, end - begin));
    return true;
  });
  return names;
}

bool HasKinName(std::string_view list, std::string_view name) {
  bool found = false;
  ForEachName(list, [&](size_t begin, size_t end) {
    found = SameName(list.substr(begin, end - begin), name);
    return !found;
  });
  return found;
}

bool AddKinName(std::string* list, std::string_view name) {
  if (name.empty() || HasKinName(*list, name)) return false;
  // RemoveKinName can leave a space at the end: "Ann Bob" less "Bob" is "Ann ", which needs no
  // second space.
  if (!list->empty() && !IsListSpace(list->back())) list->push_back(' ');
  list->append(name);
  return true;
}

bool RemoveKinName(std::string* list, std::string_view name) {
  bool removed = false;
  size_t i = 0;
  while (i < list->size()) {
    while (i < list->size() && IsListSpace((*list)[i])) ++i;
    size_t begin = i;
    while (i < list->size() && !IsListSpace((*list)[i])) ++i;
    if (i == begin) break;
    if (!SameName(std::string_view(*list).substr(begin, i - begin), name)) {
      continue;
    }
    size_t end = i;
    while (end < list->size() && IsListSpace((*list)[end])) ++end;
    list->erase(begin, end - begin);
    // The next name has moved to begin, so scanning resumes there and repeats are removed too.
    i = begin;
    removed = true;
  }
  return removed;
}

std::string EnsureRecordName(shell::AppState& app, engine::DatabaseState& db) {
  CurrentRecord& record = db.current_record;
  if (record.record_name.empty()) {
    record.record_name = Neologize(app, db);
    db.record_flags |= engine::kRecordModified;
  }
  return record.record_name;
}

}  // namespace lexora::records
