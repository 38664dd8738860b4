#ifndef LEXORA_RECORDS_RECORD_TEMPLATE_COMMANDS_H_
#define LEXORA_RECORDS_RECORD_TEMPLATE_COMMANDS_H_

#include <string>
#include <string_view>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// The file dialog of record templates: "Load Record Template" or "Save
// Record As Template", filter "Record Template (.tem)|*.tem|".
class TemplateFileModel : public platform::DialogModel {
 public:
  explicit TemplateFileModel(bool save) : save_(save) {}

  int dialog_id() const override { return save_ ? 2 : 1; }
  std::string dialog_name() const override { return title(); }
  const char* title() const {
    return save_ ? "Save Record As Template" : "Load Record Template";
  }
  const char* filter() const { return "Record Template (.tem)|*.tem|"; }
  bool save() const { return save_; }
  const std::string& path() const { return path_; }
  void SetPath(std::string_view path) { path_ = std::string(path); }

 private:
  bool save_;
  std::string path_;
};

// Writes db's current record to the template file `path` (its extension
// made "tem"): the database header, then the record's body (messages 328,
// 357).
bool SaveRecordAsTemplate(shell::AppState& app, engine::DatabaseState& db,
                          const std::string& path);

// The template path an argument or the dialog names, extension "tem"; one
// to save is made absolute against the current directory. Empty after
// Cancel.
std::string TemplatePath(shell::AppState& app, std::string_view argument,
                         bool save);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_TEMPLATE_COMMANDS_H_
