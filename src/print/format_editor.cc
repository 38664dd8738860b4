/*
 * Keeps a print format in memory while it is edited and writes it back to its file. Open converts
 * the file's tenths of a millimetre to editor units and Format converts them back for Save. The
 * names, definition lines and sections of the record types are parallel lists, and one index into
 * them together with one element index makes up the selection that the setters, dialogs and mouse
 * handling work on. Edits end in Changed, which marks the format modified and notifies, while a
 * mere change of selection just notifies. The free functions at the end manage the one editor held
 * in the application state.
 */
#include "print/format_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/files.h"
#include "platform/ui.h"
#include "print/format_editor_dialogs.h"
#include "print/format_file.h"
#include "print/print_messages.h"
#include "records/choose_dialogs.h"
#include "records/definitions.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/text.h"

namespace lexora::print {

namespace {

constexpr size_t kMaxInsertedText = 128;

// Indexed by the value of SpecialInsert, so both lists must keep the same order.
constexpr const char* kSpecialNames[] = {
    "@Type", "@Name", "@Count", "@Page", "@Database", "@Date", "@Time"};

// Measured from the cell's corner, like the rectangles stored in the elements.
constexpr shell::Rect kFirstElement{2, 2, 150, 30};
constexpr int kNewCellWidth = 180;
constexpr int kNewCellHeight = 90;
constexpr int kNextElementOffset = 5;

// Every length of a section, from one unit to another.
template <typename Convert>
RecordSection Converted(RecordSection section, Convert convert) {
  // The section was passed by value, so the conversion changes a copy and the caller's section
  // keeps its units.
  for (int* length : {&section.width, &section.height, &section.right_gap,
                      &section.bottom_gap}) {
    *length = convert(*length);
  }
  for (FormatElement& element : section.elements) {
    for (int* length :
         {&element.x, &element.y, &element.width, &element.height}) {
      *length = convert(*length);
    }
  }
  return section;
}

template <typename Convert>
PageSettings Converted(PageSettings page, Convert convert) {
  for (int* length :
       {&page.left_margin, &page.top_margin, &page.bottom_margin}) {
    *length = convert(*length);
  }
  return page;
}

// Inclusive on both sides: with a grip width of 3, an edge at 30 is near from 27 to 33.
bool Near(int a, int b) {
  return std::abs(a - b) <= PrintFormatEditor::kGripWidth;
}

}  // namespace

// Multiplies before dividing to lose as little as possible: 105 tenths become 315 / 10 = 31 units.
int UnitsFromTenths(int tenths) { return tenths * kUnitsPerMillimetre / 10; }

// Divides first, which drops a started millimetre: 31 units become 10 * 10 = 100 tenths. Whole
// millimetres survive the way there and back: 20 tenths are 6 units and 20 tenths again.
int TenthsFromUnits(int units) { return units / kUnitsPerMillimetre * 10; }

// Leaves the editor without record types; Open fills it before handing it out.
PrintFormatEditor::PrintFormatEditor(shell::AppState& app, std::string path)
    : app_(app), path_(std::move(path)) {}

std::unique_ptr<PrintFormatEditor> PrintFormatEditor::Open(
    shell::AppState& app, const records::Definitions& defs, std::string path) {
  PrintFormat format;
  // Without a file system or a file, `format` keeps its defaults and the editor starts from those.
  if (app.platform.files != nullptr && app.platform.files->Exists(path) &&
      !LoadPrintFormat(app, path, &format)) {
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot call it. `path` is moved from here on;
  // later uses must read editor->path_.
  std::unique_ptr<PrintFormatEditor> editor(
      new PrintFormatEditor(app, std::move(path)));
  editor->page_ = Converted(format.page, UnitsFromTenths);
  for (const std::string& line : defs.record_types) {
    std::string_view name = records::LeadingName(line);
    // Skipped before any of the three lists grows, which keeps their indexes in step.
    if (name.empty()) continue;
    editor->names_.emplace_back(name);
    editor->lines_.push_back(line);
    // A type without a section yet starts with a cell one can see and
    // grip: 60 by 30 mm.
    RecordSection empty;
    empty.record_type = std::string(name);
    empty.width = kNewCellWidth;
    empty.height = kNewCellHeight;
    editor->sections_.push_back(std::move(empty));
  }
  for (const RecordSection& section : format.sections) {
    // Names match without regard to case, so the file may spell a type differently from its
    // definition.
    auto found =
        std::find_if(editor->names_.begin(), editor->names_.end(),
                     [&](const std::string& n) {
                       return shell::EqualsNoCase(n, section.record_type);
                     });
    if (found == editor->names_.end()) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgRecordTypeInFormat,
                         {section.record_type, editor->path_});
      continue;
    }
    RecordSection& kept = editor->sections_[found - editor->names_.begin()];
    // A later section of the same type is never printed: the first counts.
    if (!kept.elements.empty()) continue;
    // The assignment below brings in the file's spelling of the type, so the definition's spelling
    // is set aside and put back.
    std::string name = kept.record_type;
    kept = Converted(section, UnitsFromTenths);
    kept.record_type = std::move(name);
  }
  // Selecting does not mark the format modified, so a freshly opened one closes without a
  // question. With no types defined, type_ stays -1.
  if (!editor->names_.empty()) editor->SelectRecordType(0);
  return editor;
}

