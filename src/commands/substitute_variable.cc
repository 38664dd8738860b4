/*
 * Turns a variable such as "{@Date}" into text in three stages: the name is cut out of the braces,
 * looked up without regard to case in a sorted table, and its value fetched from the active
 * database, the clock, the clipboard or the caller's numbers. Several names may share one
 * variable, so the value depends on the table's row and not on the spelling; the spelling matters
 * again only at the end, to decide on capitals. A value that is absent becomes empty text, never
 * an error.
 */
#include "commands/substitute_variable.h"

#include <algorithm>
#include <array>
#include <string>

#include "commands/record_values.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "shell/app_state.h"
#include "shell/clipboard_text.h"
#include "shell/format.h"
#include "shell/text.h"
#include "shell/time_format.h"

namespace lexora::commands {

namespace {

enum class Variable {
  kRecordName,
  kCount,
  kFieldNames,
  kRecordType,
  kDatabasePath,
  kCheckSum,
  kChildren,
  kClipboard,
  kDate,
  kFieldName,
  kFieldType,
  kLongDate,
  kPage,
  kParents,
  kPosition,
  kRecno,
  kSelection,
  kTime,
};

struct VariableName {
  const char* name;
  Variable variable;
};

// Sorted by name, case ignored, for the binary search.
constexpr std::array<VariableName, 24> kVariables = {{
    {"!", Variable::kRecordName},
    {"#", Variable::kCount},
    {"*", Variable::kFieldNames},
    {":", Variable::kRecordType},
    {"@", Variable::kDatabasePath},
    {"@CheckSum", Variable::kCheckSum},
    {"@Children", Variable::kChildren},
    {"@Clipboard", Variable::kClipboard},
    {"@Count", Variable::kCount},
    {"@Database", Variable::kDatabasePath},
    {"@Date", Variable::kDate},
    {"@Fieldname", Variable::kFieldName},
    {"@Fields", Variable::kFieldNames},
    {"@Fieldtype", Variable::kFieldType},
    {"@LongDate", Variable::kLongDate},
    {"@Name", Variable::kRecordName},
    {"@Page", Variable::kPage},
    {"@Parents", Variable::kParents},
    {"@Position", Variable::kPosition},
    {"@Recno", Variable::kRecno},
    {"@Selection", Variable::kSelection},
    {"@Time", Variable::kTime},
    {"@Type", Variable::kRecordType},
    {"~", Variable::kPage},
}};

// The search gives the first row not below the name, which for an unknown name is merely its
// neighbour: "@Cat" lands on "@CheckSum". The second comparison turns that into null. A new row
// must go in at its sorted place, or the search may miss it and others.
const VariableName* FindVariable(std::string_view name) {
  auto it = std::lower_bound(kVariables.begin(), kVariables.end(), name,
                             [](const VariableName& row, std::string_view key) {
                               return shell::CompareNoCase(row.name, key) < 0;
                             });
  if (it == kVariables.end() || !shell::EqualsNoCase(it->name, name)) {
    return nullptr;
  }
  return &*it;
}

// Handles the three time variables only; kTime takes the default branch. Without a clock the value
// is empty.
std::string Now(shell::AppState& app, Variable variable) {
  if (app.platform.clock == nullptr) return {};
  platform::LocalTime now = app.platform.clock->Now();
  switch (variable) {
    case Variable::kDate:
      return shell::FormatShortDate(app.country, now);
    case Variable::kLongDate:
      return shell::FormatLongDate(app.country, now);
    default:
      return shell::FormatTimeOfDay(app.country, now);
  }
}

// `count` and `page` are used just for their own variables; the rest is read from `app` at the
// time of the call.
std::string Value(shell::AppState& app, Variable variable, long count,
                  long page) {
  switch (variable) {
    case Variable::kRecordName:
      return CurrentRecordName(app).value_or("");
    case Variable::kCount:
      return std::to_string(count);
    case Variable::kFieldNames: {
      std::string names;
      // value_or returns the vector by value, so the loop keeps it alive; a reference into the
      // temporary optional would dangle.
      for (const std::string& name :
           CurrentFieldNames(app).value_or(std::vector<std::string>{})) {
        names += name;
        // The space follows each name, the last one too: "Title" and "Author" give "Title Author
        // ".
        names += ' ';
      }
      return names;
    }
    case Variable::kRecordType:
      return CurrentRecordType(app).value_or("");
    case Variable::kDatabasePath:
      return ActiveDatabasePath(app).value_or("");
    case Variable::kCheckSum: {
      std::optional<uint32_t> sum = CurrentRecordChecksum(app);
      return sum ? std::to_string(*sum) : std::string();
    }
    case Variable::kChildren:
    case Variable::kParents:
      return {};
    case Variable::kClipboard:
      return shell::ClipboardText(app);
    case Variable::kDate:
    case Variable::kLongDate:
    case Variable::kTime:
      return Now(app, variable);
    case Variable::kFieldName:
      return CurrentFieldName(app).value_or("");
    case Variable::kFieldType:
      return CurrentFieldTypeName(app).value_or("");
    case Variable::kPage:
      return std::to_string(page);
    case Variable::kPosition: {
      std::optional<std::pair<long, long>> position = HitListPosition(app);
      if (!position) return {};
      // Position 3 of 12 gives "3", the suffix for 3, then " of 12".
      return shell::FormatText(
          "%ld%s of %ld",
          {position->first, shell::OrdinalSuffix(position->first),
           position->second});
    }
    case Variable::kRecno: {
      std::optional<long> number = CurrentRecordNumber(app);
      return number ? std::to_string(*number) : std::string();
    }
    case Variable::kSelection:
      return CurrentSelection(app).value_or("");
  }
  return {};
}

// "{@NAME}" asks for capitals; "{@Name}", "{#}" and "{@}" do not.
bool WantsCapitals(std::string_view name) {
  // "#" and "@" hold no lower-case letter and would pass the test below, so a letter after the '@'
  // is required first. The size check comes before name[1] is read.
  if (name.size() < 2 || name[0] != '@' || !shell::IsAlpha(name[1])) {
    return false;
  }
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return shell::ToUpper(c) != c; });
}

}  // namespace

size_t SubstituteVariable(shell::AppState& app, std::string_view text,
                          std::string* output, size_t size, long count,
                          long page) {
  if (!text.empty() && text.front() == '{') text.remove_prefix(1);
  // Without a closing brace, find gives npos and substr takes the whole rest as the name.
  std::string_view name = text.substr(0, text.find('}'));
  // The table's names are all far shorter than the limit, so a name cut here cannot match by
  // accident.
  if (name.size() > kMaxVariableName) name = name.substr(0, kMaxVariableName);

  const VariableName* row = FindVariable(name);
  // *output is left untouched for an unknown name.
  if (row == nullptr) return 0;
  std::string value = Value(app, row->variable, count, page);
  // The limit holds for this value alone, not for what *output already contains.
  if (value.size() > size) value.resize(size);
  if (WantsCapitals(name)) value = shell::ToUpper(value);
  output->append(value);
  return value.size();
}

}  // namespace lexora::commands
