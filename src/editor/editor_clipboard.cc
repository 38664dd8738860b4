// Cut, copy and paste between a field editor and the clipboard.
#include "editor/field_editor.h"
#include "shell/message_numbers.h"

namespace lexora::editor {

using shell::kMsgClipboardInUse;

void FieldEditor::Copy(EditorHost& host) {
  platform::Clipboard* clipboard = host.clipboard();
  // Without a selection the clipboard keeps what it holds.
  if (!has_selection() || clipboard == nullptr) return;
  if (clipboard->SetText(SelectedText()) == platform::ClipboardStatus::kInUse) {
    host.ShowMessage(kMsgClipboardInUse);
  }
}

// Read-only text is refused outright: it is not even copied.
void FieldEditor::Cut(EditorHost& host) {
  platform::Clipboard* clipboard = host.clipboard();
  if (read_only() || !has_selection() || clipboard == nullptr) return;
  if (clipboard->SetText(SelectedText()) == platform::ClipboardStatus::kInUse) {
    host.ShowMessage(kMsgClipboardInUse);
    // The text is deleted only after the clipboard has been tried, so a clipboard in use by
    // another program costs nothing.
    return;
  }
  DeleteRange(selection_start(), selection_end(), host);
}

void FieldEditor::Paste(EditorHost& host) {
  platform::Clipboard* clipboard = host.clipboard();
  if (read_only() || clipboard == nullptr) return;
  std::string text;
  platform::ClipboardStatus status = clipboard->GetText(&text);
  if (status == platform::ClipboardStatus::kInUse) {
    host.ShowMessage(kMsgClipboardInUse);
    return;
  }
  // Empty text stops here too, so it does not delete the selection.
  if (status != platform::ClipboardStatus::kOk || text.empty()) return;
  size_t start = selection_start();
  size_t end = selection_end();
  // The room is checked against the converted text, since that is what goes in, and with the
  // selection counted as replaced.
  std::string insert = Insertable(text, start);
  // Text that would pass the limit goes in not at all, rather than cut.
  if (insert.size() > RoomFor(start, end)) return;
  // This must be counted before the edit, as AfterEdit compares it with the count afterwards.
  size_t lines_before = LineCount();
  Edit(start, end, insert);
  AfterEdit(lines_before, host);
}

}  // namespace lexora::editor
