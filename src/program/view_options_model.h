#ifndef LEXORA_PROGRAM_VIEW_OPTIONS_MODEL_H_
#define LEXORA_PROGRAM_VIEW_OPTIONS_MODEL_H_

#include <cstdint>
#include <span>
#include <string>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::program {

// The ViewFlags bits the View Options dialog edits.
inline constexpr uint32_t kViewOptionBits = 0x0001 | 0x0004 | 0x0008 | 0x0010 |
                                            0x0020 | 0x0040 | 0x0080 | 0x0200 |
                                            0x0800 | 0x1000 | 0x2000 | 0x20000;
// The menu bar is hidden while this bit is set; the dialog's box shows it.
inline constexpr uint32_t kViewMenuBarHidden = 0x1000;

// One check box of the dialog: the ViewFlags bit it edits and its text.
// The menu bar's box ("M&enu") shows the bit the other way round.
struct ViewOptionBox {
  uint32_t bit;
  const char* text;
};
// Every box, in the order the dialog shows them.
std::span<const ViewOptionBox> ViewOptionBoxes();

// The View Options dialog: the display options of ViewFlags, the units of
// measurement, the hit colours, the mouse-button commands, and for the
// active database its view and the width of its field bar. OK applies
// everything; Cancel nothing.
class ViewOptionsModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 1400;
  static constexpr int kHelpContext = 1400;
  static constexpr size_t kMaxUnits = 4;
  static constexpr size_t kMaxMouseCommand = 255;

  // Filled from the settings and the active database.
  explicit ViewOptionsModel(shell::AppState& app);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "View Options"; }
  platform::HelpTopic help_topic() const override { return {kHelpContext, ""}; }

  // The boxes of the ViewFlags bits, bit by bit (kViewOptionBits).
  bool flag(uint32_t bit) const { return (view_flags_ & bit) != 0; }
  void set_flag(uint32_t bit, bool on);
  // The "Menu" box: checked while the menu bar is shown.
  bool menu_bar() const { return !flag(kViewMenuBarHidden); }
  void set_menu_bar(bool shown) { set_flag(kViewMenuBarHidden, !shown); }

  const std::string& units() const { return units_; }
  void set_units(std::string units);
  uint32_t hit_text_color = 0;
  uint32_t hit_back_color = 0;

  // The mouse-button commands (the dialog behind the Mouse button).
  const std::string& right_button_command() const { return right_mouse_; }
  const std::string& middle_button_command() const { return middle_mouse_; }
  void set_right_button_command(std::string text);
  void set_middle_button_command(std::string text);

  // The source view box: only for an active database that is not
  // read-only.
  bool source_view_enabled() const { return source_view_enabled_; }
  bool source_view = false;
  // The field bar width, 0 to 255, of the active database; shown as a
  // percentage beside its scroll bar.
  bool field_bar_enabled() const { return field_bar_enabled_; }
  int field_bar_width() const { return field_bar_width_; }
  void set_field_bar_width(int width);
  std::string FieldBarPercentText() const;
  // The name format button: while the names list is loaded. The Choose
  // Name Format dialog it opens keeps its own choice, whatever this dialog
  // ends with.
  bool name_format_enabled() const { return name_format_enabled_; }
  void ChooseNameFormat(shell::AppState& app) const;

  // OK: everything reaches the settings and the active database, and the
  // windows are laid out again.
  void Apply(shell::AppState& app) const;

 private:
  uint32_t view_flags_ = 0;
  std::string units_;
  std::string right_mouse_;
  std::string middle_mouse_;
  bool source_view_enabled_ = false;
  bool field_bar_enabled_ = false;
  int field_bar_width_ = 0;
  bool name_format_enabled_ = false;
};

// Switches the active database between the source view (true) and the
// result view; the current record is left first, and nothing changes when
// it cannot be. False when nothing changed.
bool SetSourceView(shell::AppState& app, bool source);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_VIEW_OPTIONS_MODEL_H_