void PrintFormatEditor::SelectRecordType(int index) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return;
  type_ = index;
  // Reads the section of the new type, so type_ must be set first. The old element index has no
  // meaning in another section.
  element_ = shown().elements.empty() ? -1 : 0;
  NotifyChanged();
}

// Needs a chosen type: callers check type_ first, since -1 would index outside the list.
RecordSection& PrintFormatEditor::shown() { return sections_[type_]; }

const RecordSection& PrintFormatEditor::section() const {
  // Stands in while no type is chosen, so that CellRect and other readers get an empty section
  // instead of a bad index.
  static const RecordSection kNone;
  return type_ < 0 ? kNone : sections_[type_];
}

// Does not compare with the earlier state: setting a value back by hand still leaves the format
// modified.
void PrintFormatEditor::Changed() {
  changed_ = true;
  NotifyChanged();
}

void PrintFormatEditor::SetPage(const PageSettings& page) {
  page_ = page;
  // A page holds at least one row and one column, whatever the caller passes.
  page_.rows = std::max(1, page_.rows);
  page_.columns = std::max(1, page_.columns);
  Changed();
}

void PrintFormatEditor::SetSection(const RecordSection& section) {
  if (type_ < 0) return;
  // Copied field by field so that the elements and the record type stay as they are, and with them
  // the validity of element_.
  RecordSection& kept = shown();
  kept.width = section.width;
  kept.height = section.height;
  kept.right_gap = section.right_gap;
  kept.bottom_gap = section.bottom_gap;
  kept.border = section.border;
  kept.new_page = section.new_page;
  Changed();
}

void PrintFormatEditor::SelectElement(int index) {
  // -1 is a valid choice and clears the selection; any other index outside the list is ignored.
  if (type_ < 0 || index < -1 ||
      index >= static_cast<int>(shown().elements.size())) {
    return;
  }
  element_ = index;
  NotifyChanged();
}

void PrintFormatEditor::SetElement(const FormatElement& element) {
  if (type_ < 0 || element_ < 0) return;
  FormatElement& kept = shown().elements[element_];
  kept = element;
  if (kept.text.size() > kMaxInsertedText) kept.text.resize(kMaxInsertedText);
  // The minimum itself is not allowed, hence the + 1: a width of 4 becomes 11.
  kept.width = std::max(kept.width, kMinimumSize + 1);
  kept.height = std::max(kept.height, kMinimumSize + 1);
  Changed();
}

