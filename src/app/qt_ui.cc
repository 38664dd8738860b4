/*
 * Puts the program's dialog models on the screen. Modal ones go through RunDialog, which finds the
 * view by the model's type, runs it and returns whether it was accepted. Modeless ones go through
 * OpenModeless and CloseModeless, which keep each view in a map under its model's address,
 * progress dialogs in a map of their own. Small services such as beeps, key state and status text
 * share the frame window, which may be absent. PumpMessages lets events through while a long
 * operation runs.
 */
#include "app/qt_ui.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/about_view.h"
#include "app/autodial_view.h"
#include "app/button_bar_view.h"
#include "app/choose_views.h"
#include "app/database_dialog_views.h"
#include "app/define_fields_view.h"
#include "app/define_records_view.h"
#include "app/dialog_parts.h"
#include "app/export_dialog_view.h"
#include "app/export_format_editor_view.h"
#include "app/field_font_view.h"
#include "app/file_dialog_view.h"
#include "app/find_dialog_view.h"
#include "app/format_editor_dialog_views.h"
#include "app/frame_window.h"
#include "app/glossary_view.h"
#include "app/image_viewer_view.h"
#include "app/import_dialog_view.h"
#include "app/index_browser_view.h"
#include "app/kin_link_view.h"
#include "app/layout_item_view.h"
#include "app/list_views.h"
#include "app/log_window_view.h"
#include "app/message_box_view.h"
#include "app/modify_button_view.h"
#include "app/options_views.h"
#include "app/overview_view.h"
#include "app/print_dialog_view.h"
#include "app/print_format_editor_view.h"
#include "app/progress_view.h"
#include "app/search_dialog_view.h"
#include "app/search_form_view.h"
#include "app/sort_views.h"
#include "app/sulk_views.h"
#include "app/synonym_views.h"
#include "app/text.h"
#include "app/view_options_view.h"
#include "automation/autodial.h"
#include "automation/button_bar_commands.h"
#include "automation/modify_button_dialog.h"
#include "commands/about_dialog.h"
#include "commands/choose_command.h"
#include "commands/file_dialog.h"
#include "editor/find_dialog.h"
#include "editor/glossary_dialog.h"
#include "engine/change_password_model.h"
#include "engine/database_state.h"
#include "engine/file_options_model.h"
#include "engine/tex_header_model.h"
#include "engine/undelete_model.h"
#include "evaluator/choose_function.h"
#include "layout/item_properties.h"
#include "print/format_editor.h"
#include "print/format_editor_dialogs.h"
#include "print/print_dialog.h"
#include "program/view_options_model.h"
#include "records/choose_dialogs.h"
#include "records/define_fields_model.h"
#include "records/define_records_model.h"
#include "records/field_font_dialog.h"
#include "records/kin_dialogs.h"
#include "records/name_format_dialog.h"
#include "records/record_name.h"
#include "records/record_template_commands.h"
#include "records/word_picker.h"
#include "search/dedupe_dialog.h"
#include "search/hit_list_file_dialog.h"
#include "search/hit_list_options.h"
#include "search/index_browser.h"
#include "search/list_all_hits.h"
#include "search/overview_dialog.h"
#include "search/search_dialog.h"
#include "search/search_form.h"
#include "search/search_options.h"
#include "search/sort_dialog.h"
#include "search/sulk_dialog.h"
#include "search/synonym_dialogs.h"
#include "shell/app_state.h"
#include "shell/help.h"
#include "shell/log_options_dialog.h"
#include "shell/log_window.h"
#include "shell/progress.h"
#include "transfer/export_dialog.h"
#include "transfer/export_format_editor.h"
#include "transfer/format_margins_dialog.h"
#include "transfer/import_dialog.h"

