#ifndef LEXORA_COMMANDS_ABOUT_DIALOG_H_
#define LEXORA_COMMANDS_ABOUT_DIALOG_H_

#include <string>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// The About box: the program's title and version.
class AboutModel : public platform::DialogModel {
 public:
  static constexpr int kDialog = 100;
  int dialog_id() const override { return kDialog; }
  std::string dialog_name() const override { return "About"; }

  std::string title;
  std::string version;
};

// The extended About box: what the program runs on and which files it uses.
class ExtendedAboutModel : public platform::DialogModel {
 public:
  static constexpr int kDialog = 2700;
  int dialog_id() const override { return kDialog; }
  std::string dialog_name() const override { return "About"; }

  std::string title;
  std::string system_name;
  std::string system_version;
  unsigned code_page = 0;
  std::string application_path;
  std::string definitions_file;
  std::string synonym_file;
  std::string glossary_file;
  std::string help_file;
  std::string fold_table;
  std::string database;
};

AboutModel MakeAboutModel(const shell::AppState& app);
ExtendedAboutModel MakeExtendedAboutModel(shell::AppState& app);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_ABOUT_DIALOG_H_
