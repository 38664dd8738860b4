/*
 * Edits a working copy of a list of field types. The constructor copies the fields of a
 * Definitions, the setters change the selected entry of the copy and call NotifyChanged, and Ok
 * alone writes the list back, so a model dropped without it leaves the Definitions unchanged. Word
 * files are different: Edit and Comment create them at once. An empty database path means the
 * global list, any other the list local to that database, which decides the title, the data types
 * on offer and the path the word files go by.
 */
#include "records/define_fields_model.h"

#include "platform/files.h"
#include "records/definitions_import.h"
#include "records/field_font_dialog.h"
#include "records/field_id.h"
#include "records/local_definitions.h"
#include "records/names.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/text.h"

namespace lexora::records {

namespace {

// The "&" marks the letter that picks the box from the keyboard; "U&nindexed" uses its n, as
// "&Uppercase" has the u.
constexpr AttributeBox kAttributeBoxes[] = {
    {kAttrHidden, "&Hidden"},         {kAttrReadonly, "&Read Only"},
    {kAttrWorm, "&Write Once"},       {kAttrMandatory, "&Mandatory"},
    {kAttrUnindexed, "U&nindexed"},   {kAttrEncrypted, "&Encrypted"},
    {kAttrSpellcheck, "&Spellcheck"}, {kAttrVocabulary, "&Vocabulary"},
    {kAttrPickList, "&Pick List"},    {kAttrUppercase, "&Uppercase"},
    {kAttrLowercase, "&Lowercase"},   {kAttrInitialCaps, "&Initial Caps"},
};

}  // namespace

std::span<const AttributeBox> AttributeBoxes() { return kAttributeBoxes; }

namespace {

// SetAttribute clears a whole group before it sets one of its bits, so the bits of a group exclude
// each other.
constexpr uint16_t kCaseGroup =
    kAttrUppercase | kAttrLowercase | kAttrInitialCaps;
constexpr uint16_t kListGroup = kAttrVocabulary | kAttrPickList;
constexpr uint16_t kFirstIntegerVersion = 9308;

}  // namespace

DefineFieldsModel::DefineFieldsModel(shell::AppState& app, Definitions* defs,
                                     std::string database_path,
                                     uint16_t database_version)
    : app_(app),
      defs_(defs),
      database_path_(std::move(database_path)),
      database_version_(database_version),
      list_(defs->fields) {
  if (!list_.empty()) selected_ = 0;
}

std::string DefineFieldsModel::Title() const {
  if (database_path_.empty()) return "Define Global Field Types";
  return "Define Field Types Local to '" +
         shell::ChangeExtension(database_path_, "tex") + "'";
}

void DefineFieldsModel::Select(int index) {
  if (index < 0 || index >= static_cast<int>(list_.size())) return;
  selected_ = index;
  NotifyChanged();
}

// Null when nothing is selected, which a negative selected_ stands for. The pointer goes stale
// once list_ grows or shrinks.
const FieldDef* DefineFieldsModel::Selected() const {
  return selected_ >= 0 ? &list_[selected_] : nullptr;
}

FieldDef* DefineFieldsModel::Current() {
  return selected_ >= 0 ? &list_[selected_] : nullptr;
}

// Only the integer type can be refused, and only for a local list whose database version is below
// 9308.
bool DefineFieldsModel::DataTypeEnabled(uint16_t type_word) const {
  return type_word != kTypeInteger || database_path_.empty() ||
         database_version_ >= kFirstIntegerVersion;
}

void DefineFieldsModel::SetDataType(uint16_t type_word) {
  FieldDef* def = Current();
  if (def == nullptr || !DataTypeEnabled(type_word)) return;
  def->type = type_word;
  NotifyChanged();
}

bool DefineFieldsModel::AttributeEnabled(uint16_t attribute) const {
  const FieldDef* def = Selected();
  if (def == nullptr) return false;
  if (attribute == kAttrSpellcheck) return false;  // no spelling check here
  // The Unindexed box of a calculated field cannot be changed, and AttributeShown gives it as set
  // whatever the stored bit says.
  return !(attribute == kAttrUnindexed && def->type == kTypeCalculated);
}

bool DefineFieldsModel::AttributeShown(uint16_t attribute) const {
  const FieldDef* def = Selected();
  if (def == nullptr) return false;
  if (attribute == kAttrUnindexed && def->type == kTypeCalculated) return true;
  return (def->attributes & attribute) != 0;
}

void DefineFieldsModel::SetAttribute(uint16_t attribute, bool on) {
  FieldDef* def = Current();
  if (def == nullptr || !AttributeEnabled(attribute)) return;
  if (on) {
    // With Uppercase set, turning Lowercase on clears all three case bits and then sets its own.
    // Turning a bit off leaves the rest of its group alone.
    if (attribute & kCaseGroup) def->attributes &= ~kCaseGroup;
    if (attribute & kListGroup) def->attributes &= ~kListGroup;
    def->attributes |= attribute;
  } else {
    def->attributes &= ~attribute;
  }
  NotifyChanged();
}

void DefineFieldsModel::SetFormatTemplate(std::string_view text) {
  if (FieldDef* def = Current()) {
    def->format_template = std::string(text.substr(0, kMaxNameLength));
    NotifyChanged();
  }
}

void DefineFieldsModel::SetDefaultContents(std::string_view text) {
  if (FieldDef* def = Current()) {
    def->default_contents = std::string(text.substr(0, kMaxNameLength));
    NotifyChanged();
  }
}

void DefineFieldsModel::SetTabWidth(std::string_view text) {
  if (FieldDef* def = Current()) {
    def->tab_width = static_cast<uint16_t>(shell::ParseNumber(text));
    NotifyChanged();
  }
}

void DefineFieldsModel::SetMaxChars(std::string_view text) {
  if (FieldDef* def = Current()) {
    uint32_t value = shell::ParseNumber(text);
    // A number above kNoCharLimit is stored as 0 rather than cut to 16 bits. MaxCharsText shows 0
    // and kNoCharLimit alike as blank.
    def->max_chars = value > kNoCharLimit ? 0 : static_cast<uint16_t>(value);
    NotifyChanged();
  }
}

std::string DefineFieldsModel::MaxCharsText() const {
  const FieldDef* def = Selected();
  if (def == nullptr || def->max_chars == 0 || def->max_chars == kNoCharLimit) {
    return std::string();
  }
  return std::to_string(def->max_chars);
}

bool DefineFieldsModel::Add(std::string_view name) {
  if (!IsLegalName(name)) {
    shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgIllegalName, {std::string(name)});
    return false;
  }
  std::string normal = NormaliseName(name);
  // The id is a 16-bit value made from the normalised name, so two different names can share one.
  // The clash message therefore gives both names.
  uint16_t id = FieldId(normal);
  if (id == 0) return false;
  int clash = FieldIndexById(list_, id);
  if (clash >= 0) {
    shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgFieldIdClash, {normal, list_[clash].name});
    return false;
  }
  // A new type starts out like the list's own Text type, with any changes made to it, or like
  // TextFieldDef when the list has none.
  int text = FieldIndexById(list_, FieldId("Text"));
  FieldDef def = FieldDefLike(text >= 0 ? list_[text] : TextFieldDef(), normal);
  // Word files go by the field's name, so the new type does not take over the bits that say Text
  // has some.
  def.attributes &= ~(kAttrVocabulary | kAttrPickList | kAttrComment);
  list_.push_back(std::move(def));
  selected_ = static_cast<int>(list_.size()) - 1;
  NotifyChanged();
  return true;
}

