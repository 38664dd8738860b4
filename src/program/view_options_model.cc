/*
 * Holds the working copy behind the View Options dialog and switches the active window between
 * source and result view. The constructor copies the settings and the active database's values in,
 * the setters change just that copy, and Apply writes it back, so a model dropped without Apply
 * leaves those values as they were. Apply and the view commands share SetSourceView, which has the
 * current record left before showing it again.
 */
#include "program/view_options_model.h"

#include <algorithm>
#include <utility>

#include "commands/window_hooks.h"
#include "engine/database_state.h"
#include "records/name_format_dialog.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/status_bar.h"

namespace lexora::program {

namespace {

// A bit listed here must also be in kViewOptionBits, because set_flag masks out other bits and the
// box could not be changed.
constexpr ViewOptionBox kViewOptionBoxes[] = {
    {0x0001, "&Button Bars"},
    {0x0008, "&Status Bar"},
    {kViewMenuBarHidden, "M&enu"},
    {0x0010, "&Horizontal Scroll Bar"},
    {0x0020, "&Vertical Scroll Bar"},
    {0x0004, "&Draft Display"},
    {0x0800, "Hide Empty &Fields"},
    {0x0040, "&Pilcrows in Wrapped Fields"},
    {0x20000, "Show &Invisible Characters"},
    {0x0200, "&Justify Numbers"},
    {0x2000, "Always Show Fr&actions"},
    {0x0080, "&Centre Dialogs"},
};

}  // namespace

std::span<const ViewOptionBox> ViewOptionBoxes() { return kViewOptionBoxes; }
namespace {

void Cut(std::string& text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
}

}  // namespace

// Without an active window the source view and field bar stay disabled, and Apply then leaves both
// alone. A read-only database still gets its field bar width but not the view switch.
ViewOptionsModel::ViewOptionsModel(shell::AppState& app)
    : view_flags_(app.settings.view_flags & kViewOptionBits),
      units_(app.settings.units),
      right_mouse_(app.settings.right_mouse.value_or("")),
      middle_mouse_(app.settings.middle_mouse.value_or("")) {
  hit_text_color = app.settings.hit_text_color;
  hit_back_color = app.settings.hit_back_color;
  Cut(units_, kMaxUnits);
  if (shell::DatabaseWindow* window = shell::ActiveWindow(app)) {
    const engine::DatabaseState& db = window->database();
    source_view = window->source_view();
    source_view_enabled_ = !db.read_only();
    field_bar_enabled_ = true;
    field_bar_width_ = db.header.field_bar_width;
  }
  name_format_enabled_ = app.word_lists.names.has_value();
}

// Bits outside kViewOptionBits are dropped first, which keeps view_flags_ within the mask that
// Apply relies on.
void ViewOptionsModel::set_flag(uint32_t bit, bool on) {
  bit &= kViewOptionBits;
  view_flags_ = on ? (view_flags_ | bit) : (view_flags_ & ~bit);
  NotifyChanged();
}

void ViewOptionsModel::set_units(std::string units) {
  units_ = std::move(units);
  Cut(units_, kMaxUnits);
}

void ViewOptionsModel::set_right_button_command(std::string text) {
  right_mouse_ = std::move(text);
  Cut(right_mouse_, kMaxMouseCommand);
}

void ViewOptionsModel::set_middle_button_command(std::string text) {
  middle_mouse_ = std::move(text);
  Cut(middle_mouse_, kMaxMouseCommand);
}

// The clamp to 0..255 is what lets Apply narrow the width to uint8_t without loss: 300 is kept as
// 255.
void ViewOptionsModel::set_field_bar_width(int width) {
  field_bar_width_ = std::clamp(width, 0, 255);
  NotifyChanged();
}

// Integer division rounds down: 128 gives 12800 / 255 = 50%, 254 gives 99%, and only 255 gives
// 100%.
std::string ViewOptionsModel::FieldBarPercentText() const {
  return std::to_string(field_bar_width_ * 100 / 255) + "%";
}

void ViewOptionsModel::ChooseNameFormat(shell::AppState& app) const {
  if (name_format_enabled_) records::RunChooseNameFormatDialog(app);
}

void ViewOptionsModel::Apply(shell::AppState& app) const {
  // Bits the dialog does not edit survive. With settings 0x0109 and the 0x0008 box cleared, 0x0100
  // is kept and 0x0001 comes from the copy, giving 0x0101. This precedes the view switch, which
  // shows the record with these flags.
  app.settings.view_flags =
      (app.settings.view_flags & ~kViewOptionBits) | view_flags_;
  app.settings.units = units_;
  app.settings.hit_text_color = hit_text_color;
  app.settings.hit_back_color = hit_back_color;
  app.settings.right_mouse = right_mouse_;
  app.settings.middle_mouse = middle_mouse_;
  app.menu.attached = (view_flags_ & kViewMenuBarHidden) == 0;
  if (shell::DatabaseWindow* window = shell::ActiveWindow(app)) {
    if (field_bar_enabled_) {
      window->database().header.field_bar_width =
          static_cast<uint8_t>(field_bar_width_);
    }
    // Comparing first matters: SetSourceView leaves and reloads the record even when the view
    // stays the same.
    if (source_view_enabled_ && source_view != window->source_view()) {
      SetSourceView(app, source_view);
    }
  }
  commands::LayOutWindowsAgain(app);
}

bool SetSourceView(shell::AppState& app, bool source) {
  shell::DatabaseWindow* window = shell::ActiveWindow(app);
  if (window == nullptr) return false;
  engine::DatabaseState& db = window->database();
  // Leaving comes before any change, so a refusal keeps the old view. An unset hook counts as
  // consent.
  if (app.leave_record != nullptr && !app.leave_record(app, db)) return false;
  window->set_source_view(source);
  // The record is shown anew in the other view: loaded again, so that
  // derived texts are made or left out.
  window->viewport().ShowRecord(app.settings.view_flags);
  if (app.show_record != nullptr) app.show_record(app, db);
  shell::RefreshStatus(app);
  return true;
}

}  // namespace lexora::program
