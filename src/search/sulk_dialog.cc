/*
 * Runs a search form that is laid out by a definition file. SulkCommand reads the file, builds the
 * SulkDialog and runs it. Press routes the buttons: the four search buttons turn the boxes into
 * one command string, while the others fill, save or recall the boxes. The search itself runs only
 * after the dialog has closed, from the operation and command that Search left in the dialog.
 * SaveRecallDialog serves both saving and recalling by name.
 */
#include "search/sulk_dialog.h"

#include <algorithm>
#include <utility>

#include "commands/file_dialog.h"
#include "engine/database_state.h"
#include "records/definitions.h"
#include "records/field_def.h"
#include "records/type_word.h"
#include "records/word_picker.h"
#include "search/hit_list_search.h"
#include "search/hit_list_steps.h"
#include "search/index_browser.h"
#include "search/parse_clause.h"
#include "search/search_texts.h"
#include "search/sulk_searches.h"
#include "shell/app_state.h"
#include "shell/file_text.h"
#include "shell/help.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/string_table.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

constexpr int kButtonStep = 18;
constexpr int kButtonTop = 4;
constexpr int kButtonInset = 54;

// The texts of the ten buttons, from the string table's one line.
std::vector<std::string> ButtonTexts() {
  // The result has kButtonCount entries even if the string is short or missing, so the constructor
  // can index it by button number. "A|B" gives "A", "B" and empty texts for the rest, because
  // start stops at the end of the string.
  std::string_view all = shell::LoadString(kTextSearchButtons).value_or("");
  std::vector<std::string> texts;
  size_t start = 0;
  while (texts.size() < SulkDialog::kButtonCount) {
    size_t bar = all.find('|', start);
    if (bar == std::string_view::npos) bar = all.size();
    texts.emplace_back(all.substr(start, bar - start));
    start = std::min(bar + 1, all.size());
  }
  return texts;
}

}  // namespace

SaveRecallDialog::SaveRecallDialog(std::string caption,
                                   std::vector<std::string> names)
    : caption_(std::move(caption)), names_(std::move(names)) {}

void SaveRecallDialog::SetName(std::string name) {
  if (name.size() > kMaxSulkSearchName) name.resize(kMaxSulkSearchName);
  name_ = std::move(name);
  NotifyChanged();
}

void SaveRecallDialog::Pick(size_t index) {
  if (index < names_.size()) SetName(names_[index]);
}

// Only takes the name off the list and notes it in deleted_, in the list's own spelling. The
// stored searches change when the caller passes deleted() on after an OK with a name, so a
// cancelled dialog deletes nothing.
void SaveRecallDialog::Delete() {
  std::string name = ChosenName();
  auto found = std::find_if(
      names_.begin(), names_.end(),
      [&name](const std::string& n) { return shell::EqualsNoCase(n, name); });
  if (found == names_.end()) return;
  // Copied before the erase, which destroys the string that found points to.
  deleted_.push_back(*found);
  names_.erase(found);
  name_.clear();
  NotifyChanged();
}

std::string SaveRecallDialog::ChosenName() const {
  return std::string(shell::TrimWhiteSpace(name_));
}

SulkDialog::SulkDialog(shell::AppState& app, engine::DatabaseState& db,
                       SulkDefinition definition, unsigned button_mask,
                       unsigned options, std::string help_file)
    : app_(app),
      db_(db),
      caption_(std::move(definition.caption)),
      rect_(definition.rect),
      options_(options),
      help_file_(std::move(help_file)) {
  for (size_t n = 0; n < definition.lines.size(); ++n) {
    SulkDefinition::Line& line = definition.lines[n];
    Box box;
    box.id = kFirstLabel + static_cast<int>(n);
    box.label = std::move(line.label);
    box.field_part = std::move(line.field_part);
    box.label_rect = line.label_rect;
    box.edit_rect = line.edit_rect;
    boxes_.push_back(std::move(box));
  }
  std::optional<size_t> first = FirstEdit();
  // A form without any edit box gets 0 here, so LookUp tests the box again before using it.
  focused_ = first.value_or(0);

  std::vector<std::string> texts = ButtonTexts();
  for (int i = 0; i < kButtonCount; ++i) {
    // Bit i of the mask shows button i. The id follows the button number but the place follows the
    // count of buttons shown so far, so hidden buttons leave no gap: mask 0x5 puts buttons 0 and 2
    // at heights 4 and 22.
    if ((button_mask & (1u << i)) == 0) continue;
    ButtonPlace place;
    place.button = static_cast<Button>(i);
    place.id = kFirstButton + i;
    place.text = texts[static_cast<size_t>(i)];
    place.rect =
        DialogRect{rect_.width - kButtonInset,
                   kButtonTop + kButtonStep * static_cast<int>(buttons_.size()),
                   kButtonWidth, kButtonHeight};
    // The first button shown is the default one, whichever the mask selects.
    place.is_default = buttons_.empty();
    buttons_.push_back(std::move(place));
  }
  // Grows a form that is too low for its buttons; ten of them need 18 * 10 + 8 = 188 units.
  rect_.height = std::max(rect_.height,
                          kButtonStep * static_cast<int>(buttons_.size()) + 8);
}

