#ifndef LEXORA_LAYOUT_ITEM_PROPERTIES_H_
#define LEXORA_LAYOUT_ITEM_PROPERTIES_H_

#include <cstdint>
#include <string>

#include "layout/screen_layout.h"
#include "platform/model.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// The properties dialog of a layout item, one for each family of kinds:
// fields "Layout Field Properties" (2900), text (3800), pictures (4000),
// buttons (4100), frames and rectangles (4300). Each edits the position
// and size, the kind's text, the border, the alignment, the font and the
// colour; the field dialog also AutoSize and the field itself.
class ItemPropertiesDialog : public platform::DialogModel {
 public:
  // `record_line` is the record type's definition line, whose fields the
  // field dialog offers.
  ItemPropertiesDialog(const LayoutItem& item, std::string record_line);

  int dialog_id() const override;
  std::string dialog_name() const override;
  ItemKind kind() const { return kind_; }

  // Whether a control is there for this kind.
  bool has_text() const;  // text, picture file or field reference
  bool has_button() const { return kind_ == ItemKind::kButton; }
  bool has_auto_size() const { return kind_ == ItemKind::kField; }

  // "Fiel&d...": the Choose Field dialog of the record type's fields; its
  // answer becomes the text. False when it was cancelled.
  bool ChooseField(shell::AppState& app);

  // The controls.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string text;
  std::string caption;
  std::string command;
  bool border = false;
  bool auto_size = false;
  Align alignment = Align::kLeft;
  ItemFont font;
  uint32_t color = kWindowTextColor;
  // "Bring to &Front" and "&Send to Back" were pressed (the last wins).
  enum class Order { kKeep, kFront, kBack };
  Order order = Order::kKeep;

  // What OK gives the item: false, with the item unchanged, when a field
  // item's text names no field (message 706) or a size is negative.
  bool Apply(shell::AppState& app, LayoutItem* item) const;

 private:
  ItemKind kind_;
  std::string record_line_;
};

// Opens the properties dialog of item `index` of db's record layout in
// effect; OK changes the item (and its place in the list) and marks the
// layout changed. False when it was cancelled or refused.
bool EditItemProperties(shell::AppState& app, engine::DatabaseState& db,
                        int index);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_ITEM_PROPERTIES_H_
