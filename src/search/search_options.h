#ifndef LEXORA_SEARCH_SEARCH_OPTIONS_H_
#define LEXORA_SEARCH_SEARCH_OPTIONS_H_

#include <cstdint>

#include "platform/model.h"
#include "search/synonyms.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The other bits of the SearchFlags setting (the synonym mode's are in
// synonyms.h).
inline constexpr uint32_t kSearchHighlightHitTerms = 0x0004;
inline constexpr uint32_t kSearchCursorOnFirstHit = 0x0008;
inline constexpr uint32_t kSearchSaveCommands = 0x0020;
inline constexpr uint32_t kSearchCommandLineDialog = 0x0040;

// The Search Options dialog (200): the synonym mode as three radio buttons
// and four check boxes. OK rebuilds the whole setting from them, so any
// other bit is cleared.
class SearchOptionsDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 200;
  static constexpr int kHighlightBox = 202;
  static constexpr int kCursorBox = 203;
  static constexpr int kSynonymsOff = 204;
  static constexpr int kSynonymsRegularButton = 205;
  static constexpr int kSynonymsWiderButton = 206;
  static constexpr int kSaveCommandsBox = 207;
  static constexpr int kCommandLineDialogBox = 208;

  explicit SearchOptionsDialog(uint32_t search_flags);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Search Options"; }

  SynonymMode synonyms() const { return synonyms_; }
  void SetSynonyms(SynonymMode mode);
  bool highlight_hit_terms() const { return highlight_; }
  void SetHighlightHitTerms(bool checked);
  bool cursor_on_first_hit() const { return cursor_; }
  void SetCursorOnFirstHit(bool checked);
  bool save_search_commands() const { return save_; }
  void SetSaveSearchCommands(bool checked);
  bool command_line_dialog() const { return command_line_; }
  void SetCommandLineDialog(bool checked);

  // The setting as the controls make it.
  uint32_t SearchFlags() const;

 private:
  SynonymMode synonyms_;
  bool highlight_;
  bool cursor_;
  bool save_;
  bool command_line_;
};

// Runs the dialog; OK replaces the SearchFlags setting.
void SearchOptionsCommand(shell::AppState& app);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SEARCH_OPTIONS_H_
