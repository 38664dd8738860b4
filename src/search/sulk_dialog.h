#ifndef LEXORA_SEARCH_SULK_DIALOG_H_
#define LEXORA_SEARCH_SULK_DIALOG_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/model.h"
#include "search/clause.h"
#include "search/sulk_definition.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The Save/Recall Search dialog (5600): the names of the saved searches
// (never "Last$"), one typed or picked; "&Delete" takes the picked one off
// the list, and the names taken off are deleted when the dialog ends with
// OK. A double-click on a name is OK.
class SaveRecallDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 5600;

  SaveRecallDialog(std::string caption, std::vector<std::string> names);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption_; }

  const std::vector<std::string>& names() const { return names_; }
  const std::string& name() const { return name_; }
  // The name as typed, at most 31 characters.
  void SetName(std::string name);
  void Pick(size_t index);
  // Takes the name typed or picked off the list.
  void Delete();
  const std::vector<std::string>& deleted() const { return deleted_; }
  // The name without the blanks around it; OK needs one.
  std::string ChosenName() const;
  bool ok_enabled() const { return !ChosenName().empty(); }

 private:
  std::string caption_;
  std::vector<std::string> names_;
  std::vector<std::string> deleted_;
  std::string name_;
};

// A Search-U-Like form: the dialog its definition file describes, one edit
// box per field line, and up to ten buttons down the right edge that
// search, look in the index, save and recall the contents.
class SulkDialog : public platform::DialogModel {
 public:
  // The dialog is made in memory and has no resource number: this one is
  // its command's.
  static constexpr int kDialogId = 1251;
  static constexpr int kFirstLabel = 100;
  static constexpr int kFirstHiddenPart = 200;
  static constexpr int kFirstEdit = 300;
  static constexpr int kFirstButton = 51;
  static constexpr int kButtonCount = 10;
  static constexpr unsigned kAllButtons = 1023;
  // Option bit 0: the boxes are joined by " | ".
  static constexpr unsigned kJoinWithOr = 0x0001;
  static constexpr int kButtonWidth = 50;
  static constexpr int kButtonHeight = 14;
  static constexpr const char* kFontName = "MS Sans Serif";
  static constexpr int kFontPoints = 8;

  enum Button {
    kFind,
    kWiden,
    kNarrow,
    kExclude,
    kIndex,
    kSave,
    kRecall,
    kRecallLast,
    kCancel,
    kHelp
  };
  enum class Outcome { kStay, kSearch, kCancel };

  struct Box {
    int id = 0;  // of its label; the edit box's is 200 on
    std::string label;
    std::string field_part;  // empty: the line only shows text
    DialogRect label_rect;
    DialogRect edit_rect;
    std::string text;
    bool has_edit() const { return !field_part.empty(); }
  };
  struct ButtonPlace {
    Button button;
    int id = 0;
    std::string text;
    DialogRect rect;
    bool is_default = false;
  };

  // `help_file` is the help file beside the definition file, or empty.
  SulkDialog(shell::AppState& app, engine::DatabaseState& db,
             SulkDefinition definition, unsigned button_mask, unsigned options,
             std::string help_file);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption_; }
  const std::string& caption() const { return caption_; }
  // The dialog's place, tall enough for its buttons.
  const DialogRect& rect() const { return rect_; }

  const std::vector<Box>& boxes() const { return boxes_; }
  void SetText(size_t box, std::string text);
  // The box that last had the focus, which Index... looks up; starts as
  // the first.
  size_t focused() const { return focused_; }
  void Focus(size_t box);
  // After Index...: the box's text is selected.
  bool text_selected() const { return text_selected_; }

  const std::vector<ButtonPlace>& buttons() const { return buttons_; }
  Outcome Press(Button button);

  // After Outcome::kSearch: the combine operation and the command.
  CombineOp op() const { return op_; }
  const std::string& command() const { return command_; }
  // The command the boxes make now: each box with text as its field part
  // and text ("=" between them unless the text begins with "=", "<" or
  // ">"), joined by " & " or " | ".
  std::string BuildCommand() const;

 private:
  Outcome Search(CombineOp op);
  void LookUp();
  void SaveAs();
  void Recall();
  void Spread(const std::string& value);
  std::string Contents() const;
  std::optional<size_t> FirstEdit() const;

  shell::AppState& app_;
  engine::DatabaseState& db_;
  std::string caption_;
  DialogRect rect_;
  std::vector<Box> boxes_;
  std::vector<ButtonPlace> buttons_;
  unsigned options_;
  std::string help_file_;
  size_t focused_ = 0;
  bool text_selected_ = false;
  CombineOp op_ = CombineOp::kFind;
  std::string command_;
};

// Sulk: reads the definition file (the first argument, else chosen in the
// Open Search-U-Like Dialog dialog) and runs its form with the buttons of
// the mask (second argument, default all ten) and the options (third);
// the search it ends with runs as Find and its kin run a search: in every
// open database when Shift is held. A file that cannot be read shows 300.
void SulkCommand(shell::AppState& app);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SULK_DIALOG_H_
