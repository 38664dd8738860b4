#ifndef LEXORA_EDITOR_GLOSSARY_DIALOG_H_
#define LEXORA_EDITOR_GLOSSARY_DIALOG_H_

#include <optional>
#include <string>
#include <vector>

#include "platform/model.h"

namespace lexora::editor {

// The Glossary dialog (2600): the entry names in a combo box, the
// selection of the current field, and Insert, Define and Delete. Define
// and Delete change the dialog's copy of the glossary, which the command
// keeps when the dialog ends with OK; Insert ends it with the chosen
// entry's text to insert.
class GlossaryDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 2600;

  // `selection` is the current field's selected text; `can_insert` says
  // whether the field takes text, `read_only` whether the glossary may
  // not change.
  GlossaryDialog(std::string block, std::string selection, bool can_insert,
                 bool read_only);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Glossary"; }

  // Sorted without regard to case.
  const std::vector<std::string>& names() const { return names_; }
  const std::string& name() const { return name_; }
  // What is typed or picked in the box; at most 31 characters are kept.
  void SetName(std::string name);

  const std::string& selection() const { return selection_; }
  // What the Selection line shows.
  std::string SelectionLabel() const;

  bool insert_enabled() const;
  bool define_enabled() const;
  bool delete_enabled() const;

  // Insert: the dialog then ends with inserted() holding the entry's
  // text, references expanded.
  void PressInsert();
  // Define: the selection becomes the text of the entry named in the box.
  void PressDefine();
  // Delete: the entry named in the box goes.
  void PressDelete();

  const std::string& block() const { return block_; }
  bool changed() const { return block_ != original_; }
  const std::optional<std::string>& inserted() const { return inserted_; }

 private:
  bool NameIsEntry() const;
  void ListNames();

  std::string original_;
  std::string block_;
  std::string selection_;
  bool can_insert_;
  bool read_only_;
  std::vector<std::string> names_;
  std::string name_;
  std::optional<std::string> inserted_;
};

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_GLOSSARY_DIALOG_H_