std::optional<size_t> SulkDialog::FirstEdit() const {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (boxes_[i].has_edit()) return i;
  }
  return std::nullopt;
}

void SulkDialog::SetText(size_t box, std::string text) {
  if (box >= boxes_.size() || !boxes_[box].has_edit()) return;
  boxes_[box].text = std::move(text);
  text_selected_ = false;
  NotifyChanged();
}

// A line without an edit box cannot take the focus; the box that had it before keeps it.
void SulkDialog::Focus(size_t box) {
  if (box < boxes_.size() && boxes_[box].has_edit()) focused_ = box;
}

// Joins the filled boxes with " & ", or " | " under kJoinWithOr. A text that starts with a
// comparison sign supplies its own operator, others get "=": Author with "Smith" and Year with
// ">1990" give "Author=Smith & Year>1990". The result is empty when no box is filled.
std::string SulkDialog::BuildCommand() const {
  std::string_view joiner =
      (options_ & kJoinWithOr) != 0 ? std::string_view(" | ") : " & ";
  std::string command;
  for (const Box& box : boxes_) {
    if (!box.has_edit() || box.text.empty()) continue;
    if (!command.empty()) command += joiner;
    command += box.field_part;
    char first = box.text.front();
    if (first != '=' && first != '<' && first != '>') command += '=';
    command += box.text;
  }
  return command;
}

// Unlike BuildCommand this includes the empty boxes, so the pairs cover the form's edit boxes in
// order.
std::string SulkDialog::Contents() const {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const Box& box : boxes_) {
    if (box.has_edit()) pairs.emplace_back(box.field_part, box.text);
  }
  return SulkContentsValue(pairs);
}

void SulkDialog::Spread(const std::string& value) {
  for (Box& box : boxes_) box.text.clear();
  // Tracks the boxes already matched, since an empty text cannot tell. Of two boxes for the same
  // field, the first takes the first pair of that name and the second the next, even if the first
  // pair's text is empty. Pairs without a free box are passed over.
  std::vector<bool> filled(boxes_.size(), false);
  for (const auto& [name, text] : SulkContentsPairs(value)) {
    for (size_t i = 0; i < boxes_.size(); ++i) {
      if (filled[i] || !boxes_[i].has_edit() ||
          !shell::EqualsNoCase(boxes_[i].field_part, name)) {
        continue;
      }
      boxes_[i].text = text;
      filled[i] = true;
      break;
    }
  }
  text_selected_ = false;
  NotifyChanged();
}

SulkDialog::Outcome SulkDialog::Search(CombineOp op) {
  // Stored before the checks, so that Recall Last brings back even a form whose search was refused
  // here.
  StoreSulkSearch(app_, kLastSulkSearch, Contents());
  std::string command = BuildCommand();
  if (command.empty()) {
    shell::ShowMessage(app_, db_.window, shell::kBtnOk, kMsgNothingEntered);
    return Outcome::kStay;
  }
  // Widen, Narrow and Exclude work on an existing hit list; Find does not need one.
  if (op != CombineOp::kFind && db_.hit_list.empty()) {
    shell::ShowMessage(app_, db_.window, shell::kBtnOk, kMsgHitListEmpty);
    return Outcome::kStay;
  }
  // Set only on success; SulkCommand reads both after the dialog has closed.
  op_ = op;
  command_ = std::move(command);
  return Outcome::kSearch;
}

void SulkDialog::LookUp() {
  if (focused_ >= boxes_.size() || !boxes_[focused_].has_edit()) return;
  // The reference stays good across the nested dialogs below, because boxes_ gets its elements in
  // the constructor alone.
  Box& box = boxes_[focused_];
  std::optional<std::string> chosen;
  // A field part that begins with a parenthesis is a type name and has no field definition, so its
  // index is found by kind, with 0 for the field id.
  if (box.field_part.front() == '(') {
    int kind = TypeNameKind(box.field_part);
    if (kind < 0) return;
    chosen = BrowseIndex(app_, db_, kind, 0, box.text);
  } else {
    std::optional<records::FieldDef> def = records::FindFieldDefByName(
        records::ActiveDefinitions(app_, &db_), box.field_part);
    if (!def) return;  // the search reports the unknown field
    bool pick_list = (def->attributes & records::kAttrPickList) != 0;
    bool vocabulary = (def->attributes & records::kAttrVocabulary) != 0;
    if (pick_list || vocabulary) {
      // The pick list wins when a field has both attributes: the first argument is true only for a
      // field with a vocabulary and no pick list.
      records::WordPickerModel picker(!pick_list, def->word_list);
      if (app_.platform.ui == nullptr || !app_.platform.ui->RunDialog(picker)) {
        return;
      }
      std::string text;
      for (const std::string& item : picker.Chosen()) {
        if (!text.empty()) text += ' ';
        text += item;
      }
      // An OK with nothing chosen leaves the box as it was.
      if (!text.empty()) chosen = std::move(text);
    } else {
      chosen =
          BrowseIndex(app_, db_, records::KindOf(def->type), def->id, box.text);
    }
  }
  if (!chosen) return;
  box.text = std::move(*chosen);
  // Marks the looked-up text as selected; SetText and Spread clear the mark.
  text_selected_ = true;
  NotifyChanged();
}

