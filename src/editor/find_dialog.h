#ifndef LEXORA_EDITOR_FIND_DIALOG_H_
#define LEXORA_EDITOR_FIND_DIALOG_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/find_text.h"
#include "platform/model.h"

namespace lexora::editor {

// The Edit Find (1500) and Edit Replace (1600) dialogs: the search text,
// for Replace the replacement, and the options, which OK leaves in
// flags() for the EditFindFlags setting.
class FindDialog : public platform::DialogModel {
 public:
  static constexpr int kFindDialogId = 1500;
  static constexpr int kReplaceDialogId = 1600;
  static constexpr size_t kMaxText = 63;
  // The longest selection or word the search text starts with.
  static constexpr size_t kMaxPrefill = 62;

  // `prefill` is the selection or the word at the caret, for a search text
  // that would start empty.
  FindDialog(bool replace, std::string text, std::string replacement,
             uint16_t flags, std::string prefill);

  int dialog_id() const override {
    return replace_ ? kReplaceDialogId : kFindDialogId;
  }
  std::string dialog_name() const override {
    return replace_ ? "Edit Replace" : "Edit Find";
  }
  bool replace() const { return replace_; }

  const std::string& text() const { return text_; }
  const std::string& replacement() const { return replacement_; }
  // Each keeps at most kMaxText characters.
  void SetText(std::string text);
  void SetReplacement(std::string text);

  uint16_t flags() const { return flags_; }
  bool match_case() const;
  bool whole_word() const;
  bool wildcard() const;
  FindStart start() const { return StartOf(flags_); }
  FindRange range() const { return RangeOf(flags_); }
  void SetMatchCase(bool on);
  void SetWholeWord(bool on);
  void SetWildcard(bool on);
  void SetStart(FindStart start);
  void SetRange(FindRange range);

  bool ok_enabled() const { return !text_.empty(); }

 private:
  void SetBit(uint16_t bit, bool on);

  bool replace_;
  std::string text_;
  std::string replacement_;
  uint16_t flags_;
};

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_FIND_DIALOG_H_
