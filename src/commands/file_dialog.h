#ifndef LEXORA_COMMANDS_FILE_DIALOG_H_
#define LEXORA_COMMANDS_FILE_DIALOG_H_

#include <optional>
#include <string>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// The standard dialog that chooses a file to open or to save to. Its id is
// the string number of its title, so that each use can be told apart.
class FileDialogModel : public platform::DialogModel {
 public:
  enum class Kind { kOpen, kSave };

  FileDialogModel(Kind kind, unsigned title_string);

  int dialog_id() const override { return static_cast<int>(title_string_); }
  std::string dialog_name() const override { return title; }
  Kind kind() const { return kind_; }

  std::string title;
  // "Name (pattern)|pattern|" pairs, as the string table holds them.
  std::string filter;
  std::string default_extension;
  bool show_read_only_box = false;

  // The answer: the file chosen and the Read Only box.
  std::string path;
  bool read_only = false;
  // Why a dialog that did not end with OK failed; 0 when it was cancelled.
  int error_code = 0;

 private:
  Kind kind_;
  unsigned title_string_;
};

// Chooses a database through the dialog: its title and the databases'
// filter and extension come from the string table. False when it was
// cancelled, after logging extended message 104 (save) or 105 (open) with
// its error code.
bool ChooseDatabaseFile(shell::AppState& app, FileDialogModel::Kind kind,
                        unsigned title_string, bool read_only_box,
                        std::string* path, bool* read_only);

// Chooses a file through the dialog titled by string `title_string`, with
// `filter` ("Name (pattern)|pattern|" pairs) and `default_extension`. None
// when it was cancelled or gave no name, after logging as above.
std::optional<std::string> ChooseFile(shell::AppState& app,
                                      FileDialogModel::Kind kind,
                                      unsigned title_string, std::string filter,
                                      std::string default_extension);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_FILE_DIALOG_H_
