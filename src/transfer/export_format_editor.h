#ifndef LEXORA_TRANSFER_EXPORT_FORMAT_EDITOR_H_
#define LEXORA_TRANSFER_EXPORT_FORMAT_EDITOR_H_

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/field_editor.h"
#include "platform/model.h"
#include "records/field_paint.h"
#include "shell/windows/geometry.h"
#include "transfer/export_format.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::records {
struct Definitions;
}

namespace lexora::transfer {

// The export format editor: a top-level window on one format file, with a
// bar that chooses a record type and an edit area that holds that type's
// template in a fixed-pitch font. Every defined record type can be chosen;
// each keeps its edits while another is shown. Saving writes margins and
// sections through the format file's writer: the sections the file had, in
// its order and under its spelling of the type names, then a section for
// each other type whose template is no longer empty, in the bar's order.
class ExportFormatEditor : public platform::DialogModel {
 public:
  // The editor's accelerator table, current while its window is active.
  // The window has no dialog resource and is told apart by this number.
  static constexpr int kAcceleratorTable = 12;
  static constexpr const char* kFontFace = "Courier";
  static constexpr int kFontPoints = 10;
  static constexpr const char* kRecordTypeLabel = "Record Type:";
  static constexpr const char* kSaveAsTitle = "Save Export Format As";

  // Opens the editor on `path` with the record types of `defs`. A file
  // that does not exist starts a new, empty format of that name; one that
  // cannot be read gives message 300 and one without a section 334 (both
  // null). A section whose record type `defs` does not define reports
  // message 456 with the type and the file and is dropped.
  static std::unique_ptr<ExportFormatEditor> Open(
      shell::AppState& app, const records::Definitions& defs, std::string path);

  ExportFormatEditor(const ExportFormatEditor&) = delete;
  ExportFormatEditor& operator=(const ExportFormatEditor&) = delete;

  int dialog_id() const override { return kAcceleratorTable; }
  std::string dialog_name() const override { return path_; }
  // The window's title: the format file.
  const std::string& path() const { return path_; }

  // The bar: the defined record types in the definitions' order, and the
  // one whose template the edit area shows (-1 only when none is defined).
  const std::vector<std::string>& record_types() const { return names_; }
  int selected() const { return selected_; }
  // Shows the template of record_types()[index]; an index outside the list
  // is ignored.
  void SelectRecordType(int index);

  // The edit area. The view watches it and hands it its input through the
  // calls below; it never wraps and always holds the window's caret.
  editor::FieldEditor& edit_area() { return edit_; }
  const editor::FieldEditor& edit_area() const { return edit_; }
  // What the edit area draws, in pixels from its top left corner.
  records::FieldPaint PaintEditArea() const;
  // Types each character of `text`, a CR (with its LF) as Enter. Nothing
  // goes in while no record type is shown.
  void Type(std::string_view text, bool shift);
  void KeyDown(editor::Key key, editor::KeyMods mods);
  // Text the view could not put into the character set: refused with the
  // beep of a refused character.
  void RefuseText() { host_.Beep(platform::Beep::kExclamation); }
  void MouseDown(int x, int y, bool shift);
  void MouseMove(int x, int y);
  void MouseUp() { edit_.MouseUp(); }
  void DoubleClick(int x, int y);
  // The clipboard, on the edit area's selection.
  void Cut();
  void Copy();
  void Paste();
  // The template of record_types()[index] as it stands, edits included.
  std::string TemplateText(int index) const;

  unsigned left_margin() const { return left_margin_; }
  unsigned text_width() const { return text_width_; }
  // Runs the Format Margins dialog (800) and takes its values on OK; true
  // when they changed.
  bool EditMargins();

  // Field...: Choose Field for the shown record type, whose reference
  // replaces the edit area's selection. False when nothing was inserted.
  bool InsertField();

  // Anything changed since the file was opened or last saved.
  bool modified() const { return changed_ || edit_.modified(); }
  // The format as saving would write it.
  ExportFormat Format() const;

  // Writes the file (328 when it cannot be created, 357 when the write
  // fails); on failure the old file and every edit are kept and the format
  // stays modified.
  bool Save();
  // Writes to `path` (a relative one in the current directory), which
  // becomes the editor's file when that succeeds.
  bool SaveAs(std::string path);
  // The person closes the window: a changed format asks message 457; Yes
  // saves (a failed save keeps the window open), No discards, Cancel keeps
  // it open. True when the window may go. When the window goes whatever
  // is answered (the program is ending), the question has no Cancel.
  bool Close(bool may_stay = true);

  // Whether the window is the active one, so that its accelerator table is
  // current; the view reports it.
  bool active() const { return active_; }
  void SetActive(bool active);
  int accelerator_table() const { return kAcceleratorTable; }

  // What a key of the editor's accelerator table does.
  enum class Action { kSave, kCut, kCopy, kPaste };
  // Keys are written as the main table writes them (shell/windows/
  // accelerators.h); each is unique in the table.
  struct Accelerator {
    std::string_view key;
    Action action;
  };
  static std::span<const Accelerator> Accelerators();
  void Run(Action action);

  // The bar across the top of the client area with the label and the
  // record type list in it, and the edit area below.
  struct Layout {
    shell::Rect bar;
    shell::Rect label;
    shell::Rect record_type_list;  // the closed drop-down list
    shell::Rect edit_area;
  };
  Layout LayOut(shell::Size client) const;

 private:
  // A record type of the bar: its definition line, and the section of the
  // file it edits (-1 when the file had none for it).
  struct Entry {
    std::string line;
    int section = -1;
    std::string text;
  };

  // The window around the edit area: it beeps, reaches the clipboard and
  // shows messages; the area has no other fields to move to.
  class Host : public editor::EditorHost {
   public:
    explicit Host(shell::AppState& app) : app_(app) {}
    void Beep(platform::Beep kind) override;
    void ShowMessage(unsigned number) override;
    platform::Clipboard* clipboard() override;

   private:
    shell::AppState& app_;
  };

  ExportFormatEditor(shell::AppState& app, std::string path);
  // Moves the edit area's text into the shown type's entry.
  void KeepEdits();

  shell::AppState& app_;
  std::string path_;
  unsigned left_margin_ = 0;
  unsigned text_width_ = 0;
  // The file's sections that were kept, in its order; the entries' texts
  // replace theirs on saving.
  std::vector<ExportSection> sections_;
  std::vector<Entry> entries_;
  std::vector<std::string> names_;
  int selected_ = -1;
  editor::FieldEditor edit_;
  Host host_;
  // Changes already taken out of the edit area: margins, other types' edits.
  bool changed_ = false;
  bool active_ = false;
};

// The editor window of the process, opened from the Export dialog's Edit...
// button. Opening on the file already shown brings that window up; opening
// on another first closes the one open (which may ask message 457, and
// Cancel leaves it and opens nothing). The record types are those of the
// active database. False when no editor could be opened.
bool OpenExportFormatEditor(shell::AppState& app, const std::string& path);
// The open editor, or null.
ExportFormatEditor* OpenedExportFormatEditor(shell::AppState& app);
// Closes the open editor as its window's close box would; false when it
// stays open. True when none is open.
bool CloseExportFormatEditor(shell::AppState& app);
// Closes the open editor at the end of the program, which nothing stops: a
// changed format is offered for saving with Yes and No.
void CloseExportFormatEditorAtExit(shell::AppState& app);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_FORMAT_EDITOR_H_