void SulkDialog::SaveAs() {
  if (app_.platform.ui == nullptr) return;
  SaveRecallDialog dialog("Save Search", SulkSearchNames(app_));
  if (!app_.platform.ui->RunDialog(dialog) || dialog.ChosenName().empty()) {
    return;
  }
  std::string name = dialog.ChosenName();
  // Deletes before looking for the name, so a search deleted in this dialog can be saved again
  // under its name without the question. The deletions stand even if the answer is then No.
  DeleteSulkSearches(app_, dialog.deleted());
  if (SulkSearch(app_, name) &&
      shell::ShowMessage(app_, db_.window, shell::kYesNoDefaultNo,
                         kMsgSearchExists, {name}) != shell::kBtnYes) {
    return;
  }
  StoreSulkSearch(app_, name, Contents());
}

void SulkDialog::Recall() {
  if (app_.platform.ui == nullptr) return;
  SaveRecallDialog dialog("Recall Search", SulkSearchNames(app_));
  if (!app_.platform.ui->RunDialog(dialog) || dialog.ChosenName().empty()) {
    return;
  }
  // A name that was also deleted in this dialog is no longer found, and the form then keeps its
  // contents.
  DeleteSulkSearches(app_, dialog.deleted());
  std::optional<std::string> value = SulkSearch(app_, dialog.ChosenName());
  if (value) Spread(*value);
}

SulkDialog::Outcome SulkDialog::Press(Button button) {
  switch (button) {
    case kFind:
      return Search(CombineOp::kFind);
    case kWiden:
      return Search(CombineOp::kWiden);
    case kNarrow:
      return Search(CombineOp::kNarrow);
    case kExclude:
      return Search(CombineOp::kExclude);
    case kIndex:
      LookUp();
      break;
    case kSave:
      SaveAs();
      break;
    case kRecall:
      Recall();
      break;
    case kRecallLast:
      // Without a stored last search the boxes stay as they are.
      if (std::optional<std::string> last = SulkSearch(app_, kLastSulkSearch)) {
        Spread(*last);
      }
      break;
    case kCancel:
      return Outcome::kCancel;
    case kHelp:
      // A form's own help file says what its boxes mean; without one
      // the system's help describes the dialog.
      if (help_file_.empty()) {
        shell::OpenHelp(app_, {kDialogId, ""});
      } else if (app_.platform.shell != nullptr) {
        app_.platform.shell->OpenInEditor(help_file_);
      }
      break;
  }
  return Outcome::kStay;
}

void SulkCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || app.platform.files == nullptr ||
      app.platform.ui == nullptr) {
    return;
  }
  std::optional<std::string> name = FirstArgument(app);
  // An empty argument asks for the file just as a missing one does.
  if (!name || name->empty()) {
    std::string filter =
        std::string(shell::LoadString(kTextTextFilesFilter).value_or("")) +
        std::string(shell::LoadString(kTextAllFilesFilter).value_or(""));
    name = commands::ChooseFile(app, commands::FileDialogModel::Kind::kOpen,
                                kTextOpenSulkTitle, filter, "txt");
    if (!name) return;
  }
  unsigned mask = SulkDialog::kAllButtons;
  unsigned options = 0;
  // An empty argument keeps the default, so the options can be given without a button mask.
  if (std::optional<std::string> given = commands::Argument(app, 2);
      given && !given->empty()) {
    mask = static_cast<unsigned>(shell::ParseNumber(*given));
  }
  if (std::optional<std::string> given = commands::Argument(app, 3);
      given && !given->empty()) {
    options = static_cast<unsigned>(shell::ParseNumber(*given));
  }
  std::string path = shell::UserFilePath(app, *name);
  std::string text;
  if (shell::ReadFileText(*app.platform.files, path, &text) !=
      shell::ReadResult::kRead) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {*name});
    return;
  }
  std::string help = shell::ChangeExtension(path, "hlp");
  // The help file has the form's name with the extension hlp. It is dropped when it does not exist
  // or when the form itself has that name; Press then opens the system's help.
  if (help == path || !app.platform.files->Exists(help)) help.clear();
  SulkDialog dialog(app, *db,
                    ParseSulkDefinition(text, app.country.list_separator()),
                    mask, options, help);
  if (!app.platform.ui->RunDialog(dialog)) return;
  // The form may have left the database behind, as a nested dialog can.
  db = ActiveDatabase(app);
  if (db == nullptr) return;
  // With Shift held the same command goes to SearchEveryDatabase instead of the active database
  // alone.
  if (ShiftHeld(app)) {
    SearchEveryDatabase(app, dialog.op(), dialog.command(), RunStoredSearch);
  } else {
    SearchHitList(app, *db, dialog.op(), dialog.command(), RunStoredSearch);
  }
}

}  // namespace lexora::search
