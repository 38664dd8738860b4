#include "automation/dde_system_items.h"

#include <cstdio>

#include "automation/dde_names.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/menu_state.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"
#include "shell/text.h"
#include "shell/windows/database_window.h"

namespace lexora::automation {
namespace {

using Answer = std::string (*)(shell::AppState& app);

// Each entry followed by a tab, as lists are answered.
template <typename Range, typename Name>
std::string TabList(const Range& range, Name name) {
  std::string text;
  for (const auto& entry : range) {
    text += name(entry);
    text += '\t';
  }
  return text;
}

std::string SysItems(shell::AppState& app);

std::string Formats(shell::AppState&) { return "Text"; }

std::string Version(shell::AppState&) {
  return std::string(shell::LoadString(shell::kTextVersion).value_or(""));
}

std::string Topics(shell::AppState& app) {
  return std::string(kSystemTopic) + '\t' +
         TabList(app.frame.windows(),
                 [](const auto& window) { return window->title(); });
}

std::string Status(shell::AppState& app) {
  return app.interpreter.busy_count > 0 ? "Busy" : "Ready";
}

std::string AppStatus(shell::AppState& app) {
  char text[16];
  std::snprintf(text, sizeof text, "%08lx",
                static_cast<unsigned long>(shell::MenuState(app)));
  return text;
}

std::string FieldTypes(shell::AppState& app) {
  return TabList(app.global_definitions.fields,
                 [](const records::FieldDef& def) { return def.name; });
}

std::string RecordTypes(shell::AppState& app) {
  return TabList(app.global_definitions.record_types,
                 [](const std::string& line) {
                   return std::string(records::LeadingName(line));
                 });
}

struct SystemItem {
  std::string_view name;
  Answer answer;
};

constexpr SystemItem kSystemItems[] = {
    {"SysItems", SysItems},     {"Formats", Formats},
    {"Version", Version},       {"Topics", Topics},
    {"Status", Status},         {"AppStatus", AppStatus},
    {"FieldTypes", FieldTypes}, {"RecordTypes", RecordTypes},
};

std::string SysItems(shell::AppState&) {
  return TabList(kSystemItems,
                 [](const SystemItem& item) { return std::string(item.name); });
}

}  // namespace

std::string SystemItemText(shell::AppState& app, std::string_view item) {
  for (const SystemItem& entry : kSystemItems) {
    if (shell::EqualsNoCase(item, entry.name)) return entry.answer(app);
  }
  return {};
}

}  // namespace lexora::automation