bool DefineFieldsModel::Delete() {
  const FieldDef* def = Selected();
  // The Text type cannot be deleted, as Add models new types on it.
  if (def == nullptr || def->id == FieldId("Text")) return false;
  list_.erase(list_.begin() + selected_);
  // The index now points at the entry after the deleted one, unless that was the last. Of three
  // entries, deleting index 2 selects 1 and deleting index 0 stays at 0; deleting the only entry
  // gives -1, no selection.
  if (selected_ >= static_cast<int>(list_.size())) --selected_;
  NotifyChanged();
  return true;
}

bool DefineFieldsModel::Import(const std::string& path) {
  bool done = ImportFieldTypes(app_, path, &list_);
  // Done even when the import returns false, so that the view shows whatever list_ now holds.
  if (selected_ < 0 && !list_.empty()) selected_ = 0;
  NotifyChanged();
  return done;
}

bool DefineFieldsModel::ChooseFont() {
  FieldDef* def = Current();
  if (def == nullptr) return false;
  FieldFontDialog dialog(def->font, def->color);
  if (!app_.platform.ui->RunDialog(dialog)) return false;
  def->font = dialog.font;
  def->color = dialog.color;
  NotifyChanged();
  return true;
}

bool DefineFieldsModel::EditEnabled() const {
  const FieldDef* def = Selected();
  return def != nullptr &&
         (def->attributes & (kAttrVocabulary | kAttrPickList)) != 0;
}

