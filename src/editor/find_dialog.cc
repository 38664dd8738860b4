/*
 * Keeps what the Find and Replace dialogs show: two texts of limited length and the options. The
 * options live only as bits in flags_, which the getters decode and the setters rewrite, so
 * flags() is current after each change. Every setter notifies, even when the value stays the same.
 */
#include "editor/find_dialog.h"

#include <utility>

#include "editor/find_text.h"

namespace lexora::editor {
namespace {

constexpr uint16_t kStartBits = kFindFromRecordStart | kFindFromFieldStart;
constexpr uint16_t kRangeBits = kFindFieldOnly | kFindThroughHitList;

std::string Cut(std::string text, size_t max) {
  if (text.size() > max) text.resize(max);
  return text;
}

}  // namespace

FindDialog::FindDialog(bool replace, std::string text, std::string replacement,
                       uint16_t flags, std::string prefill)
    : replace_(replace),
      text_(Cut(
          text.empty() ? Cut(std::move(prefill), kMaxPrefill) : std::move(text),
          kMaxText)),
      replacement_(Cut(std::move(replacement), kMaxText)),
      flags_(flags) {}

void FindDialog::SetText(std::string text) {
  text_ = Cut(std::move(text), kMaxText);
  NotifyChanged();
}

void FindDialog::SetReplacement(std::string text) {
  replacement_ = Cut(std::move(text), kMaxText);
  NotifyChanged();
}

bool FindDialog::match_case() const { return flags_ & kFindMatchCase; }
bool FindDialog::whole_word() const { return flags_ & kFindWholeWord; }
bool FindDialog::wildcard() const { return flags_ & kFindWildcard; }

void FindDialog::SetBit(uint16_t bit, bool on) {
  flags_ = static_cast<uint16_t>(on ? flags_ | bit : flags_ & ~bit);
  NotifyChanged();
}

void FindDialog::SetMatchCase(bool on) { SetBit(kFindMatchCase, on); }
void FindDialog::SetWholeWord(bool on) { SetBit(kFindWholeWord, on); }
void FindDialog::SetWildcard(bool on) { SetBit(kFindWildcard, on); }

void FindDialog::SetStart(FindStart start) {
  // Both bits are cleared first, so that an earlier choice cannot stay set beside the new one. A
  // start other than the two below leaves both clear.
  flags_ &= static_cast<uint16_t>(~kStartBits);
  if (start == FindStart::kRecordStart) flags_ |= kFindFromRecordStart;
  if (start == FindStart::kFieldStart) flags_ |= kFindFromFieldStart;
  NotifyChanged();
}

void FindDialog::SetRange(FindRange range) {
  flags_ &= static_cast<uint16_t>(~kRangeBits);
  if (range == FindRange::kField) flags_ |= kFindFieldOnly;
  if (range == FindRange::kHitList) flags_ |= kFindThroughHitList;
  NotifyChanged();
}

}  // namespace lexora::editor
