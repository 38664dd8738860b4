/*
 * Carries out the Layout commands on the active database: creating, opening, saving and closing
 * its layout, adding and removing record types, and editing single items. Each handler first
 * checks that there is something to act on and returns quietly if not; item commands also need the
 * layout to be in editing mode, which EditedDatabase tests. Arguments come first, and a dialog
 * usually asks for what is missing. Changes to the contents end in LayoutChanged, directly or
 * through EditItemProperties, while replacing the whole layout ends in RefreshRecordView.
 */
#include "layout/layout_commands.h"

#include <optional>
#include <string>

#include "commands/file_dialog.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "layout/apply_layout.h"
#include "layout/database_layout.h"
#include "layout/default_layout.h"
#include "layout/item_properties.h"
#include "layout/layout_editor.h"
#include "layout/layout_file.h"
#include "layout/layout_messages.h"
#include "records/choose_dialogs.h"
#include "records/definitions.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/input_box.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/string_table.h"
#include "shell/text.h"

namespace lexora::layout {

namespace {

// Grids finer than this are ignored: they would hold every position.
constexpr int kMinSnapGrid = 4;
// Larger sizes are lowered to this instead of being ignored: 300 is stored as 255.
constexpr int kMaxSnapGrid = 255;

std::string LayoutFilter() {
  return std::string(shell::LoadString(kTextLayoutFilter).value_or(""));
}

// The file named by the first argument, else the one chosen in the dialog
// titled `title`; none when it was cancelled.
std::optional<std::string> LayoutFile(shell::AppState& app, unsigned title,
                                      commands::FileDialogModel::Kind kind) {
  if (std::optional<std::string> name = commands::FirstArgument(app)) {
    return name;
  }
  return commands::ChooseFile(app, kind, title, LayoutFilter(), "lay");
}

// The active database while its layout is edited; none otherwise.
engine::DatabaseState* EditedDatabase(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || !LayoutEditing(*db)) return nullptr;
  return db;
}

// The record type named by the first argument, or chosen.
std::optional<std::string> RecordTypeArgument(shell::AppState& app,
                                              engine::DatabaseState& db) {
  if (std::optional<std::string> name = commands::FirstArgument(app)) {
    const records::Definitions& defs = records::ActiveDefinitions(app, &db);
    // A type named by argument must be defined; otherwise the user is told and the caller gets
    // none, just as after a cancelled choice.
    if (!records::RecordTypeFields(defs, *name)) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgRecordNotDefined, {*name});
      return std::nullopt;
    }
    return name;
  }
  return records::ChooseRecordType(app, &db, db.current_record.record_type);
}

// Asks everything before changing anything: the file name, whether to replace an existing file,
// and what to do with the layout now open. Any refusal leaves the database as it was.
void LayoutNewCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return;
  std::optional<std::string> path = LayoutFile(
      app, kTextNewLayoutTitle, commands::FileDialogModel::Kind::kSave);
  if (!path) return;
  if (app.platform.files != nullptr && app.platform.files->Exists(*path) &&
      shell::ShowMessage(app, db->window, shell::kYesNo,
                         shell::kMsgAlreadyExists, {*path}) != shell::kBtnYes) {
    return;
  }
  if (!OfferToSaveLayout(app, *db)) return;
  Layout layout;
  layout.path = *path;
  layout.records = DefaultLayout(app, *db);
  // The new layout is written to disk before the database takes it over, so a failed save keeps
  // the old one in place.
  if (!SaveLayout(app, &layout)) return;
  db->layout = std::move(layout);
  RefreshRecordView(app, *db);
}

void LayoutOpenCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return;
  std::optional<std::string> path = LayoutFile(
      app, kTextOpenLayoutTitle, commands::FileDialogModel::Kind::kOpen);
  if (!path) return;
  // Asked only once a file has been chosen, so cancelling the file dialog never raises the
  // question of saving. A false answer stops the command with the old layout still open.
  if (!OfferToSaveLayout(app, *db)) return;
  Layout layout;
  bool read = LoadLayout(app, *path, &layout);
  // A file that could not be read leaves the database without a layout.
  if (read) {
    db->layout = std::move(layout);
  } else {
    db->layout.reset();
  }
  RefreshRecordView(app, *db);
}

// Writes the layout to `path`; a file marked read-only is not replaced.
bool WriteLayoutTo(shell::AppState& app, engine::DatabaseState& db,
                   const std::string& path) {
  Layout& layout = *db.layout;
  if (path == layout.path && layout.read_only) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {path});
    return false;
  }
  // SaveLayout takes its target from the layout, so the new path is set first and put back if
  // writing fails. This has to be a copy: LayoutSave passes the layout's own path as `path`, and
  // the assignment below would otherwise lose the old value.
  std::string old_path = layout.path;
  layout.path = path;
  if (!SaveLayout(app, &layout)) {
    layout.path = old_path;
    return false;
  }
  return true;
}

void LayoutSaveCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || !db->layout) return;
  WriteLayoutTo(app, *db, db->layout->path);
}

void LayoutSaveAsCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || !db->layout) return;
  std::optional<std::string> path;
  // Argument rather than a name check decides here, because a present but blank argument differs
  // from a missing one: the first saves under the present name, the second opens the file dialog.
  const std::optional<std::string>& argument = commands::Argument(app, 1);
  if (argument) {
    // An empty name keeps the one it has.
    std::string_view name = shell::TrimWhiteSpace(*argument);
    path = name.empty() ? db->layout->path : std::string(name);
  } else {
    path = commands::ChooseFile(app, commands::FileDialogModel::Kind::kSave,
                                kTextSaveLayoutTitle, LayoutFilter(), "lay");
  }
  if (!path) return;
  if (*path != db->layout->path) db->layout->read_only = false;
  WriteLayoutTo(app, *db, *path);
}

void LayoutCloseCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr) return;
  CloseLayout(app, *db);
}

// Gives a record type its default layout, replacing the one it has. A read-only layout is refused
// before the user is asked for a type.
void LayoutCreateTypeCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || !db->layout || db->layout->read_only) return;
  std::optional<std::string> type = RecordTypeArgument(app, *db);
  if (!type) return;
  std::optional<RecordLayout> made = DefaultRecordLayout(app, *db, *type);
  if (!made) return;
  // An existing layout is overwritten where it stands, so the order of the record types is kept; a
  // new type goes to the end.
  if (RecordLayout* old = FindRecordLayout(*db->layout, *type)) {
    *old = std::move(*made);
  } else {
    db->layout->records.push_back(std::move(*made));
  }
  LayoutChanged(app, *db);
}

void LayoutDeleteTypeCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || !db->layout || db->layout->read_only) return;
  std::optional<std::string> type = RecordTypeArgument(app, *db);
  if (!type) return;
  std::vector<RecordLayout>& records = db->layout->records;
  // Removes each layout whose type matches without regard to case. LayoutChanged follows even when
  // none matched.
  std::erase_if(records, [&](const RecordLayout& record) {
    return shell::EqualsNoCase(record.record_type, *type);
  });
  LayoutChanged(app, *db);
}

// The item a new item of `kind` starts as.
LayoutItem NewItem(ItemKind kind, const LayoutItem* current,
                   const RecordLayout& record, shell::AppState& app,
                   engine::DatabaseState& db) {
  LayoutItem item;
  item.kind = kind;
  // Placed slightly off the current item so that both can be seen: one at 40, 60 sized 120 by 20
  // gives a new item at 50, 70 of the same size.
  if (current != nullptr) {
    item.x = current->x + 10;
    item.y = current->y + 10;
    item.width = current->width;
    item.height = current->height;
  } else {
    item.x = item.y = 10;
    item.width = 100;
    item.height = 20;
  }
  switch (kind) {
    case ItemKind::kField: {
      const records::Definitions& defs = records::ActiveDefinitions(app, &db);
      std::vector<std::string> names = records::RecordLineFields(
          records::RecordTypeFields(defs, record.record_type).value_or(""));
      // Starts with the first field of the record type, or the literal "{Text}" when the type has
      // no fields or no definition.
      std::string reference =
          names.empty() ? "{Text}" : records::FieldReferenceAt(names, 0);
      SetItemText(&item, reference, false, app.country.list_separator(), {});
      // Assigned after SetItemText, so the border is the only flag a new field starts with.
      item.flags = kItemBorder;
      break;
    }
    case ItemKind::kText:
      item.text = "Text";
      break;
    case ItemKind::kButton:
      item.text = JoinButton("Button", "");
      break;
    case ItemKind::kFrame:
      item.text = std::string(1, kFrameText);
      break;
    case ItemKind::kRectangle:
      item.text = std::string(1, kRectangleText);
      break;
    // Pictures start with no text, to be filled in through the properties dialog.
    case ItemKind::kBitmap:
    case ItemKind::kMetafile:
    case ItemKind::kImaging:
      break;
  }
  return item;
}

