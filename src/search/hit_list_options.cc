/*
 * Holds the logic of the hit list options dialog and applies its result to the settings. The
 * constructor spreads the view flags over five booleans, the controls read and change those, and
 * ViewFlags packs them back into a flag word. The settings change after the dialog is accepted, so
 * a cancelled dialog has no effect.
 */
#include "search/hit_list_options.h"

#include "engine/database_state.h"
#include "search/hit_list_stack.h"
#include "shell/app_state.h"

namespace lexora::search {

// The last two flags are stored as negatives, so they are turned round here and again in
// ViewFlags: a checked load/save box means kViewNoAutomaticFile is clear. Both places must agree,
// or opening and accepting the dialog would flip the options.
HitListOptionsDialog::HitListOptionsDialog(uint32_t view_flags)
    : stack_automatically_((view_flags & kViewStackAutomatically) != 0),
      wrap_((view_flags & kViewWrapAtEitherEnd) != 0),
      narrowing_((view_flags & kViewMergeNarrowing) != 0),
      load_save_((view_flags & kViewNoAutomaticFile) == 0),
      all_records_((view_flags & kViewNoListOfAllRecords) == 0) {}

// The ampersand stands before the letter that serves as the control's keyboard shortcut. An
// unknown control has no label and gives null.
const char* HitListOptionsDialog::Label(int control) {
  switch (control) {
    case kWrapBox:
      return "&Wrap At Either End";
    case kLoadSaveBox:
      return "Load/Save When &Opening/Closing";
    case kNarrowingButton:
      return "&Narrowing (AND)";
    case kWideningButton:
      return "Wi&dening (OR)";
    case kAllRecordsBox:
      return "Create a List of All Records When\n"
             "Opening, If Hit List is Empty";
    case kStackAutomaticallyBox:
      return "Stack &Automatically";
    default:
      return nullptr;
  }
}

bool HitListOptionsDialog::checked(int control) const {
  switch (control) {
    case kWrapBox:
      return wrap_;
    case kLoadSaveBox:
      return load_save_;
    case kNarrowingButton:
      return narrowing_;
    // The two radio buttons share one boolean, so exactly one of them reads as checked.
    case kWideningButton:
      return !narrowing_;
    case kAllRecordsBox:
      return all_records_;
    case kStackAutomaticallyBox:
      return stack_automatically_;
    default:
      return false;
  }
}

void HitListOptionsDialog::SetChecked(int control, bool checked) {
  switch (control) {
    case kWrapBox:
      wrap_ = checked;
      break;
    case kLoadSaveBox:
      load_save_ = checked;
      break;
    case kNarrowingButton:
      // A radio button is chosen, never cleared by itself.
      if (checked) narrowing_ = true;
      break;
    case kWideningButton:
      // Choosing widening is what clears narrowing; a request to uncheck either button leaves the
      // choice as it is.
      if (checked) narrowing_ = false;
      break;
    case kAllRecordsBox:
      all_records_ = checked;
      break;
    case kStackAutomaticallyBox:
      stack_automatically_ = checked;
      break;
    default:
      return;
  }
  // An unknown control returns before this point and notifies nobody.
  NotifyChanged();
}

uint32_t HitListOptionsDialog::ViewFlags(uint32_t view_flags) const {
  // Clears the bits this dialog owns before setting them anew, so an unchecked option really goes
  // off while bits outside the mask pass through unchanged.
  view_flags &= ~kHitListOptionBits;
  if (stack_automatically_) view_flags |= kViewStackAutomatically;
  if (wrap_) view_flags |= kViewWrapAtEitherEnd;
  if (narrowing_) view_flags |= kViewMergeNarrowing;
  if (!load_save_) view_flags |= kViewNoAutomaticFile;
  if (!all_records_) view_flags |= kViewNoListOfAllRecords;
  return view_flags;
}

void RunHitListOptionsDialog(shell::AppState& app) {
  if (app.platform.ui == nullptr) return;
  HitListOptionsDialog dialog(app.settings.view_flags);
  if (!app.platform.ui->RunDialog(dialog)) return;
  // The old flags are kept because the comparison below needs the stacking mode from before the
  // change.
  uint32_t old_flags = app.settings.view_flags;
  app.settings.view_flags = dialog.ViewFlags(old_flags);
  // Entries pushed in one mode mean nothing to the other: the ring keeps
  // its own top and bottom.
  if (StackAutomatically(old_flags) !=
          StackAutomatically(app.settings.view_flags) &&
      app.active_database != nullptr) {
    ClearHitListStack(app.active_database->hit_list);
  }
}

}  // namespace lexora::search
