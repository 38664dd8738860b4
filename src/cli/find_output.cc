/*
 * Carries out --find and --describe, and their counterparts at the prompt, on the active database.
 * A find replaces that database's hit list, then either prints its size or hands it to the export
 * code with settings built from the FindOutput. A description is put together from the record
 * definitions in Windows-1252 and printed as UTF-8. Both need an open database and otherwise end
 * through NoDatabase, which picks the reason.
 */
#include "cli/find_output.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "platform/charset_1252.h"
#include "records/definitions.h"
#include "records/type_word.h"
#include "search/hit_list_search.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "transfer/export_run.h"
#include "transfer/export_settings.h"

namespace lexora::cli {
namespace {

transfer::ExportMethod MethodOf(FindOutput::Method method) {
  switch (method) {
    case FindOutput::Method::kComma:
      return transfer::ExportMethod::kComma;
    case FindOutput::Method::kTab:
      return transfer::ExportMethod::kTab;
    case FindOutput::Method::kFields:
      return transfer::ExportMethod::kFieldList;
    case FindOutput::Method::kFormatFile:
      return transfer::ExportMethod::kFormatted;
    case FindOutput::Method::kNatural:
      break;
  }
  // Natural leaves the switch by its break, so this line also serves as the fallback that gives
  // every path a result.
  return transfer::ExportMethod::kNatural;
}

void PrintUtf8(std::FILE* out, const std::string& text) {
  std::string utf8 = platform::Windows1252ToUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), out);
}

// Says that `option` (as written after a database name) has no database to
// work on: the one named does not exist, or none was named; false.
bool NoDatabase(const shell::AppState& app, std::string_view option,
                std::FILE* errors) {
  // Only the option's own name heads the message: "--find word" gives "--find", and "--describe",
  // which has no space, stays whole. The full text is used for the example further down.
  std::string first(option.substr(0, option.find(' ')));
  if (!app.startup_database.empty()) {
    std::fprintf(errors, "lexora-cli: %s: there is no database '%s'\n",
                 first.c_str(),
                 platform::Windows1252ToUtf8(app.startup_database).c_str());
    return false;
  }
  std::fprintf(errors,
               "lexora-cli: %s needs a database: name it before the options, "
               "as in 'lexora-cli notes %.*s'\n",
               first.c_str(), static_cast<int>(option.size()), option.data());
  return false;
}

}  // namespace

bool FindAndPrint(shell::AppState& app, const std::string& query,
                  const FindOutput& output, std::FILE* errors) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return NoDatabase(app, "--find word", errors);
  // A search without hits must not give the list it started from back.
  uint16_t reply = app.messages.reply_value;
  app.messages.reply_value = shell::kBtnNo;
  search::SearchHitList(app, *db, search::CombineOp::kFind,
                        platform::Utf8ToWindows1252(query),
                        search::RunStoredSearch);
  // The reply value belongs to the session and was changed for this one search; without this,
  // later questions would be answered No.
  app.messages.reply_value = reply;

  // Counting comes before the test for an empty list, so that a search without hits still prints
  // 0.
  if (output.count_only) {
    std::fprintf(stdout, "%zu\n", db->hit_list.count());
    std::fflush(stdout);
    return true;
  }
  // Finding nothing is a success that prints nothing. Going on would ask the export for the range
  // 1 to 0.
  if (db->hit_list.count() == 0) return true;
  transfer::ExportSettings settings;
  settings.what = transfer::kExportHitList;
  // Records are counted from 1: five hits give the range 1 to 5, the whole list.
  settings.from = 1;
  settings.to = static_cast<long>(db->hit_list.count());
  settings.method = MethodOf(output.method);
  settings.format_file = output.format_file;
  settings.output = "-";
  settings.flags = transfer::kExportUtf8;
  // Text still waiting in the stdio buffer goes out first and so stays ahead of the records.
  std::fflush(stdout);
  return transfer::RunExport(app, settings);
}

bool Describe(shell::AppState& app, std::FILE* out, std::FILE* errors) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return NoDatabase(app, "--describe", errors);
  const records::Definitions& defs = records::ActiveDefinitions(app, db);
  std::string text = db->path + ": " +
                     std::to_string(engine::CountRecords(db->offsets)) +
                     " records, " +
                     (db->local_definitions ? "its own definitions"
                                            : "the global definitions") +
                     "\n";
  // Sorting works on a copy, since the definitions themselves must keep their order.
  std::vector<std::string> lines = defs.record_types;
  std::sort(lines.begin(), lines.end());
  for (const std::string& line : lines) {
    std::vector<std::string> names = records::RecordLineFields(line);
    // The type's name ends at the first of these characters; a line with none of them is all name,
    // because substr then gets npos.
    size_t end = line.find_first_of(" \t=,;");
    text += line.substr(0, end) + "\n";
    size_t width = 0;
    for (const std::string& name : names) width = std::max(width, name.size());
    for (const std::string& name : names) {
      std::optional<records::FieldDef> def =
          records::FindFieldDefByName(defs, name);
      std::string type =
          def ? std::string(records::DataTypeName(def->type)) : "(not defined)";
      // Pads to the longest name plus two: if that has 6 characters, a name of 4 gets 4 spaces,
      // and the types line up in column 10, counted from 0.
      text +=
          "  " + name + std::string(width - name.size() + 2, ' ') + type + "\n";
    }
  }
  PrintUtf8(out, text);
  std::fflush(out);
  return true;
}

}  // namespace lexora::cli
