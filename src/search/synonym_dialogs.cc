/*
 * Edits the synonym word list through one of two dialogs, picked by the synonym mode.
 * WideSynonymsDialog treats the list as plain text lines, while SynonymsDialog splits each entry
 * into a trigger and an expansion and keeps them sorted. Both work on copies, and
 * ModifySynonymsCommand puts the resulting block into the list only after OK on a list that is not
 * read-only. In SynonymsDialog the text being edited lives apart from the items until KeepEdit
 * moves it back.
 */
#include "search/synonym_dialogs.h"

#include <algorithm>
#include <utility>

#include "search/synonyms.h"
#include "shell/app_state.h"
#include "shell/input_box.h"
#include "shell/message_numbers.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

// The constructor's sort and the search in AddTrigger must share this order, or new triggers would
// land in the wrong place.
bool TriggerBefore(const SynonymItem& a, const SynonymItem& b) {
  return shell::CompareNoCase(a.trigger, b.trigger) < 0;
}

}  // namespace

WideSynonymsDialog::WideSynonymsDialog(const shell::WordList& list)
    : read_only_(list.read_only) {
  for (const std::string& entry : shell::WordListEntries(list.block)) {
    if (!original_.empty()) original_ += "\r\n";
    original_ += entry;
  }
  text_ = original_;
}

void WideSynonymsDialog::SetText(std::string text) {
  text_ = std::move(text);
  NotifyChanged();
}

std::optional<std::string> WideSynonymsDialog::BlockAfterOk() const {
  if (!changed()) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  // A carriage return and line feed pair yields an empty piece between them, which is skipped:
  // "a\r\n\r\nb" gives "a" and "b". At the end of the text, start becomes size + 1 and the loop
  // stops.
  while (start <= text_.size()) {
    size_t end = text_.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text_.size();
    if (end > start) lines.push_back(text_.substr(start, end - start));
    start = end + 1;
  }
  return shell::WordListBlock(lines);
}

SynonymsDialog::SynonymsDialog(const shell::WordList& list, char list_separator)
    : read_only_(list.read_only) {
  for (const std::string& entry : shell::WordListEntries(list.block)) {
    SynonymItem item = SplitSynonymEntry(entry, list_separator);
    // An entry of separators alone has no trigger to list.
    if (!item.trigger.empty()) items_.push_back(std::move(item));
  }
  std::stable_sort(items_.begin(), items_.end(), TriggerBefore);
  if (!items_.empty()) Select(0);
}

// Writes a pending edit back to the selected item, cut to kMaxExpansion characters. It must run
// while selection_ still points at the item the text was shown for, so before a new selection or
// an insertion.
void SynonymsDialog::KeepEdit() {
  if (edited_ && selection_) {
    std::string text = expansion_text_.substr(0, kMaxExpansion);
    items_[*selection_].expansion = std::move(text);
  }
  edited_ = false;
}

void SynonymsDialog::Select(size_t index) {
  if (index >= items_.size()) return;
  KeepEdit();
  selection_ = index;
  expansion_text_ = items_[index].expansion;
  NotifyChanged();
}

void SynonymsDialog::SetExpansionText(std::string text) {
  expansion_text_ = std::move(text);
  edited_ = true;
  NotifyChanged();
}

void SynonymsDialog::PressAdd(shell::AppState& app) {
  if (!add_enabled()) return;
  if (!shell::InputBox(app, shell::kFrameWindow, shell::kTextAddSynonymTitle,
                       shell::kTextAddSynonymPrompt, std::nullopt,
                       static_cast<int>(kMaxTrigger), 0)) {
    return;
  }
  // The input box leaves its answer in the work buffer.
  AddTrigger(app.work_buffer);
}

void SynonymsDialog::AddTrigger(std::string_view trigger) {
  if (!add_enabled() || trigger.empty()) return;
  trigger = trigger.substr(0, kMaxTrigger);
  // A trigger differing only in case counts as present: adding "CAR" to a list with "car" just
  // selects "car".
  for (size_t i = 0; i < items_.size(); ++i) {
    if (shell::EqualsNoCase(items_[i].trigger, trigger)) {
      Select(i);
      return;
    }
  }
  // Inserting can shift the selected item by one, so the edit has to be stored first.
  KeepEdit();
  SynonymItem item{std::string(trigger), ""};
  auto at = std::upper_bound(items_.begin(), items_.end(), item, TriggerBefore);
  size_t index = static_cast<size_t>(at - items_.begin());
  items_.insert(at, std::move(item));
  // The edit was kept above, so selecting shows the new empty expansion.
  selection_.reset();
  Select(index);
}

void SynonymsDialog::PressDelete() {
  if (!delete_enabled()) return;
  size_t index = *selection_;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  // The deleted item's edit goes with it; left pending, it could end up in a neighbour.
  edited_ = false;
  selection_.reset();
  expansion_text_.clear();
  // Deleting item 2 selects item 1; deleting item 0 selects the item that moved into its place.
  if (!items_.empty()) Select(index > 0 ? index - 1 : 0);
  NotifyChanged();
}

std::string SynonymsDialog::BlockAfterOk() {
  KeepEdit();
  std::vector<std::string> entries;
  entries.reserve(items_.size());
  for (const SynonymItem& item : items_) entries.push_back(SynonymEntry(item));
  return shell::WordListBlock(entries);
}

void ModifySynonymsCommand(shell::AppState& app) {
  std::optional<shell::WordList>& list = app.word_lists.synonyms;
  if (!list.has_value() || app.platform.ui == nullptr) return;
  if (SynonymModeOf(app.settings.search_flags) == SynonymMode::kWider) {
    WideSynonymsDialog dialog(*list);
    if (!app.platform.ui->RunDialog(dialog) || !dialog.ok_enabled()) return;
    if (std::optional<std::string> block = dialog.BlockAfterOk()) {
      list->block = std::move(*block);
    }
    return;
  }
  SynonymsDialog dialog(*list, app.country.list_separator());
  if (!app.platform.ui->RunDialog(dialog) || !dialog.ok_enabled()) return;
  // Unlike the wide dialog, this rewrites the block even when nothing was edited, so the entries
  // take on the sorted order.
  list->block = dialog.BlockAfterOk();
}

}  // namespace lexora::search
