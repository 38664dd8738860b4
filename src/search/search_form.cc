/*
 * Builds one search clause from three choices: a field or kind of field, an operator phrase and a
 * value. Choosing a field sets its kind, which decides the operators offered and the index the
 * panel shows. Typing moves the panel and may complete the value from the entry found there.
 * Clause turns the state into text through the phrase table, and AskFieldCondition runs the form
 * while holding the index lock.
 */
#include "search/search_form.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/database_state.h"
#include "engine/shared_locks.h"
#include "records/definitions.h"
#include "records/type_word.h"
#include "search/hit_list_steps.h"
#include "search/parse_clause.h"
#include "search/search_texts.h"
#include "shell/app_state.h"
#include "shell/string_table.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

// The kinds of "(Any text field)" ... "(The record type)", in list order.
constexpr std::array<int, SearchFormDialog::kFixedChoices> kFixedKinds = {
    engine::kKindWord,       engine::kKindDate,      engine::kKindNumber,
    engine::kKindCurrency,   engine::kKindInteger,   engine::kKindTime,
    engine::kKindRecordName, engine::kKindRecordType};

constexpr unsigned kIsEmpty = 825;
constexpr unsigned kIsNotEmpty = 826;

// How each phrase writes its clause: the operator, and what goes before and
// after the value.
struct Phrase {
  unsigned id;
  const char* op;
  const char* before;
  const char* after;
  // False for the phrases that test for emptiness; FormClause then ignores the value it is given.
  bool value = true;
};
// Looked up by id, so the order of rows is free, but each id that OperatorsFor offers needs a row:
// without one FormClause returns an empty clause.
constexpr Phrase kPhrases[] = {
    {800, "=", "", ""},         {801, "<>", "", ""},  {810, "=", "", ""},
    {811, "=", "", "*"},        {812, "=", "*", ""},  {813, "=", "*", "*"},
    {814, "=", "\"", "\""},     {815, "==", "", ""},  {816, "<>", "", ""},
    {817, "<>", "", "*"},       {818, "<>", "*", ""}, {819, "<>", "*", "*"},
    {820, "<>", "\"", "\""},    {821, "><", "", ""},  {825, "=", "", "", false},
    {826, "<>", "", "", false}, {830, "=", "", ""},   {831, "<>", "", ""},
    {832, ">", "", ""},         {833, ">=", "", ""},  {834, "<", "", ""},
    {835, "<=", "", ""},
};

std::vector<unsigned> OperatorsFor(int kind) {
  std::vector<unsigned> ids;
  if (kind == engine::kKindWord) {
    for (unsigned id = 810; id <= 821; ++id) ids.push_back(id);
  } else if (kind == engine::kKindRecordType ||
             kind == engine::kKindRecordName) {
    // Returns at once, so these two kinds are not offered the emptiness phrases added below.
    return {800, 801};
  } else {
    for (unsigned id = 830; id <= 835; ++id) ids.push_back(id);
  }
  ids.push_back(kIsEmpty);
  ids.push_back(kIsNotEmpty);
  return ids;
}

// The phrases whose value is not the start of a word: the index cannot be
// positioned at it.
bool StartIsGiven(unsigned phrase) {
  return phrase != 812 && phrase != 813 && phrase != 818 && phrase != 819;
}

std::string TableText(unsigned id) {
  return std::string(shell::LoadString(id).value_or(""));
}

}  // namespace

// Writes field part, operator, then the wrapped value. Phrase 814 with "Title" and "smith" gives
// Title= "smith", with a space after the one-character operator; phrase 833 with "Year" and "1990"
// gives Year>=1990, with none. An unknown phrase gives an empty string.
std::string FormClause(std::string_view field_part, unsigned phrase,
                       std::string_view value) {
  const Phrase* found =
      std::find_if(std::begin(kPhrases), std::end(kPhrases),
                   [phrase](const Phrase& p) { return p.id == phrase; });
  if (found == std::end(kPhrases)) return std::string();
  std::string clause(field_part);
  clause += found->op;
  // A one-character operator stands apart from its value.
  if (found->op[1] == '\0') clause += ' ';
  if (found->value) {
    clause += found->before;
    clause += value;
    clause += found->after;
  }
  return clause;
}

SearchFormDialog::SearchFormDialog(shell::AppState& app,
                                   engine::DatabaseState& db,
                                   std::string caption, size_t field_choice)
    : app_(app),
      caption_(std::move(caption)),
      panel_(app, db, engine::kKindWord, 0) {
  // The three choice vectors run in parallel and must grow together. Id 0 marks a choice that
  // stands for a kind, not for one field.
  for (size_t i = 0; i < kFixedChoices; ++i) {
    choices_.push_back(
        TableText(kTextFirstFieldChoice + static_cast<unsigned>(i)));
    choice_kinds_.push_back(kFixedKinds[i]);
    choice_ids_.push_back(0);
  }
  for (const records::FieldDef& def :
       records::ActiveDefinitions(app, &db).fields) {
    choices_.push_back(def.name.substr(0, kMaxFieldName));
    choice_kinds_.push_back(records::KindOf(def.type));
    choice_ids_.push_back(def.id);
  }
  panel_.set_changed([this] { NotifyChanged(); });
  // The remembered index can exceed this list, for instance after a database with more fields; the
  // first choice is then taken.
  ChooseField(field_choice < choices_.size() ? field_choice : 0);
}