// Adds an item and opens its properties at once. The kind comes from a numeric argument, else from
// the current item, else it is a field.
void LayoutInsertItemCommand(shell::AppState& app) {
  engine::DatabaseState* db = EditedDatabase(app);
  if (db == nullptr) return;
  RecordLayout* record = AppliedRecordLayout(*db);
  const LayoutItem* current = CurrentItem(*db);
  std::optional<ItemKind> kind;
  if (std::optional<std::string> argument = commands::FirstArgument(app)) {
    bool digits = false;
    int number = shell::ParseSigned(*argument, &digits);
    // An argument that is no number or no known kind leaves `kind` unset, which brings up the
    // message below rather than falling back to the current item's kind.
    if (digits && IsItemKind(number)) kind = static_cast<ItemKind>(number);
  } else if (current != nullptr) {
    kind = current->kind;
  } else {
    kind = ItemKind::kField;
  }
  if (!kind) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       kMsgUnknownSymbol);
    return;
  }
  // Built before the push_back, which may move the items in memory and leave `current` pointing at
  // nothing valid.
  LayoutItem item = NewItem(*kind, current, *record, app, *db);
  record->items.push_back(std::move(item));
  const int index = static_cast<int>(record->items.size()) - 1;
  const int before = db->layout->current_item;
  db->layout->current_item = index;
  // EditItemProperties returns false only before any reordering, so the new item is still the last
  // one and pop_back removes the right item.
  if (!EditItemProperties(app, *db, index)) {
    // Cancelled: the new item goes again.
    record->items.pop_back();
    db->layout->current_item = before;
    RefreshRecordView(app, *db);
  }
}

void LayoutDeleteItemCommand(shell::AppState& app) {
  engine::DatabaseState* db = EditedDatabase(app);
  // The check for a current item guards the erase below, which uses its index directly.
  if (db == nullptr || CurrentItem(*db) == nullptr) return;
  RecordLayout* record = AppliedRecordLayout(*db);
  record->items.erase(record->items.begin() + db->layout->current_item);
  LayoutChanged(app, *db);
}

void LayoutMoveItemCommand(shell::AppState& app) {
  engine::DatabaseState* db = EditedDatabase(app);
  if (db == nullptr) return;
  // Only the state of the move is set here; the view is told so that it can show it, and only if
  // the move could start.
  if (StartMovingCurrentItem(*db) && db->record_view.observer != nullptr) {
    db->record_view.observer->ModelChanged();
  }
}

void LayoutPropsCommand(shell::AppState& app) {
  engine::DatabaseState* db = EditedDatabase(app);
  if (db == nullptr || CurrentItem(*db) == nullptr) return;
  EditItemProperties(app, *db, db->layout->current_item);
}

// A grid size: 0 turns snapping off, 1 to 3 are ignored.
void SetSnapGrid(shell::AppState& app, std::string_view text) {
  bool digits = false;
  int size = shell::ParseSigned(text, &digits);
  if (!digits || size < 0 || (size > 0 && size < kMinSnapGrid)) return;
  app.settings.layout_snap =
      static_cast<uint16_t>(std::min(size, kMaxSnapGrid));
}

// Three uses: an argument sets the grid size, Shift asks for it, and otherwise snapping is
// switched on or off. The size is an application setting that needs no open database, while the
// switch belongs to the layout.
void LayoutSnapCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (std::optional<std::string> size = commands::FirstArgument(app)) {
    SetSnapGrid(app, *size);
  } else if (commands::ShiftHeld(app)) {
    if (!shell::InputBox(app, shell::kFrameWindow, kTextSnapGridTitle,
                         kTextSnapGridPrompt,
                         std::to_string(app.settings.layout_snap), 3, 0x1)) {
      return;
    }
    // The input box leaves its answer in the work buffer, which goes through the same checks as an
    // argument.
    SetSnapGrid(app, app.work_buffer);
  } else if (db != nullptr && db->layout) {
    db->layout->snap_on = !db->layout->snap_on;
  }
  // Reached also when the size was ignored; only a cancelled input box skips it.
  if (db != nullptr && db->record_view.observer != nullptr) {
    db->record_view.observer->ModelChanged();
  }
}

constexpr commands::CommandRow kLayoutCommandRows[] = {
    {"LayoutClose", 1353, 0, LayoutCloseCommand},
    {"LayoutCreateType", 1358, 0, LayoutCreateTypeCommand},
    {"LayoutDeleteItem", 1355, 0, LayoutDeleteItemCommand},
    {"LayoutDeleteType", 1359, 0, LayoutDeleteTypeCommand},
    {"LayoutInsertItem", 1354, 0, LayoutInsertItemCommand},
    {"LayoutMoveItem", 1357, 0, LayoutMoveItemCommand},
    {"LayoutNew", 1351, 0, LayoutNewCommand},
    {"LayoutOpen", 1352, 0, LayoutOpenCommand},
    {"LayoutProps", 1356, 0, LayoutPropsCommand},
    {"LayoutSave", 1360, 0, LayoutSaveCommand},
    {"LayoutSaveAs", 1361, 0, LayoutSaveAsCommand},
    {"LayoutSnap", 1362, 0, LayoutSnapCommand},
};

}  // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const commands::CommandRow> LayoutCommandRows() {
  return kLayoutCommandRows;
}

void RegisterLayoutCommands(commands::CommandTable& table) {
  table.Add(LayoutCommandRows());
}

}  // namespace lexora::layout