void PrintFormatEditor::InsertElement(std::string text) {
  if (type_ < 0) return;
  FormatElement element;
  element.text = std::move(text);
  if (element.text.size() > kMaxInsertedText) {
    element.text.resize(kMaxInsertedText);
  }
  element.font.face_name = page_.font.face_name;
  element.font.points = page_.font.points;
  shell::Rect rect = kFirstElement;
  if (element_ >= 0) {
    rect = ElementRect(element_);
    // ElementRect gives canvas positions, while elements are stored relative to the cell. With the
    // cell at 30 and the selected element 2 into it, x is 32 + 5 - 30 = 7.
    rect.x += kNextElementOffset - CellRect().x;
    rect.y += kNextElementOffset - CellRect().y;
  }
  element.x = rect.x;
  element.y = rect.y;
  element.width = rect.width;
  element.height = rect.height;
  shown().elements.push_back(std::move(element));
  // Set after the push, so the index points at the new last element.
  element_ = static_cast<int>(shown().elements.size()) - 1;
  Changed();
}

bool PrintFormatEditor::InsertField() {
  if (type_ < 0) return false;
  // The chooser gets the type's whole definition line, not just its name. An empty reference means
  // nothing was chosen.
  std::string reference = records::ChooseFieldReference(app_, lines_[type_]);
  if (reference.empty()) return false;
  InsertElement(std::move(reference));
  return true;
}

bool PrintFormatEditor::InsertText() {
  if (type_ < 0 || app_.platform.ui == nullptr) return false;
  platform::InputBoxModel box;
  box.caption = "Insert Text";
  box.prompt = "&Text:";
  box.max_chars = static_cast<int>(kMaxInsertedText);
  box.require_text = true;
  if (!app_.platform.ui->RunInputBox(&box) || box.text.empty()) return false;
  InsertElement(box.text);
  return true;
}

// The value's position picks the name: kPageCount is 3 and inserts "{@Page}".
void PrintFormatEditor::InsertSpecial(SpecialInsert which) {
  InsertElement(std::string("{") + kSpecialNames[static_cast<int>(which)] +
                "}");
}

void PrintFormatEditor::DeleteElement() {
  if (type_ < 0 || element_ < 0) return;
  std::vector<FormatElement>& elements = shown().elements;
  elements.erase(elements.begin() + element_);
  element_ = elements.empty() ? -1 : 0;
  Changed();
}

bool PrintFormatEditor::EditPage() {
  if (app_.platform.ui == nullptr) return false;
  PageDialog dialog(app_, page_);
  // OK counts only if the dialog's own OK is enabled as well; otherwise the page stays unchanged.
  if (!app_.platform.ui->RunDialog(dialog) || !dialog.ok_enabled()) {
    return false;
  }
  SetPage(dialog.Result());
  return true;
}

bool PrintFormatEditor::EditRecord() {
  if (app_.platform.ui == nullptr || type_ < 0) return false;
  RecordDialog dialog(app_, section());
  if (!app_.platform.ui->RunDialog(dialog) || !dialog.ok_enabled()) {
    return false;
  }
  // The present section goes in as the base of the result, of which SetSection takes the cell's
  // lengths and flags.
  SetSection(dialog.Result(section()));
  return true;
}

bool PrintFormatEditor::EditElement() {
  // A selected element implies a chosen type, so element_ is the only index to check here.
  if (app_.platform.ui == nullptr || element_ < 0) return false;
  ElementDialog dialog(app_, section().elements[element_]);
  if (!app_.platform.ui->RunDialog(dialog) || !dialog.ok_enabled()) {
    return false;
  }
  SetElement(dialog.Result());
  return true;
}

shell::Rect PrintFormatEditor::CellRect() const {
  const RecordSection& cell = section();
  // The margins belong to the page, so the cells of all record types share the same corner.
  return {page_.left_margin, page_.top_margin, cell.width, cell.height};
}

// `index` must be valid for the shown section; it is not checked here.
shell::Rect PrintFormatEditor::ElementRect(int index) const {
  const FormatElement& element = section().elements[index];
  shell::Rect cell = CellRect();
  return {cell.x + element.x, cell.y + element.y, element.width,
          element.height};
}

