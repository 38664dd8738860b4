/*
 * Edits one export format file, holding a template for each record type while a single edit area
 * shows one of them. Open reads the file and pairs its sections with the defined types; entries_
 * and names_ then run in parallel, and an entry's section is an index into sections_. The shown
 * type's text lives in edit_ until KeepEdits copies it into its entry, so templates are read
 * through TemplateText. Format merges the entries into the sections for saving. The free functions
 * at the end keep the one open editor in app.export_format_editor.
 */
#include "transfer/export_format_editor.h"

#include <algorithm>
#include <utility>

#include "records/choose_dialogs.h"
#include "records/definitions.h"
#include "records/names.h"
#include "records/record_view_lines.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/text.h"
#include "shell/windows/layout.h"
#include "transfer/format_margins_dialog.h"

namespace lexora::transfer {

namespace {

constexpr int kLabelWidth = 80;
constexpr int kListWidth = 160;
constexpr int kListHeight = 21;
constexpr int kBarPadding = 3;

using Action = ExportFormatEditor::Action;

constexpr ExportFormatEditor::Accelerator kAccelerators[] = {
    {"Ctrl+S", Action::kSave},  {"F12", Action::kSave},
    {"Ctrl+X", Action::kCut},   {"Shift+Del", Action::kCut},
    {"Ctrl+C", Action::kCopy},  {"Ctrl+Ins", Action::kCopy},
    {"Ctrl+V", Action::kPaste}, {"Shift+Ins", Action::kPaste},
};

}  // namespace

void ExportFormatEditor::Host::Beep(platform::Beep kind) {
  if (app_.platform.ui != nullptr) app_.platform.ui->Beep(kind);
}

void ExportFormatEditor::Host::ShowMessage(unsigned number) {
  shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk, number);
}

platform::Clipboard* ExportFormatEditor::Host::clipboard() {
  return app_.platform.clipboard;
}

ExportFormatEditor::ExportFormatEditor(shell::AppState& app, std::string path)
    : app_(app), path_(std::move(path)), host_(app) {
  edit_.SetFont(kFontFace, kFontPoints);
  // The caret and the mouse go by the font the area is drawn in.
  edit_.SetMeasure(
      &records::Metrics(app),
      platform::FontSpec{.face_name = kFontFace, .points = kFontPoints});
  edit_.SetFocus(true);
}

std::span<const ExportFormatEditor::Accelerator>
ExportFormatEditor::Accelerators() {
  return kAccelerators;
}

void ExportFormatEditor::Run(Action action) {
  switch (action) {
    case Action::kSave:
      Save();
      return;
    case Action::kCut:
      Cut();
      return;
    case Action::kCopy:
      Copy();
      return;
    case Action::kPaste:
      Paste();
      return;
  }
}

records::FieldPaint ExportFormatEditor::PaintEditArea() const {
  return records::PaintEditor(app_, edit_, records::PaintOptions{});
}

// Each character is typed on its own, so "a\r\nb" arrives as three: a, CR and b. A LF with no CR
// before it is passed on.
void ExportFormatEditor::Type(std::string_view text, bool shift) {
  if (selected_ < 0) return;
  for (size_t i = 0; i < text.size(); ++i) {
    // CR LF is one Enter.
    if (text[i] == '\n' && i > 0 && text[i - 1] == '\r') continue;
    edit_.Type(text[i], shift, host_);
  }
}

void ExportFormatEditor::KeyDown(editor::Key key, editor::KeyMods mods) {
  edit_.KeyDown(key, mods, host_);
}

void ExportFormatEditor::MouseDown(int x, int y, bool shift) {
  edit_.MouseDown(x, y, shift, host_);
}

void ExportFormatEditor::MouseMove(int x, int y) {
  edit_.MouseMove(x, y, host_);
}

void ExportFormatEditor::DoubleClick(int x, int y) {
  edit_.DoubleClick(x, y, host_);
}

void ExportFormatEditor::Cut() { edit_.Cut(host_); }

void ExportFormatEditor::Copy() { edit_.Copy(host_); }

void ExportFormatEditor::Paste() { edit_.Paste(host_); }

