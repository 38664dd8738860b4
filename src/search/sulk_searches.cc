/*
 * Turns a form's filled boxes into one comma-separated value and back, and keeps such values by
 * name in a settings file section. Each access loads the file afresh, so no state is held between
 * calls; without a file system, reads give nothing and changes fail. Storing and deleting share
 * one routine that loads, applies the changes and flushes.
 */
#include "search/sulk_searches.h"

#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/profile.h"
#include "shell/settings_file.h"
#include "shell/text.h"

namespace lexora::search {

// Boxes without text leave no trace: (AU, smith), (TI, empty), (PY, 1990) gives
// "AU,smith,PY,1990". Longer parts are cut without notice.
std::string SulkContentsValue(
    const std::vector<std::pair<std::string, std::string>>& boxes) {
  std::string value;
  for (const auto& [field_part, text] : boxes) {
    if (text.empty()) continue;
    if (!value.empty()) value += ',';
    value += field_part.substr(0, kMaxSulkFieldPart);
    value += ',';
    value += text.substr(0, kMaxSulkValue);
  }
  return value;
}

std::vector<std::pair<std::string, std::string>> SulkContentsPairs(
    std::string_view value) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  // With <=, a trailing comma still yields a last empty piece: "AU," becomes "AU" and "", one pair
  // with empty text.
  while (start <= value.size()) {
    size_t comma = value.find(',', start);
    if (comma == std::string_view::npos) comma = value.size();
    pieces.push_back(value.substr(start, comma - start));
    start = comma + 1;
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  // A last piece without a partner is dropped, so an empty value, which is one empty piece, gives
  // no pairs.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    pairs.emplace_back(pieces[i], pieces[i + 1]);
  }
  return pairs;
}

std::vector<std::string> SulkSearchNames(shell::AppState& app) {
  std::vector<std::string> names;
  if (app.platform.files == nullptr) return names;
  shell::ProfileFile file(*app.platform.files, shell::SettingsFilePath(app));
  file.Load();
  for (std::string& key : file.profile().Keys(kSulkSection)) {
    if (!shell::EqualsNoCase(key, kLastSulkSearch)) {
      names.push_back(std::move(key));
    }
  }
  return names;
}

std::optional<std::string> SulkSearch(shell::AppState& app,
                                      std::string_view name) {
  if (app.platform.files == nullptr) return std::nullopt;
  shell::ProfileFile file(*app.platform.files, shell::SettingsFilePath(app));
  file.Load();
  return file.Get(kSulkSection, name);
}

namespace {

// Stores `value` under `name` when there is a name, then deletes.
bool ChangeSulkSearches(shell::AppState& app,
                        std::optional<std::string_view> name,
                        std::string_view value,
                        const std::vector<std::string>& deleted) {
  if (app.platform.files == nullptr) return false;
  shell::ProfileFile file(*app.platform.files, shell::SettingsFilePath(app));
  bool ok = file.Load();
  if (name && !value.empty()) {
    // The call stands before "&& ok" here and below, so an earlier failure is remembered but
    // doesn't skip the later steps.
    ok = file.Write(kSulkSection, name->substr(0, kMaxSulkSearchName), value) &&
         ok;
  } else if (name && !shell::EqualsNoCase(*name, kLastSulkSearch)) {
    ok = file.Remove(kSulkSection, *name) && ok;
  }
  // Runs after the store, so a name both stored and listed here ends up removed.
  for (const std::string& gone : deleted) {
    if (!shell::EqualsNoCase(gone, kLastSulkSearch)) {
      ok = file.Remove(kSulkSection, gone) && ok;
    }
  }
  ok = file.Flush() && ok;
  if (!ok) shell::LogExtended(app, shell::kExtSettingWriteFailed);
  return ok;
}

}  // namespace

bool StoreSulkSearch(shell::AppState& app, std::string_view name,
                     std::string_view value,
                     const std::vector<std::string>& deleted) {
  return ChangeSulkSearches(app, name, value, deleted);
}

bool DeleteSulkSearches(shell::AppState& app,
                        const std::vector<std::string>& names) {
  if (names.empty()) return true;
  // No name, unlike an empty one, skips both the store and the removal tied to it.
  return ChangeSulkSearches(app, std::nullopt, {}, names);
}

}  // namespace lexora::search