PrintFormatEditor::Grip PrintFormatEditor::GripAt(int x, int y) const {
  if (type_ < 0) return Grip::kNone;
  shell::Rect r = element_ >= 0 ? ElementRect(element_) : CellRect();
  // The rectangle is widened by the grip width, so an edge can also be gripped from just outside.
  if (x < r.x - kGripWidth || x > r.right() + kGripWidth ||
      y < r.y - kGripWidth || y > r.bottom() + kGripWidth) {
    return Grip::kNone;
  }
  bool left = Near(x, r.x), right = Near(x, r.right());
  bool top = Near(y, r.y), bottom = Near(y, r.bottom());
  // Corners come before edges because a point at a corner is near two edges. In a cell so narrow
  // that both sides are near, left wins over right.
  if (top && left) return Grip::kTopLeft;
  if (top && right) return Grip::kTopRight;
  if (bottom && left) return Grip::kBottomLeft;
  if (bottom && right) return Grip::kBottomRight;
  if (left) return Grip::kLeft;
  if (right) return Grip::kRight;
  if (top) return Grip::kTop;
  if (bottom) return Grip::kBottom;
  return Grip::kInside;
}

void PrintFormatEditor::MouseDown(int x, int y) {
  if (type_ < 0) return;
  // The selected element keeps the pointer while it grips it; otherwise
  // the element under the pointer becomes the selected one, the last drawn
  // (the topmost) first, and outside every element the cell is gripped.
  if (element_ < 0 || GripAt(x, y) == Grip::kNone) {
    int hit = -1;
    for (int i = static_cast<int>(section().elements.size()) - 1; i >= 0; --i) {
      shell::Rect r = ElementRect(i);
      // No grip margin here: an element that is not selected is hit only inside its own rectangle,
      // without its right and bottom edges.
      if (x >= r.x && x < r.right() && y >= r.y && y < r.bottom()) {
        hit = i;
        break;
      }
    }
    element_ = hit;
    NotifyChanged();
  }
  // Worked out after the selection has settled, so that grip and start rectangle belong to the
  // same object. A press outside everything stores kNone and starts no drag.
  drag_ = DragState{GripAt(x, y), x, y,
                    element_ >= 0 ? ElementRect(element_) : CellRect()};
}

void PrintFormatEditor::MouseMove(int x, int y) {
  char text[32];
  std::snprintf(text, sizeof text, "%4d,%4d", x, y);
  pointer_text_ = text;
  if (drag_.grip != Grip::kNone) {
    // The distance is counted from the press, not from the last move, so a limit reached on the
    // way leaves no lasting error. Drag notifies through Changed, which also brings out the new
    // pointer text.
    Drag(x - drag_.x, y - drag_.y);
  } else {
    NotifyChanged();
  }
}

void PrintFormatEditor::MouseUp() { drag_.grip = Grip::kNone; }

