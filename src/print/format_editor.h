#ifndef LEXORA_PRINT_FORMAT_EDITOR_H_
#define LEXORA_PRINT_FORMAT_EDITOR_H_

#include <memory>
#include <string>
#include <vector>

#include "platform/model.h"
#include "print/print_format.h"
#include "shell/windows/geometry.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::records {
struct Definitions;
}

namespace lexora::print {

// The editor measures in thirds of a millimetre: a whole millimetre of the
// file is three units, and a unit is a pixel of its canvas.
inline constexpr int kUnitsPerMillimetre = 3;
// Tenths of a millimetre to editor units and back; the way back rounds
// down to whole millimetres, as the file keeps them.
int UnitsFromTenths(int tenths);
int TenthsFromUnits(int units);

// The special values the editor's menu inserts, in menu order.
enum class SpecialInsert {
  kRecordType,
  kRecordName,
  kRecordCount,
  kPageCount,
  kDatabaseName,
  kDate,
  kTime,
};

// The print format editor: a top-level window on one format file, with a
// bar that chooses a record type and a canvas that shows one page with the
// chosen type's cell at the page's margins and its elements. Every
// defined record type can be chosen; each keeps its cell and elements
// while another is shown. Lengths are editor units throughout, the page's
// margins too.
class PrintFormatEditor : public platform::DialogModel {
 public:
  // The editor's accelerator table, current while its window is active.
  static constexpr int kAcceleratorTable = 13;
  static constexpr const char* kRecordTypeLabel = "Record Type:";
  // An element stays wider and taller than this.
  static constexpr int kMinimumSize = 10;
  // How near an edge the pointer grips it.
  static constexpr int kGripWidth = 3;
  // The canvas: one A4 page.
  static constexpr int kPageWidth = 630;
  static constexpr int kPageHeight = 891;

  // Opens the editor on `path` with the record types of `defs`. A file that
  // does not exist starts a new format of that name; one that cannot be
  // read gives message 300 or 304 (null). A section whose record type
  // `defs` does not define reports message 456 with the type and the file
  // and is left out; the sections after it are read on.
  static std::unique_ptr<PrintFormatEditor> Open(
      shell::AppState& app, const records::Definitions& defs, std::string path);

  PrintFormatEditor(const PrintFormatEditor&) = delete;
  PrintFormatEditor& operator=(const PrintFormatEditor&) = delete;

  int dialog_id() const override { return kAcceleratorTable; }
  std::string dialog_name() const override { return path_; }
  const std::string& path() const { return path_; }

  // The bar: the defined record types, and the one shown (-1 only when
  // none is defined).
  const std::vector<std::string>& record_types() const { return names_; }
  int selected_type() const { return type_; }
  void SelectRecordType(int index);

  // The page settings, margins in editor units (the Page dialog's).
  const PageSettings& page() const { return page_; }
  void SetPage(const PageSettings& page);
  // The shown type's section, lengths in editor units (the Record
  // dialog's). SetSection takes its cell and flags, not its elements.
  const RecordSection& section() const;
  void SetSection(const RecordSection& section);

  // The selected element of the shown type, -1 for none (the Element
  // dialog's); SetElement replaces it.
  int selected_element() const { return element_; }
  void SelectElement(int index);
  void SetElement(const FormatElement& element);

  // Inserting: Field... (Choose Field on the shown type's fields), Text...
  // (asks for at most 128 characters) and the special values. The new
  // element has the page font's face and size, left alignment, and the
  // rectangle 2, 2, 150 x 30, or the selected one's moved 5 right and down;
  // it becomes the selected one. False when nothing was inserted.
  bool InsertField();
  bool InsertText();
  void InsertSpecial(SpecialInsert which);
  void InsertElement(std::string text);
  // Deletes the selected element; the first one left becomes selected.
  void DeleteElement();

  // Page..., Record... and Element... (the selected one): their dialogs on
  // what the editor holds, whose OK takes what they show. False when the
  // dialog was cancelled or could not open.
  bool EditPage();
  bool EditRecord();
  bool EditElement();

  // The canvas. The cell stands at the page's left and top margins; an
  // element's rectangle is taken from the cell's corner.
  shell::Rect CellRect() const;
  shell::Rect ElementRect(int index) const;
  // What the pointer grips there, of the selected element or, with none
  // selected, of the cell: its inside, an edge or a corner. The view shows
  // the pointer shape of it.
  enum class Grip {
    kNone,
    kInside,
    kLeft,
    kTop,
    kRight,
    kBottom,
    kTopLeft,
    kTopRight,
    kBottomLeft,
    kBottomRight,
  };
  Grip GripAt(int x, int y) const;
  // Pressing on an element selects it; dragging what was gripped moves or
  // resizes it. An element stays wider and taller than kMinimumSize; the
  // cell stays on the page (moving it moves the margins).
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp();
  // The pointer's position as the bar shows it: "%4d,%4d".
  const std::string& pointer_text() const { return pointer_text_; }

  bool modified() const { return changed_; }
  // The format as saving writes it, lengths in tenths of a millimetre: a
  // section for each record type that has elements, in the bar's order.
  PrintFormat Format() const;
  // Writes the whole file anew (328 or 357 on failure, which keeps the
  // format modified).
  bool Save();
  // "Exit and Return": a changed format asks message 458; Yes saves.
  void Exit();

 private:
  PrintFormatEditor(shell::AppState& app, std::string path);
  RecordSection& shown();
  void Changed();
  // Applies a drag of (dx, dy) from where it began.
  void Drag(int dx, int dy);

  shell::AppState& app_;
  std::string path_;
  PageSettings page_;
  std::vector<std::string> names_;
  std::vector<std::string> lines_;       // the record type definition lines
  std::vector<RecordSection> sections_;  // one per record type, in units
  int type_ = -1;
  int element_ = -1;
  bool changed_ = false;

  struct DragState {
    Grip grip = Grip::kNone;
    int x = 0;
    int y = 0;
    shell::Rect start;
  };
  DragState drag_;
  std::string pointer_text_ = "   0,   0";
};

// The editor window of the process, opened from the Print Records dialog's
// Edit... button on the record types of the active database. Opening on
// the file already shown keeps that window; opening on another first exits
// the one open (which may offer to save). False when no editor could be
// opened.
bool OpenPrintFormatEditor(shell::AppState& app, const std::string& path);
// The open editor, or null.
PrintFormatEditor* OpenedPrintFormatEditor(shell::AppState& app);
// "Exit and Return": offers to save a changed format and closes the
// window. Nothing when none is open.
void ClosePrintFormatEditor(shell::AppState& app);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_FORMAT_EDITOR_H_