namespace lexora::app {
QtUi::QtUi(shell::AppState& app) : app_(app) {
  // Installed on the application, the filter sees the key events of all its windows, so Escape is
  // noticed wherever the focus is.
  qApp->installEventFilter(this);
  // The handler captures this object, so the destructor has to take it back before the object
  // goes.
  SetHelpHandler([this](const platform::HelpTopic& topic) {
    shell::OpenHelp(app_, topic);
  });
}

QtUi::~QtUi() {
  SetHelpHandler(nullptr);
  qApp->removeEventFilter(this);
}

// A box opened from within a modal dialog gets that dialog as its parent and stays above it.
// Otherwise the parent is the frame, or null while there is none, which Qt takes as a window of
// its own.
QWidget* QtUi::Parent() const {
  QWidget* active = QApplication::activeModalWidget();
  if (active != nullptr) return active;
  return frame_;
}

uint16_t QtUi::RunMessageBox(const platform::MessageBoxModel& box) {
  if (box.standard_box) {
    // The platform's own plain box, laid out by the platform: it answers
    // nothing the caller reads.
    QMessageBox::warning(Parent(), ToQt(box.caption), ToQt(box.text));
    // Whatever the person pressed, the caller gets the answer the model holds for a box nobody
    // attends.
    return box.unattended_answer;
  }
  MessageBoxView view(box, Parent());
  return view.Ask();
}

int QtUi::RunStandardBox(const std::string& text, const std::string& caption,
                         uint32_t style) {
  // The low bits choose the buttons, as the MessageBox command's type does:
  // 0 OK, 1 OK and Cancel, 4 Yes and No; the answer codes are 1 OK, 2
  // Cancel, 6 Yes, 7 No.
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  // Only the low four bits count: a style of 0x24 leaves 4, which is Yes and No. A value of 3
  // gives Yes, No and Cancel, and values without a case of their own, such as 2, show OK alone.
  switch (style & 0x0F) {
    case 1:
      buttons = QMessageBox::Ok | QMessageBox::Cancel;
      break;
    case 3:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
    case 4:
      buttons = QMessageBox::Yes | QMessageBox::No;
      break;
    default:
      break;
  }
  QMessageBox dialog(QMessageBox::NoIcon, ToQt(caption), ToQt(text), buttons,
                     Parent());
  switch (dialog.exec()) {
    case QMessageBox::Cancel:
      return 2;
    case QMessageBox::Yes:
      return 6;
    case QMessageBox::No:
      return 7;
    // OK and anything else come back as 1, so a box with the single button OK returns 1 even when
    // it is closed by Escape.
    default:
      return 1;
  }
}

// Builds the box from the model and runs it. The model's text is replaced only after OK, so a
// cancelled box leaves the old text in place.
bool QtUi::RunInputBox(platform::InputBoxModel* box) {
  QDialog dialog(Parent());
  dialog.setWindowTitle(ToQt(box->caption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* prompt = new QLabel(ToQt(box->prompt), &dialog);
  auto* edit = new QLineEdit(ToQt(box->text), &dialog);
  // An ampersand shortcut in the prompt moves the focus to the edit field.
  prompt->setBuddy(edit);
  // A limit of 0 or less leaves Qt's own. Otherwise the limit also cuts the text already there: 12
  // characters with a limit of 8 keep the first 8.
  if (box->max_chars > 0) edit->setMaxLength(box->max_chars);
  if (box->hide_text) edit->setEchoMode(QLineEdit::Password);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  layout->addWidget(prompt);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // The pointers are captured by value and stay valid because the dialog, its children and the
  // model all outlast the exec call below.
  auto enable = [box, ok, edit] {
    ok->setEnabled(!box->require_text || !edit->text().isEmpty());
  };
  QObject::connect(edit, &QLineEdit::textChanged, &dialog, enable);
  // textChanged comes only with a change, so this first call is what greys OK when text is
  // required and the field starts empty.
  enable();
  // With the whole text selected, the first key typed replaces it.
  edit->selectAll();
  if (dialog.exec() != QDialog::Accepted) return false;
  box->text = FromQt(edit->text());
  return true;
}

// Tries the model against one type after another, and the first match runs its view and returns.
// If one model type is ever derived from another listed here, the derived one has to be tested
// first, or it would get the base type's window. True means the dialog was accepted, and results
// travel back inside the model.
bool QtUi::RunDialog(platform::DialogModel& dialog) {
  if (auto* page = dynamic_cast<print::PageDialog*>(&dialog)) {
    return RunPageDialog(*page, Parent());
  }
  if (auto* record = dynamic_cast<print::RecordDialog*>(&dialog)) {
    return RunRecordDialog(*record, Parent());
  }
  if (auto* element = dynamic_cast<print::ElementDialog*>(&dialog)) {
    return RunElementDialog(*element, Parent());
  }
  if (auto* dial = dynamic_cast<automation::AutodialModel*>(&dialog)) {
    return RunAutodial(*dial, Parent());
  }
  if (auto* button = dynamic_cast<automation::ModifyButtonModel*>(&dialog)) {
    ModifyButtonView view(*button, Parent());
    return view.exec() == QDialog::Accepted;
  }
  if (auto* pointing = dynamic_cast<automation::BarPointingModel*>(&dialog)) {
    // This model opens no window: the person points at a slot in a button bar already on screen.
    // Without a frame, or a bar for this owner, it ends as cancelled.
    ButtonBarView* bar =
        frame_ != nullptr ? frame_->BarViewOf(pointing->owner()) : nullptr;
    return bar != nullptr && bar->PointAtSlot(*pointing);
  }
  if (auto* file = dynamic_cast<commands::FileDialogModel*>(&dialog)) {
    return RunFileDialog(*file, Parent());
  }
  if (auto* item = dynamic_cast<layout::ItemPropertiesDialog*>(&dialog)) {
    return RunItemProperties(*item, app_, Parent());
  }
  if (auto* file = dynamic_cast<search::HitListFileDialog*>(&dialog)) {
    file->path =
        AskFile(Parent(), file->title(), file->filter(),
                search::HitListFileDialog::kDefaultExtension,
                file->kind() == search::HitListFileDialog::Kind::kSave);
    // AskFile has no separate sign for cancelling; an empty path means no file was chosen.
    return !file->path.empty();
  }
  if (auto* file = dynamic_cast<records::TemplateFileModel*>(&dialog)) {
    std::string path =
        AskFile(Parent(), file->title(), file->filter(), "tem", file->save());
    // The path is handed over even when empty, so a cancelled choice also replaces whatever path
    // the model held.
    file->SetPath(path);
    return !path.empty();
  }
  if (auto* print_dialog = dynamic_cast<print::PrintDialog*>(&dialog)) {
    return RunPrintDialog(*print_dialog, Parent());
  }
  if (auto* export_dialog = dynamic_cast<transfer::ExportDialog*>(&dialog)) {
    return RunExportDialog(*export_dialog, Parent());
  }
  if (auto* import = dynamic_cast<transfer::ImportDialogModel*>(&dialog)) {
    return RunImportDialog(*import, Parent());
  }
  if (auto* options = dynamic_cast<shell::LogOptionsDialog*>(&dialog)) {
    return RunLogOptions(*options, Parent());
  }
  if (auto* options = dynamic_cast<search::HitListOptionsDialog*>(&dialog)) {
    return RunHitListOptions(*options, Parent());
  }
  if (auto* options = dynamic_cast<search::SearchOptionsDialog*>(&dialog)) {
    return RunSearchOptions(*options, Parent());
  }
  if (auto* glossary = dynamic_cast<editor::GlossaryDialog*>(&dialog)) {
    return RunGlossary(*glossary, Parent());
  }
  if (auto* find = dynamic_cast<editor::FindDialog*>(&dialog)) {
    return RunFindDialog(*find, Parent());
  }
  if (auto* sulk = dynamic_cast<search::SulkDialog*>(&dialog)) {
    return RunSulk(*sulk, Parent());
  }
  if (auto* names = dynamic_cast<search::SaveRecallDialog*>(&dialog)) {
    return RunSaveRecall(*names, Parent());
  }
  if (auto* form = dynamic_cast<search::SearchFormDialog*>(&dialog)) {
    return RunSearchForm(*form, Parent());
  }
  if (auto* search = dynamic_cast<search::SearchDialog*>(&dialog)) {
    return RunSearchDialog(*search, Parent());
  }
  if (auto* sort = dynamic_cast<search::SortDialog*>(&dialog)) {
    return RunSortDialog(*sort, Parent());
  }
  if (auto* dedupe = dynamic_cast<search::DedupeDialog*>(&dialog)) {
    return RunDedupeDialog(*dedupe, Parent());
  }
  if (auto* choose = dynamic_cast<records::ChooseNameModel*>(&dialog)) {
    return RunChooseName(*choose, Parent());
  }
  if (auto* formats = dynamic_cast<records::ChooseNameFormatDialog*>(&dialog)) {
    return RunChooseNameFormat(*formats, Parent());
  }
  if (auto* commands = dynamic_cast<commands::ChooseCommandModel*>(&dialog)) {
    return RunChooseCommand(*commands, Parent());
  }
  if (auto* functions =
          dynamic_cast<evaluator::ChooseFunctionModel*>(&dialog)) {
    return RunChooseFunction(*functions, Parent());
  }
  if (auto* words = dynamic_cast<records::WordPickerModel*>(&dialog)) {
    return RunWordPicker(*words, Parent());
  }
  if (auto* synonyms = dynamic_cast<search::SynonymsDialog*>(&dialog)) {
    return RunSynonyms(app_, *synonyms, Parent());
  }
  if (auto* synonyms = dynamic_cast<search::WideSynonymsDialog*>(&dialog)) {
    return RunWideSynonyms(*synonyms, Parent());
  }
  if (auto* kin = dynamic_cast<records::KinChooseModel*>(&dialog)) {
    return RunKinChoose(*kin, Parent());
  }
  if (auto* kin = dynamic_cast<records::ModifyKinModel*>(&dialog)) {
    return RunModifyKin(*kin, Parent());
  }
  if (auto* browser = dynamic_cast<search::IndexBrowserDialog*>(&dialog)) {
    return RunIndexBrowser(*browser, Parent());
  }
  if (auto* overview = dynamic_cast<search::OverviewDialog*>(&dialog)) {
    return RunOverview(*overview, Parent());
  }
  if (auto* hits = dynamic_cast<search::SearchHitsDialog*>(&dialog)) {
    return RunSearchHits(*hits, Parent());
  }
  if (auto* margins = dynamic_cast<transfer::FormatMarginsModel*>(&dialog)) {
    return RunFormatMargins(*margins, Parent());
  }
  if (auto* comment = dynamic_cast<records::FieldCommentModel*>(&dialog)) {
    ShowFieldComment(*comment, Parent());
    // The comment window is only shown and reports no choice, so it counts as accepted; the two
    // About windows below do the same.
    return true;
  }
  if (auto* password = dynamic_cast<engine::ChangePasswordModel*>(&dialog)) {
    return RunChangePassword(*password, Parent());
  }
  if (auto* options = dynamic_cast<engine::FileOptionsDialog*>(&dialog)) {
    return RunFileOptions(*options, Parent());
  }
  if (auto* header = dynamic_cast<engine::TexHeaderModel*>(&dialog)) {
    return RunTexHeader(*header, Parent());
  }
  if (auto* undelete = dynamic_cast<engine::UndeleteModel*>(&dialog)) {
    return RunUndelete(*undelete, Parent());
  }
  if (auto* font = dynamic_cast<records::FieldFontDialog*>(&dialog)) {
    return RunFieldFont(*font, Parent());
  }
  if (auto* fields = dynamic_cast<records::DefineFieldsModel*>(&dialog)) {
    return RunDefineFields(*fields, Parent());
  }
  if (auto* types = dynamic_cast<records::DefineRecordsModel*>(&dialog)) {
    // The view needs the version of the active database; 0 stands for no database being open.
    uint16_t version =
        app_.active_database != nullptr
            ? static_cast<uint16_t>(app_.active_database->version)
            : 0;
    return RunDefineRecords(app_, *types, version, Parent());
  }
  if (auto* name = dynamic_cast<records::RecordNameModel*>(&dialog)) {
    return RunRecordName(*name, Parent());
  }
  if (auto* choose = dynamic_cast<records::ChooseFieldModel*>(&dialog)) {
    return RunChooseField(*choose, Parent());
  }
  if (auto* about = dynamic_cast<commands::AboutModel*>(&dialog)) {
    ShowAbout(*about, Parent());
    return true;
  }
  if (auto* about = dynamic_cast<commands::ExtendedAboutModel*>(&dialog)) {
    ShowExtendedAbout(*about, Parent());
    return true;
  }
  if (auto* options = dynamic_cast<program::ViewOptionsModel*>(&dialog)) {
    ViewOptionsView view(app_, *options, Parent());
    return view.exec() == QDialog::Accepted;
  }
  // Every dialog gets its window with the views of the dialogs; until then
  // the person is told, and the dialog ends as cancelled.
  QMessageBox::information(
      Parent(), ToQt(dialog.dialog_name()),
      QObject::tr("The window \"%1\" is not part of this version yet. "
                  "Commands given their arguments need no window.")
          .arg(ToQt(dialog.dialog_name())));
  return false;
}

// Makes the view for a modeless model without showing it. Null means that no type here matched,
// and OpenModeless then checks whether the model is a progress dialog.
std::unique_ptr<QWidget> QtUi::MakeModelessView(platform::DialogModel& dialog) {
  if (auto* viewer = dynamic_cast<layout::ImageViewerModel*>(&dialog)) {
    return std::make_unique<ImageViewerView>(app_, *viewer);
  }
  if (auto* editor = dynamic_cast<print::PrintFormatEditor*>(&dialog)) {
    return std::make_unique<PrintFormatEditorView>(app_, *editor);
  }
  if (auto* editor = dynamic_cast<transfer::ExportFormatEditor*>(&dialog)) {
    return std::make_unique<ExportFormatEditorView>(app_, *editor);
  }
  if (auto* log = dynamic_cast<shell::LogWindowModel*>(&dialog)) {
    return std::make_unique<LogWindowView>(*log);
  }
  if (auto* kin = dynamic_cast<records::KinLinkModel*>(&dialog)) {
    auto link = std::make_unique<KinLinkView>(app_, *kin, frame_);
    // Placed before OpenModeless shows it, so the window does not appear in one spot and jump to
    // another.
    link->PlaceAtLowerRight();
    return link;
  }
  return nullptr;
}

void QtUi::OpenModeless(platform::DialogModel& dialog) {
  // The model's address is the key, so opening a model whose window is already there shows and
  // raises that window instead of making a second one.
  auto open = modeless_.find(&dialog);
  if (open == modeless_.end()) {
    std::unique_ptr<QWidget> made = MakeModelessView(dialog);
    if (made != nullptr) {
      // Only a real view is stored. After a null result the iterator still equals end(), which
      // leads past the block below to the progress check.
      open = modeless_.emplace(&dialog, std::move(made)).first;
    }
  }
  if (open != modeless_.end()) {
    QWidget& view = *open->second;
    view.show();
    view.raise();
    // The log window and the print format editor come up without taking
    // the keyboard from where the person is typing.
    if (dynamic_cast<shell::LogWindowModel*>(&dialog) == nullptr &&
        dynamic_cast<print::PrintFormatEditor*>(&dialog) == nullptr) {
      view.activateWindow();
    }
    return;
  }
  // Progress dialogs are told by their id, not by a dynamic_cast. The static_cast after this holds
  // only as long as no other model type uses the same id.
  if (dialog.dialog_id() != shell::ProgressModel::kDialogId) return;
  auto& model = static_cast<shell::ProgressModel&>(dialog);
  auto view = std::make_unique<ProgressView>(app_, model, frame_);
  view->show();
  progress_[&dialog] = std::move(view);
}

void QtUi::CloseModeless(platform::DialogModel& dialog) {
  // A progress dialog is destroyed on the spot, and its destructor detaches it from the model. For
  // a model that has none, erasing does nothing.
  progress_.erase(&dialog);
  // A window may be closed from its own buttons, and its model goes right
  // after this: the view lets go of the model now and goes itself once
  // its event has been handled.
  auto view = modeless_.find(&dialog);
  if (view == modeless_.end()) return;
  // From here on, changes in the model no longer reach the view, which lives on for a while after
  // the model is gone.
  dialog.set_observer(nullptr);
  // Ownership leaves the map here, so erasing the entry does not delete the widget; deleteLater
  // does that once control is back in the event loop.
  QWidget* widget = view->second.release();
  if (auto* editor = dynamic_cast<ExportFormatEditorView*>(widget)) {
    // This view has a Detach of its own, called while the model still exists.
    editor->Detach();
  }
  modeless_.erase(view);
  // Hidden at once, since the deletion comes later and the window would stay visible until then.
  widget->hide();
  widget->deleteLater();
}

void QtUi::Beep(platform::Beep) { QApplication::beep(); }

bool QtUi::ShiftHeld() {
  // Asks the system for the keys held at this moment, not those of the last event handled, so the
  // answer holds even while events are still queued.
  return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

void QtUi::PumpMessages() {
  // The progress texts are refreshed first, so the events handled next can paint them. The walk
  // over the map is also over before any handler runs, so a handler that closes a progress dialog
  // cannot upset it.
  for (auto& [model, view] : progress_) view->ModelChanged();
  // Handlers run inside this call, a click on Stop among them, so the caller must expect the
  // program's state to have changed when it returns.
  QCoreApplication::processEvents();
}

bool QtUi::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress ||
      event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      // A press raises the flag and a release lowers it. The filter may see one key event several
      // times on its way through the widgets, which does no harm, as it sets the same value again.
      escape_pending_ = event->type() == QEvent::KeyPress;
    }
  }
  // The event is only watched, not consumed, so Escape still reaches the dialog or field it was
  // meant for.
  return QObject::eventFilter(watched, event);
}

// The first argument is not used. The text goes to the same place as SetStatusText's, and with no
// frame it is dropped.
void QtUi::Report(unsigned, const std::string& text) {
  if (frame_ != nullptr) frame_->ShowReport(ToQt(text));
}

void QtUi::SetFrameTitle(const std::string& title) {
  // A title set while there is no frame is not kept for later; it has to be set again once the
  // frame exists.
  if (frame_ != nullptr) frame_->setWindowTitle(ToQt(title));
}

void QtUi::SetStatusText(const std::string& text) {
  if (frame_ != nullptr) frame_->ShowReport(ToQt(text));
}

}  // namespace lexora::app