std::unique_ptr<ExportFormatEditor> ExportFormatEditor::Open(
    shell::AppState& app, const records::Definitions& defs, std::string path) {
  ExportFormat format;
  // Without a file system the path counts as missing, so the editor starts on an empty format
  // instead of failing.
  bool exists =
      app.platform.files != nullptr && app.platform.files->Exists(path);
  if (exists &&
      !LoadExportFormat(app, path, &format, ExportFormatReader::kEditor)) {
    return nullptr;
  }
  std::unique_ptr<ExportFormatEditor> editor(
      new ExportFormatEditor(app, std::move(path)));
  editor->left_margin_ = format.left_margin;
  editor->text_width_ = format.text_width;
  for (const std::string& line : defs.record_types) {
    std::string_view name = records::LeadingName(line);
    // A definition line without a leading name gets no entry; skipping both push_backs together
    // keeps names_[i] the name of entries_[i].
    if (name.empty()) continue;
    editor->entries_.push_back(Entry{line, -1, std::string()});
    editor->names_.emplace_back(name);
  }
  for (ExportSection& section : format.sections) {
    int type = -1;
    for (size_t i = 0; i < editor->names_.size(); ++i) {
      if (shell::EqualsNoCase(editor->names_[i], section.record_type)) {
        type = static_cast<int>(i);
        break;
      }
    }
    if (type < 0) {
      shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                         shell::kMsgRecordTypeInFormat,
                         {section.record_type, editor->path_});
      continue;
    }
    Entry& entry = editor->entries_[type];
    // A later section for the same type is never exported; it is kept
    // as it was.
    if (entry.section < 0) {
      // The size before the push_back below is the index this section is about to get. The text is
      // copied here because the section is moved away right after.
      entry.section = static_cast<int>(editor->sections_.size());
      entry.text = section.text;
    }
    editor->sections_.push_back(std::move(section));
  }
  // The window opens on the first type in the bar's order that has a section: with types A, B and
  // C and a section for C only, first ends at 2. Without a match it stays 0, or -1 for an empty
  // list.
  int first = editor->entries_.empty() ? -1 : 0;
  for (size_t i = 0; i < editor->entries_.size(); ++i) {
    if (editor->entries_[i].section >= 0) {
      first = static_cast<int>(i);
      break;
    }
  }
  if (first >= 0) {
    editor->selected_ = first;
    editor->edit_.LoadText(editor->entries_[first].text);
  } else {
    editor->edit_.SetReadOnly(true);
  }
  return editor;
}

// The edit area's own flag is folded into changed_ before it is cleared, so modified() answers the
// same before and after the call, and loading another type's text cannot lose the fact that this
// one was edited.
void ExportFormatEditor::KeepEdits() {
  if (selected_ < 0) return;
  entries_[selected_].text = edit_.buffer();
  if (edit_.modified()) changed_ = true;
  edit_.set_modified(false);
}

void ExportFormatEditor::SelectRecordType(int index) {
  if (index < 0 || static_cast<size_t>(index) >= entries_.size() ||
      index == selected_) {
    return;
  }
  // KeepEdits writes to entries_[selected_], so it must run before selected_ moves on; otherwise
  // the old type's text would land in the new type's entry.
  KeepEdits();
  selected_ = index;
  edit_.LoadText(entries_[index].text);
  NotifyChanged();
}

std::string ExportFormatEditor::TemplateText(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) {
    return std::string();
  }
  if (index == selected_) return edit_.buffer();
  return entries_[index].text;
}

bool ExportFormatEditor::EditMargins() {
  FormatMarginsModel dialog(left_margin_, text_width_);
  // A dialog that ends while its OK is not enabled counts as cancelled, so values it does not
  // accept never reach the margins.
  if (app_.platform.ui == nullptr || !app_.platform.ui->RunDialog(dialog) ||
      !dialog.ok_enabled()) {
    return false;
  }
  unsigned left = static_cast<unsigned>(dialog.left());
  unsigned width = static_cast<unsigned>(dialog.text_width());
  if (left == left_margin_ && width == text_width_) return false;
  left_margin_ = left;
  text_width_ = width;
  changed_ = true;
  NotifyChanged();
  return true;
}

bool ExportFormatEditor::InsertField() {
  if (selected_ < 0) return false;
  std::string reference =
      records::ChooseFieldReference(app_, entries_[selected_].line);
  return !reference.empty() && edit_.ReplaceSelection(reference);
}

