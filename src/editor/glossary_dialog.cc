/*
 * Runs the Glossary dialog on a working copy of the block. Each button handler repeats its own
 * enabled test before acting, and Define and Delete rebuild the name list from the changed block
 * before they notify. The result is left in block() and inserted() for the caller to read.
 */
#include "editor/glossary_dialog.h"

#include <algorithm>
#include <utility>

#include "editor/glossary.h"
#include "shell/text.h"

namespace lexora::editor {

GlossaryDialog::GlossaryDialog(std::string block, std::string selection,
                               bool can_insert, bool read_only)
    : original_(block),
      block_(std::move(block)),
      selection_(std::move(selection)),
      can_insert_(can_insert),
      read_only_(read_only) {
  ListNames();
  if (!names_.empty()) name_ = names_.front();
}

void GlossaryDialog::ListNames() {
  names_.clear();
  for (const GlossaryEntry& entry : GlossaryEntries(block_)) {
    names_.push_back(entry.name);
  }
  std::stable_sort(names_.begin(), names_.end(),
                   [](const std::string& a, const std::string& b) {
                     return shell::CompareNoCase(a, b) < 0;
                   });
}

void GlossaryDialog::SetName(std::string name) {
  if (name.size() > kMaxGlossaryName) name.resize(kMaxGlossaryName);
  name_ = std::move(name);
  NotifyChanged();
}

std::string GlossaryDialog::SelectionLabel() const {
  return selection_.empty() ? "(No selection)" : selection_;
}

bool GlossaryDialog::NameIsEntry() const {
  return GlossaryText(block_, name_).has_value();
}

bool GlossaryDialog::insert_enabled() const {
  return can_insert_ && NameIsEntry();
}

bool GlossaryDialog::define_enabled() const {
  return !read_only_ && !selection_.empty() && IsGlossaryName(name_);
}

bool GlossaryDialog::delete_enabled() const {
  return !read_only_ && NameIsEntry();
}

void GlossaryDialog::PressInsert() {
  if (!insert_enabled()) return;
  // The lookup can be dereferenced because insert_enabled() has just found the entry.
  inserted_ = ExpandGlossaryReferences(block_, *GlossaryText(block_, name_));
}

void GlossaryDialog::PressDefine() {
  if (!define_enabled()) return;
  block_ = DefineGlossaryEntry(block_, name_, selection_);
  ListNames();
  NotifyChanged();
}

void GlossaryDialog::PressDelete() {
  if (!delete_enabled()) return;
  // name_ keeps the deleted name, so Delete and Insert become disabled while Define can still
  // bring the entry back from a selection.
  block_ = DeleteGlossaryEntry(block_, name_);
  ListNames();
  NotifyChanged();
}

}  // namespace lexora::editor