// Begins from the rectangle stored at the press each time, so every call replaces the result of
// the one before.
void PrintFormatEditor::Drag(int dx, int dy) {
  shell::Rect r = drag_.start;
  int left = r.x, top = r.y, right = r.right(), bottom = r.bottom();
  switch (drag_.grip) {
    case Grip::kInside:
      left += dx;
      right += dx;
      top += dy;
      bottom += dy;
      break;
    case Grip::kLeft:
      left += dx;
      break;
    case Grip::kRight:
      right += dx;
      break;
    case Grip::kTop:
      top += dy;
      break;
    case Grip::kBottom:
      bottom += dy;
      break;
    case Grip::kTopLeft:
      left += dx;
      top += dy;
      break;
    case Grip::kTopRight:
      right += dx;
      top += dy;
      break;
    case Grip::kBottomLeft:
      left += dx;
      bottom += dy;
      break;
    case Grip::kBottomRight:
      right += dx;
      bottom += dy;
      break;
    case Grip::kNone:
      return;
  }
  if (element_ >= 0) {
    // An edge stops where the element would be too small.
    int min = kMinimumSize + 1;
    if (right - left < min) {
      // The edge that moved is the one held back. Dragging the left edge of an element from 30 to
      // 45 with its right at 50 puts it at 50 - 11 = 39.
      if (left != r.x)
        left = right - min;
      else
        right = left + min;
    }
    if (bottom - top < min) {
      if (top != r.y)
        top = bottom - min;
      else
        bottom = top + min;
    }
    shell::Rect cell = CellRect();
    FormatElement& element = shown().elements[element_];
    // Back from canvas positions to positions relative to the cell's corner.
    element.x = left - cell.x;
    element.y = top - cell.y;
    element.width = right - left;
    element.height = bottom - top;
  } else {
    // The size is limited before the position, because std::clamp needs an upper bound no lower
    // than the 0 below it. A cell 180 wide dragged to 500 stops at 630 - 180 = 450.
    int width = std::clamp(right - left, 1, kPageWidth);
    int height = std::clamp(bottom - top, 1, kPageHeight);
    left = std::clamp(left, 0, kPageWidth - width);
    top = std::clamp(top, 0, kPageHeight - height);
    // Moves the cells of the other record types too, as the margins are shared.
    page_.left_margin = left;
    page_.top_margin = top;
    shown().width = width;
    shown().height = height;
  }
  Changed();
}

PrintFormat PrintFormatEditor::Format() const {
  PrintFormat format;
  format.page = Converted(page_, TenthsFromUnits);
  for (const RecordSection& section : sections_) {
    // Leaves out types that hold just a cell, including the starting cells made by Open.
    if (section.elements.empty()) continue;
    format.sections.push_back(Converted(section, TenthsFromUnits));
  }
  return format;
}

bool PrintFormatEditor::Save() {
  if (!SavePrintFormat(app_, shell::UserFilePath(app_, path_), Format())) {
    return false;
  }
  // Cleared only after a successful write. The lengths held here keep their finer units, although
  // the file got whole millimetres.
  changed_ = false;
  NotifyChanged();
  return true;
}

void PrintFormatEditor::Exit() {
  if (!changed_) return;
  // Any answer but Yes leaves the file as it is. Closing the window is left to
  // ClosePrintFormatEditor.
  uint16_t answer = shell::ShowMessage(app_, shell::kFrameWindow, shell::kYesNo,
                                       kMsgPrintFormatChanged);
  if (answer == shell::kBtnYes) Save();
}

PrintFormatEditor* OpenedPrintFormatEditor(shell::AppState& app) {
  // The cast is unchecked, so nothing but a PrintFormatEditor may be stored in this member. Null
  // stays null.
  return static_cast<PrintFormatEditor*>(app.print_format_editor.get());
}

bool OpenPrintFormatEditor(shell::AppState& app, const std::string& path) {
  std::string full = shell::UserFilePath(app, path);
  if (PrintFormatEditor* open = OpenedPrintFormatEditor(app)) {
    if (open->path() == full) return true;
    // The old editor goes before the new file is read, so if that reading fails, no editor is open
    // afterwards.
    ClosePrintFormatEditor(app);
  }
  std::unique_ptr<PrintFormatEditor> editor = PrintFormatEditor::Open(
      app, records::ActiveDefinitions(app, app.active_database), full);
  if (editor == nullptr) return false;
  // Taken before the move, which empties the pointer but leaves the object where it is.
  PrintFormatEditor& shown = *editor;
  app.print_format_editor = std::move(editor);
  if (app.platform.ui != nullptr) app.platform.ui->OpenModeless(shown);
  return true;
}

void ClosePrintFormatEditor(shell::AppState& app) {
  PrintFormatEditor* editor = OpenedPrintFormatEditor(app);
  if (editor == nullptr) return;
  // Exit may still save, so it comes first. The window is closed before the model it shows is
  // destroyed.
  editor->Exit();
  if (app.platform.ui != nullptr) app.platform.ui->CloseModeless(*editor);
  app.print_format_editor.reset();
}

}  // namespace lexora::print