// Switching between fields of the same kind keeps the chosen operator; a new kind rebuilds the
// list and starts at its first phrase. The value is dropped either way. As kind_ starts at -1, the
// constructor's call fills operators_, which other methods index without a check.
void SearchFormDialog::ChooseField(size_t choice) {
  if (choice >= choices_.size()) return;
  field_choice_ = choice;
  // Stored at once, so a form that is cancelled afterwards still changes the remembered field.
  app_.search_memory.search_form_field = choice;
  int kind = choice_kinds_[choice];
  field_id_ = choice_ids_[choice];
  field_name_ = field_id_ != 0 ? choices_[choice] : std::string();
  if (kind != kind_) {
    kind_ = kind;
    operators_ = OperatorsFor(kind);
    operator_choice_ = 0;
  }
  value_.clear();
  typed_.clear();
  selection_start_ = 0;
  panel_.SetIndex(kind_, field_id_);
}

std::vector<std::string> SearchFormDialog::OperatorTexts() const {
  std::vector<std::string> texts;
  for (unsigned id : operators_) texts.push_back(TableText(id));
  return texts;
}

// The value stays even when the new phrase hides its box, so it is there again when a later phrase
// shows it.
void SearchFormDialog::ChooseOperator(size_t choice) {
  if (choice >= operators_.size() || choice == operator_choice_) return;
  operator_choice_ = choice;
  NotifyChanged();
}

bool SearchFormDialog::value_shown() const {
  unsigned phrase = operators_[operator_choice_];
  return phrase != kIsEmpty && phrase != kIsNotEmpty;
}

// Completes only while text is being added. With "sm" typed before, "smi" and an index entry
// "Smith" give the value "smith" with the selection starting at 3. Deleting the selected "th"
// sends "smi" again, which is no longer than typed_, so nothing is added and the deletion holds.
void SearchFormDialog::TypeValue(std::string text) {
  if (text.size() > kMaxValue) text.resize(kMaxValue);
  // Measured against typed_, not value_, which may already include a completion.
  bool grown = text.size() > typed_.size();
  typed_ = text;
  value_ = std::move(text);
  selection_start_ = value_.size();
  bool words_only = !value_.empty() &&
                    std::all_of(value_.begin(), value_.end(), [this](char c) {
                      // The cast keeps characters above 127 from becoming negative indexes where
                      // char is signed.
                      return app_.word_chars[static_cast<uint8_t>(c)];
                    });
  // PositionAt comes last because it moves the panel; it runs for shrinking text too, so the panel
  // follows deletions.
  if (words_only && StartIsGiven(operators_[operator_choice_]) &&
      panel_.PositionAt(value_)) {
    std::string entry = panel_.CurrentText();
    // A record type or name reads with its prefix, which the person need
    // not type.
    if ((kind_ == engine::kKindRecordType ||
         kind_ == engine::kKindRecordName) &&
        !entry.empty() &&
        (entry[0] == app_.settings.record_char || entry[0] == '!')) {
      entry.erase(0, 1);
    }
    if (grown && entry.size() > value_.size() &&
        shell::EqualsNoCase(entry.substr(0, value_.size()), value_)) {
      // The typed part stays as typed; the rest is selected, so that
      // typing on replaces it.
      value_ += entry.substr(value_.size());
      // Cuts into the completion only, since the typed part already fits; selection_start_ stays
      // within the value.
      if (value_.size() > kMaxValue) value_.resize(kMaxValue);
    }
  }
  NotifyChanged();
}

void SearchFormDialog::ClickLine(int row) {
  std::optional<std::string> text = panel_.ClickLine(row);
  if (!text) return;
  value_ = std::move(*text);
  if (value_.size() > kMaxValue) value_.resize(kMaxValue);
  // The clicked text counts as typed, so deleting from its end does not bring a completion back.
  typed_ = value_;
  selection_start_ = value_.size();
  NotifyChanged();
}

bool SearchFormDialog::ok_enabled() const {
  return !value_shown() || !value_.empty();
}

// Find All is tested first and overrides field, operator and value with a word search for "*".
std::string SearchFormDialog::Clause() const {
  if (find_all_) {
    return FormClause(TypeName(engine::kKindWord), 810, "*");
  }
  std::string_view field_part =
      field_id_ != 0 ? std::string_view(field_name_) : TypeName(kind_);
  return FormClause(field_part, operators_[operator_choice_], value_);
}

std::optional<std::string> AskFieldCondition(shell::AppState& app,
                                             const std::string& caption) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || app.platform.ui == nullptr) return std::nullopt;
  if (engine::LockIndex(app, *db, /*read_only=*/true) != shell::kBtnYes) {
    return std::nullopt;
  }
  std::optional<std::string> clause;
  {
    // The inner block ends the dialog, and its panel with it, before the index is unlocked.
    SearchFormDialog dialog(app, *db, caption,
                            app.search_memory.search_form_field);
    if (app.platform.ui->RunDialog(dialog)) clause = dialog.Clause();
  }
  engine::UnlockIndex(app, *db, /*read_only=*/true);
  return clause;
}

}  // namespace lexora::search