ExportFormat ExportFormatEditor::Format() const {
  ExportFormat format;
  format.left_margin = left_margin_;
  format.text_width = text_width_;
  // Starting from a copy of sections_ keeps the file's order and its later duplicate sections. New
  // sections only go on the end, so the indexes stored in the entries stay right through the loop.
  // An entry that has a section is written even when its text is now empty.
  format.sections = sections_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    std::string text = TemplateText(static_cast<int>(i));
    if (entries_[i].section >= 0) {
      format.sections[entries_[i].section].text = std::move(text);
    } else if (!text.empty()) {
      format.sections.push_back(ExportSection{names_[i], std::move(text)});
    }
  }
  return format;
}

bool ExportFormatEditor::Save() { return SaveAs(path_); }

bool ExportFormatEditor::SaveAs(std::string path) {
  path = shell::UserFilePath(app_, path);
  ExportFormat format = Format();
  if (!SaveExportFormat(app_, path, format)) return false;
  // The types that got a section, in the order Format appended them, now
  // edit it.
  int next = static_cast<int>(sections_.size());
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].section < 0 && !TemplateText(static_cast<int>(i)).empty()) {
      entries_[i].section = next++;
    }
  }
  sections_ = std::move(format.sections);
  // KeepEdits may set changed_, so the reset has to come after it.
  KeepEdits();
  changed_ = false;
  path_ = std::move(path);
  NotifyChanged();
  return true;
}

// With may_stay false every path gives true, even after a failed save; with it true, a failed save
// or any answer but Yes and No gives false.
bool ExportFormatEditor::Close(bool may_stay) {
  if (!modified()) return true;
  uint16_t answer = shell::ShowMessage(
      app_, shell::kFrameWindow, may_stay ? shell::kYesNoCancel : shell::kYesNo,
      shell::kMsgExportFormatChanged);
  if (answer == shell::kBtnYes) return Save() || !may_stay;
  return answer == shell::kBtnNo || !may_stay;
}

void ExportFormatEditor::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  NotifyChanged();
}

ExportFormatEditor::Layout ExportFormatEditor::LayOut(
    shell::Size client) const {
  Layout layout;
  int bar_height = std::min(shell::kButtonBarHeight, client.height);
  layout.bar = {0, 0, client.width, bar_height};
  // The label starts 3 pixels below the list's top and is 6 less in height, which centres it on
  // the list: 6 to 21 inside 3 to 24.
  layout.label = {kBarPadding + 1, kBarPadding + 3, kLabelWidth,
                  kListHeight - 6};
  layout.record_type_list = {layout.label.right() + kBarPadding, kBarPadding,
                             kListWidth, kListHeight};
  layout.edit_area = {0, bar_height, client.width, client.height - bar_height};
  return layout;
}

ExportFormatEditor* OpenedExportFormatEditor(shell::AppState& app) {
  // Nothing but this file puts anything there.
  return static_cast<ExportFormatEditor*>(app.export_format_editor.get());
}

bool OpenExportFormatEditor(shell::AppState& app, const std::string& path) {
  if (ExportFormatEditor* open = OpenedExportFormatEditor(app)) {
    if (open->path() == path) {
      open->SetActive(true);
      return true;
    }
    // The old editor is closed before the new file is read, so if that read fails no editor is
    // left open.
    if (!CloseExportFormatEditor(app)) return false;
  }
  std::unique_ptr<ExportFormatEditor> editor = ExportFormatEditor::Open(
      app, records::ActiveDefinitions(app, app.active_database), path);
  if (editor == nullptr) return false;
  // The reference stays good after the unique_ptr is moved, since the object itself does not move;
  // app owns the editor before the view gets it.
  ExportFormatEditor& shown = *editor;
  app.export_format_editor = std::move(editor);
  if (app.platform.ui != nullptr) app.platform.ui->OpenModeless(shown);
  shown.SetActive(true);
  return true;
}

bool CloseExportFormatEditor(shell::AppState& app) {
  ExportFormatEditor* editor = OpenedExportFormatEditor(app);
  if (editor == nullptr) return true;
  if (!editor->Close()) return false;
  if (app.platform.ui != nullptr) app.platform.ui->CloseModeless(*editor);
  app.export_format_editor.reset();
  return true;
}

void CloseExportFormatEditorAtExit(shell::AppState& app) {
  ExportFormatEditor* editor = OpenedExportFormatEditor(app);
  if (editor == nullptr) return;
  editor->Close(/*may_stay=*/false);
  if (app.platform.ui != nullptr) app.platform.ui->CloseModeless(*editor);
  app.export_format_editor.reset();
}

}  // namespace lexora::transfer