bool DefineFieldsModel::Edit() {
  if (!EditEnabled()) return false;
  const FieldDef& def = *Selected();
  // Should a definition carry both bits, the vocabulary is the one opened.
  return OpenWordFile(def, (def.attributes & kAttrVocabulary)
                               ? WordFileKind::kVocabulary
                               : WordFileKind::kPickList);
}

bool DefineFieldsModel::Comment() {
  FieldDef* def = Current();
  if (def == nullptr) return false;
  // The bit reaches the Definitions only through Ok, like the other settings.
  def->attributes |= kAttrComment;
  NotifyChanged();
  return OpenWordFile(*def, WordFileKind::kComment);
}

std::string DefineFieldsModel::DefinitionsPath() const {
  if (database_path_.empty()) return app_.definitions_file;
  return LocalDefinitionsPath(database_path_);
}

bool DefineFieldsModel::OpenWordFile(const FieldDef& def, WordFileKind kind) {
  const std::string path = WordFilePath(DefinitionsPath(), def.name, kind);
  platform::Files& files = *app_.platform.files;
  // A missing file is first made with one line, for a field Title "; Title", so that the editor
  // has a file to open. An existing file is left as it is.
  if (!files.Exists(path) &&
      !platform::WriteWholeFile(files, path, "; " + def.name + "\r\n")) {
    shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotCreate, {path});
    return false;
  }
  // Without a platform shell the file has been made, but the result is false as nothing opens it.
  if (app_.platform.shell == nullptr) return false;
  return app_.platform.shell->OpenInEditor(path);
}

bool DefineFieldsModel::Ok() {
  if (!OkEnabled()) return false;
  // Worked on as a further copy, so list_ keeps the maximum lengths as they were entered.
  std::vector<FieldDef> table = list_;
  bool kind_changed = false;
  for (FieldDef& def : table) {
    if (!def.format_template.empty()) {
      // A format template overrides the entered maximum: one of 5 characters gives a max_chars of
      // 5.
      def.max_chars = static_cast<uint16_t>(def.format_template.size());
    }
    // Compared with the definitions still in force, so this must come before they are replaced
    // below. A type added in the dialog has no old entry and does not count as a change.
    int old = FieldIndexById(defs_->fields, def.id);
    if (old >= 0 && KindOf(defs_->fields[old].type) != KindOf(def.type)) {
      kind_changed = true;
    }
  }
  EnsureTextField(&table);
  // Shown once however many types changed kind. It only informs: the table is stored all the same.
  if (kind_changed) {
    shell::ShowMessage(app_, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgIndexTypeChanged);
  }
  defs_->fields = std::move(table);
  return true;
}

}  // namespace lexora::records
