#ifndef LEXORA_ENGINE_FILE_OPTIONS_MODEL_H_
#define LEXORA_ENGINE_FILE_OPTIONS_MODEL_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/file_flags.h"
#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// The File Options dialog (500): the program settings that later creations
// and opens use, and the record number base of the active database.
class FileOptionsDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 500;
  static constexpr int kHelpContext = 500;
  // The Optional edit takes fewer characters than the setting holds.
  static constexpr size_t kMaxOptionalChars = 6;
  // The file dialog of the Stopword List button.
  static constexpr unsigned kStopwordListTitle = 617;
  static constexpr const char* kStopwordListExtension = "lst";
  // How the Predefined text is shown.
  static constexpr const char* kPredefinedFont = "Arial";
  static constexpr int kPredefinedPoints = 14;
  static constexpr bool kPredefinedBold = true;
  // The stopword list's path below the button is cut to this many
  // characters.
  static constexpr size_t kShownPathChars = 40;

  // Takes the values from the settings, the stopword list in use and the
  // active database (none: the record number base is disabled).
  explicit FileOptionsDialog(const shell::AppState& app);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption(); }
  platform::HelpTopic help_topic() const override { return {kHelpContext, ""}; }
  const char* caption() const { return "File Options"; }

  // Every character from 32 to 255 that is a letter or a digit, and "_".
  const std::string& predefined() const { return predefined_; }

  const std::string& optional() const { return optional_; }
  // Cut to kMaxOptionalChars, as the edit would.
  void SetOptional(std::string_view text);

  const std::string& stopword_list() const { return stopword_list_; }
  // The file chosen with the Stopword List button.
  void ChooseStopwordList(std::string path);
  // The path as shown below the button.
  std::string ShownStopwordList() const;

  bool scan_deleted_space() const { return scan_deleted_space_; }
  // Shared mode never reuses deleted space, so the box means nothing there.
  bool scan_deleted_space_enabled() const { return !shared_; }
  void SetScanDeletedSpace(bool checked);
  bool local_definitions() const { return local_definitions_; }
  void SetLocalDefinitions(bool checked);
  bool local_button_bar() const { return local_button_bar_; }
  void SetLocalButtonBar(bool checked);

  const std::string& recno_base() const { return recno_base_; }
  bool recno_base_enabled() const { return has_database_; }
  void SetRecnoBase(std::string_view text);

  // OK needs a number in an enabled record number base.
  bool ok_enabled() const;

  // FileFlags as the three boxes make it; every other bit is cleared.
  uint32_t FileFlags() const;

  // What OK does: stores every value into `app` (the Recno Base into the
  // active database's header, written at its close).
  void Apply(shell::AppState& app) const;

 private:
  std::string predefined_;
  std::string optional_;
  std::string stopword_list_;
  bool scan_deleted_space_ = false;
  bool local_definitions_ = false;
  bool local_button_bar_ = false;
  std::string recno_base_;
  bool has_database_ = false;
  bool shared_ = false;
};

// `path` in at most `max_chars` characters: its start and its file name
// with "..." between them when it is longer.
std::string ShortenPath(std::string_view path, size_t max_chars);

// Runs the dialog; OK stores what it shows.
void RunFileOptionsDialog(shell::AppState& app);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_FILE_OPTIONS_MODEL_H_
