/*
 * Changes bits in the settings flag groups. SetFlag, ClearFlag and ToggleFlag hand their kind of
 * change to ChangeFlags, which takes a group name and a mask from the argument slots, finds the
 * group in a sorted table and rewrites that settings member in place. A missing argument or an
 * unknown group name leaves the settings as they were. A change to the View group also updates the
 * menu bar state and lays the windows out again.
 */
#include <algorithm>
#include <iterator>

#include "commands/control_commands.h"
#include "commands/interpreter.h"
#include "commands/window_hooks.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::commands {

namespace {

constexpr uint32_t kViewNoMenuBar = 0x1000;

// One settings flag group the flag commands may change. SpellDialect is the
// one 16-bit group: it takes the low half of the mask.
struct FlagGroup {
  const char* name;
  // Each row sets exactly one of these two member pointers; ChangeFlags relies on short_flags
  // being set whenever flags is null.
  uint32_t shell::Settings::*flags;
  uint16_t shell::Settings::*short_flags;
};

// Sorted by name, case ignored, for the binary search.
constexpr FlagGroup kFlagGroups[] = {
    {"Dialect", nullptr, &shell::Settings::spell_dialect},
    {"EditFind", &shell::Settings::edit_find_flags, nullptr},
    {"Export", &shell::Settings::export_flags, nullptr},
    {"File", &shell::Settings::file_flags, nullptr},
    {"Import", &shell::Settings::import_flags, nullptr},
    {"Log", &shell::Settings::log_flags, nullptr},
    {"Print", &shell::Settings::print_flags, nullptr},
    {"Record", &shell::Settings::record_flags, nullptr},
    {"Search", &shell::Settings::search_flags, nullptr},
    {"Sort", &shell::Settings::sort_flags, nullptr},
    {"Spell", &shell::Settings::spell_flags, nullptr},
    {"View", &shell::Settings::view_flags, nullptr},
};

const FlagGroup* FindGroup(std::string_view name) {
  auto it =
      std::lower_bound(std::begin(kFlagGroups), std::end(kFlagGroups), name,
                       [](const FlagGroup& group, std::string_view key) {
                         return shell::CompareNoCase(group.name, key) < 0;
                       });
  // lower_bound gives the first name not below the key, which may be another name: "Fil" lands on
  // "File" and is refused here.
  if (it == std::end(kFlagGroups) || !shell::EqualsNoCase(it->name, name)) {
    return nullptr;
  }
  return &*it;
}

enum class FlagChange { kSet, kClear, kToggle };

// With value 6 and mask 3, kSet gives 7, kClear gives 4 and kToggle gives 5.
uint32_t Changed(uint32_t value, uint32_t mask, FlagChange change) {
  switch (change) {
    case FlagChange::kSet:
      return value | mask;
    case FlagChange::kClear:
      return value & ~mask;
    case FlagChange::kToggle:
      return value ^ mask;
  }
  return value;
}

void ChangeFlags(shell::AppState& app, FlagChange change) {
  if (ArgumentsMissing(app, 2)) return;
  // The check above proves that slots 1 and 2 are filled, so both can be dereferenced.
  const FlagGroup* group = FindGroup(*Argument(app, 1));
  if (group == nullptr) return;
  uint32_t mask = shell::ParseNumber(*Argument(app, 2));
  if (group->flags != nullptr) {
    uint32_t& flags = app.settings.*(group->flags);
    flags = Changed(flags, mask, change);
  } else {
    uint16_t& flags = app.settings.*(group->short_flags);
    flags = static_cast<uint16_t>(Changed(flags, mask & 0xFFFF, change));
  }
  if (group->flags == &shell::Settings::view_flags) {
    app.menu.attached = (app.settings.view_flags & kViewNoMenuBar) == 0;
    LayOutWindowsAgain(app);
  }
}

}  // namespace

void SetFlag(shell::AppState& app) { ChangeFlags(app, FlagChange::kSet); }
void ClearFlag(shell::AppState& app) { ChangeFlags(app, FlagChange::kClear); }
void ToggleFlag(shell::AppState& app) { ChangeFlags(app, FlagChange::kToggle); }

}  // namespace lexora::commands
