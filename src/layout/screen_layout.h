#ifndef LEXORA_LAYOUT_SCREEN_LAYOUT_H_
#define LEXORA_LAYOUT_SCREEN_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/picture.h"
#include "shell/windows/geometry.h"

namespace lexora::layout {

// What an item is; the numbers are the ones the layout editor's commands
// take (LayoutInsertItem(84) inserts text).
enum class ItemKind : uint8_t {
  kField = 70,      // 'F'
  kText = 84,       // 'T'
  kBitmap = 66,     // 'B'
  kMetafile = 77,   // 'M'
  kImaging = 73,    // 'I', a picture of the imaging library
  kButton = 67,     // 'C', a command button
  kFrame = 128,     // a hollow 1-pixel outline
  kRectangle = 129  // a filled rectangle
};

// Whether `number` is one of the kinds above.
bool IsItemKind(int number);
bool IsPictureKind(ItemKind kind);

// Bits of LayoutItem::flags.
inline constexpr uint8_t kItemBorder = 0x01;
inline constexpr uint8_t kItemAutoSize = 0x02;

enum class Align : uint8_t { kLeft = 0, kCentre = 1, kRight = 2 };

// The texts that stand for the two shapes in the file.
inline constexpr char kFrameText = static_cast<char>(128);
inline constexpr char kRectangleText = static_cast<char>(129);

inline constexpr size_t kMaxFaceName = 31;
inline constexpr size_t kMaxRecordTypeName = 31;
// A record type never lists more fields than the default layout places.
inline constexpr size_t kMaxDefaultFields = 160;
// The system's window-text colour, 0x00BBGGRR: black in the standard
// scheme, and what an item's colour is unless it says otherwise.
inline constexpr uint32_t kWindowTextColor = 0x000000;
// Bold is a weight of at least this.
inline constexpr int kBoldWeight = 700;

struct ItemFont {
  // Empty: the default font, and none of the rest is written.
  std::string face_name;
  int points = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;

  bool operator==(const ItemFont&) const = default;
};

// One thing a record layout places, in pixels relative to the top left of
// the record view's scrolling area.
struct LayoutItem {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  ItemKind kind = ItemKind::kText;
  // As the file holds it: a field reference in braces, the text, a picture
  // file's name, a button definition (0x11 caption 0x7F command 0x10) or
  // the one byte of a shape.
  std::string text;
  // A field item's field.
  uint16_t field_id = 0;
  int occurrence = 0;
  uint8_t flags = 0;
  Align alignment = Align::kLeft;
  ItemFont font;
  // Text, frame or fill colour.
  uint32_t color = kWindowTextColor;

  bool border() const { return (flags & kItemBorder) != 0; }
  bool auto_size() const { return (flags & kItemAutoSize) != 0; }
  int right() const { return x + width; }
  int bottom() const { return y + height; }

  bool operator==(const LayoutItem&) const = default;
};

// The items of one record type, in drawing order: the first item is drawn
// last, on top of the others.
struct RecordLayout {
  std::string record_type;
  std::vector<LayoutItem> items;

  bool operator==(const RecordLayout&) const = default;
};

// A drag of the layout editor in progress: which edges of the item follow
// the mouse (all four for a move) from where it was pressed.
inline constexpr uint8_t kEdgeLeft = 0x01;
inline constexpr uint8_t kEdgeTop = 0x02;
inline constexpr uint8_t kEdgeRight = 0x04;
inline constexpr uint8_t kEdgeBottom = 0x08;
inline constexpr uint8_t kEdgesAll = 0x0F;
struct ItemDrag {
  uint8_t edges = kEdgesAll;
  int start_x = 0;
  int start_y = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A database's screen layout, as read from its file, and the state of its
// editor.
struct Layout {
  std::string path;
  bool changed = false;
  // The file may not be written: the layout is shown but not edited.
  bool read_only = false;
  std::vector<RecordLayout> records;
  // The decoded pictures of the picture items, by file name.
  std::map<std::string, std::shared_ptr<const Picture>> pictures;

  // The item being edited, in the record layout shown.
  int current_item = 0;
  // Whether positions snap to the grid (of the LayoutSnap setting's size).
  bool snap_on = true;
  std::optional<ItemDrag> drag;
  // LayoutMoveItem asks the view to put the pointer here, in field-area
  // pixels; the view clears it once done.
  std::optional<shell::Point> pointer_request;
};

// The record layout of `record_type` (case ignored), or none.
RecordLayout* FindRecordLayout(Layout& layout, std::string_view record_type);
const RecordLayout* FindRecordLayout(const Layout& layout,
                                     std::string_view record_type);

// A button definition's caption and command text; both empty for a text
// that is no button definition.
struct ButtonParts {
  std::string caption;
  std::string command;
};
ButtonParts SplitButton(std::string_view definition);
std::string JoinButton(std::string_view caption, std::string_view command);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_SCREEN_LAYOUT_H_
