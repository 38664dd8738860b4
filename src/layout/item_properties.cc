/*
 * Copies a layout item into dialog fields, lets the user change them, and writes them back on
 * acceptance. EditItemProperties drives it: it finds the item, runs the dialog, has Apply check
 * and store the values, then decodes pictures again and settles the item's place in the list. The
 * dialog holds its own copies, so the layout is untouched until Apply succeeds.
 */
#include "layout/item_properties.h"

#include <algorithm>
#include <utility>

#include "engine/database_state.h"
#include "layout/apply_layout.h"
#include "layout/layout_editor.h"
#include "layout/layout_file.h"
#include "layout/layout_messages.h"
#include "layout/layout_pictures.h"
#include "records/choose_dialogs.h"
#include "records/definitions.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/messages.h"

namespace lexora::layout {

namespace {

constexpr unsigned kMsgFieldNotFound = 706;

}  // namespace

ItemPropertiesDialog::ItemPropertiesDialog(const LayoutItem& item,
                                           std::string record_line)
    : x(item.x),
      y(item.y),
      width(item.width),
      height(item.height),
      border(item.border()),
      auto_size(item.auto_size()),
      alignment(item.alignment),
      font(item.font),
      color(item.color),
      kind_(item.kind),
      record_line_(std::move(record_line)) {
  // A button keeps caption and command joined in one text, split here and joined again in Apply.
  // Frames and rectangles fill neither the caption nor the text, and Apply leaves their stored
  // text alone.
  if (kind_ == ItemKind::kButton) {
    ButtonParts parts = SplitButton(item.text);
    caption = std::move(parts.caption);
    command = std::move(parts.command);
  } else if (has_text()) {
    text = item.text;
  }
}

int ItemPropertiesDialog::dialog_id() const {
  switch (kind_) {
    case ItemKind::kField:
      return 2900;
    case ItemKind::kText:
      return 3800;
    case ItemKind::kBitmap:
    case ItemKind::kMetafile:
    case ItemKind::kImaging:
      return 4000;
    case ItemKind::kButton:
      return 4100;
    case ItemKind::kFrame:
    case ItemKind::kRectangle:
      break;
  }
  return 4300;
}

std::string ItemPropertiesDialog::dialog_name() const {
  // Derived from the number, so that the two cannot disagree about a kind's family.
  switch (dialog_id()) {
    case 2900:
      return "Layout Field Properties";
    case 3800:
      return "Layout Text Properties";
    case 4000:
      return "Layout Graphic Properties";
    case 4100:
      return "Layout Button Properties";
  }
  return "Layout Shape Properties";
}

bool ItemPropertiesDialog::has_text() const {
  return kind_ == ItemKind::kField || kind_ == ItemKind::kText ||
         IsPictureKind(kind_);
}

bool ItemPropertiesDialog::ChooseField(shell::AppState& app) {
  std::string chosen = records::ChooseFieldReference(app, record_line_);
  if (chosen.empty()) return false;
  text = std::move(chosen);
  NotifyChanged();
  return true;
}

bool ItemPropertiesDialog::Apply(shell::AppState& app, LayoutItem* item) const {
  if (width < 0 || height < 0) return false;
  // All changes go to a copy, assigned to the item only at the end, so that a refused field
  // reference leaves the item as it was.
  LayoutItem changed = *item;
  changed.x = x;
  changed.y = y;
  changed.width = width;
  changed.height = height;
  // The flags are built anew from the two check boxes; auto size counts for field items only.
  changed.flags =
      static_cast<uint8_t>((border ? kItemBorder : 0) |
                           (auto_size && has_auto_size() ? kItemAutoSize : 0));
  changed.alignment = alignment;
  changed.font = font;
  if (changed.font.face_name.size() > kMaxFaceName) {
    changed.font.face_name.resize(kMaxFaceName);
  }
  changed.color = color;
  if (kind_ == ItemKind::kButton) {
    changed.text = JoinButton(caption, command);
  } else if (kind_ == ItemKind::kField) {
    // SetItemText can give the item another kind, depending on the text. Text that turns a field
    // into anything else is refused like text it cannot take.
    if (!SetItemText(&changed, text, false, app.country.list_separator(), {}) ||
        changed.kind != ItemKind::kField) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         kMsgFieldNotFound);
      return false;
    }
  } else if (kind_ == ItemKind::kText || IsPictureKind(kind_)) {
    // The kind is the dialog's: a text stays text whatever it says.
    changed.text = text;
  }
  *item = std::move(changed);
  return true;
}

bool EditItemProperties(shell::AppState& app, engine::DatabaseState& db,
                        int index) {
  RecordLayout* record = AppliedRecordLayout(db);
  if (record == nullptr || index < 0 ||
      static_cast<size_t>(index) >= record->items.size() ||
      app.platform.ui == nullptr) {
    return false;
  }
  const records::Definitions& defs = records::ActiveDefinitions(app, &db);
  // An undefined record type gives an empty line, so the dialog still opens.
  ItemPropertiesDialog dialog(
      record->items[index],
      records::RecordTypeFields(defs, record->record_type).value_or(""));
  if (!app.platform.ui->RunDialog(dialog)) return false;
  if (!dialog.Apply(app, &record->items[index])) return false;
  DecodeLayoutPictures(app, &*db.layout);
  // Set before the reordering calls, which are given no index. Only an item that keeps its place
  // reaches LayoutChanged directly from here.
  db.layout->current_item = index;
  if (dialog.order == ItemPropertiesDialog::Order::kFront) {
    BringToFront(app, db);
  } else if (dialog.order == ItemPropertiesDialog::Order::kBack) {
    SendToBack(app, db);
  } else {
    LayoutChanged(app, db);
  }
  return true;
}

}  // namespace lexora::layout
