#ifndef LEXORA_RECORDS_FIELD_EDITOR_HOST_H_
#define LEXORA_RECORDS_FIELD_EDITOR_HOST_H_

#include "editor/editor_host.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The record view as the editor of field `index` of db's current record
// sees it: its requests become focus moves, scrolling and layouts, its
// buttons' commands are posted to run, and it reaches the clipboard and
// the messages through the platform.
class FieldEditorHost : public editor::EditorHost {
 public:
  FieldEditorHost(shell::AppState& app, engine::DatabaseState& db, int index)
      : app_(app), db_(db), index_(index) {}

  void Request(editor::EditorRequest request) override;
  void RunCommand(std::string_view text) override;
  void Beep(platform::Beep kind) override;
  void ShowMessage(unsigned number) override;
  platform::Clipboard* clipboard() override;

 private:
  shell::AppState& app_;
  engine::DatabaseState& db_;
  int index_;
};

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_EDITOR_HOST_H_
