/*
 * Builds small modal option dialogs from check boxes and radio groups and runs them against a
 * model. Each Run function fills a local OptionsDialog from the model's present values, with a
 * callback for each control, then shows it. A callback writes to the model at the moment of the
 * click, not at OK, so Cancel only makes the result false and undoes nothing here.
 */
#include "app/options_views.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "app/dialog_parts.h"
#include "search/hit_list_options.h"
#include "search/search_options.h"
#include "shell/log_options_dialog.h"

namespace lexora::app {
namespace {

// A dialog of controls laid out top to bottom, ended by OK and Cancel.
class OptionsDialog {
 public:
  // The dialog is a member, not a heap object, so it and the child widgets it owns go when the Run
  // function returns.
  OptionsDialog(const char* title, QWidget* parent) : dialog_(parent) {
    dialog_.setWindowTitle(QString::fromLatin1(title));
    layout_ = new QVBoxLayout(&dialog_);
  }

  // `set` gets the new state at each toggle. It is connected after setChecked, so showing the
  // initial value does not call it.
  void AddBox(const char* text, bool checked,
              const std::function<void(bool)>& set) {
    auto* box = new QCheckBox(QString::fromLatin1(text), &dialog_);
    box->setChecked(checked);
    QObject::connect(box, &QCheckBox::toggled, &dialog_, set);
    layout_->addWidget(box);
  }

  // Radio buttons of one choice; `chosen` is the index checked.
  void AddChoice(const char* title, const std::vector<const char*>& texts,
                 int chosen, const std::function<void(int)>& choose) {
    auto* group = new QGroupBox(QString::fromLatin1(title), &dialog_);
    auto* inner = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    // The index in `texts` becomes the button's id, which is what `choose` receives. A `chosen`
    // outside the list leaves every button unchecked.
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
      auto* button = new QRadioButton(QString::fromLatin1(texts[i]), group);
      button->setChecked(i == chosen);
      buttons->addButton(button, i);
      inner->addWidget(button);
    }
    // idClicked comes once for a click and gives the button chosen; a toggled signal would also
    // come for the button that goes off.
    QObject::connect(buttons, &QButtonGroup::idClicked, &dialog_, choose);
    layout_->addWidget(group);
  }

  // `help`: the model whose Help button the dialog has, if any.
  bool Run(const platform::DialogModel* help = nullptr) {
    // The button row goes in here, below the controls added so far, so Run comes last and once.
    layout_->addWidget(OkCancelButtons(dialog_, help));
    return dialog_.exec() == QDialog::Accepted;
  }

 private:
  QDialog dialog_;
  QVBoxLayout* layout_;
};

}  // namespace

bool RunLogOptions(shell::LogOptionsDialog& model, QWidget* parent) {
  OptionsDialog dialog(model.caption(), parent);
  // The last check box is included in the range. The callback copies `control`, since the loop
  // variable has moved on by the time a box is clicked.
  for (int control = shell::LogOptionsDialog::kFirstCheckBox;
       control <= shell::LogOptionsDialog::kLastCheckBox; ++control) {
    dialog.AddBox(
        shell::LogOptionsDialog::Label(control), model.checked(control),
        [&model, control](bool on) { model.SetChecked(control, on); });
  }
  return dialog.Run(&model);
}

bool RunHitListOptions(search::HitListOptionsDialog& model, QWidget* parent) {
  using D = search::HitListOptionsDialog;
  OptionsDialog dialog(model.caption(), parent);
  for (int control : {D::kStackAutomaticallyBox, D::kWrapBox, D::kLoadSaveBox,
                      D::kAllRecordsBox}) {
    dialog.AddBox(
        D::Label(control), model.checked(control),
        [&model, control](bool on) { model.SetChecked(control, on); });
  }
  // Index 0 is narrowing and 1 is widening; when narrowing is not checked, widening is shown as
  // chosen. A click sends true for the button picked and no false for the other one.
  dialog.AddChoice(
      "Merging", {D::Label(D::kNarrowingButton), D::Label(D::kWideningButton)},
      model.checked(D::kNarrowingButton) ? 0 : 1, [&model](int index) {
        model.SetChecked(index == 0 ? D::kNarrowingButton : D::kWideningButton,
                         true);
      });
  return dialog.Run();
}

bool RunSearchOptions(search::SearchOptionsDialog& model, QWidget* parent) {
  OptionsDialog dialog(model.dialog_name().c_str(), parent);
  // The index is cast straight to SynonymMode and back, so the order of these texts has to follow
  // the enum's values: the second text stands for value 1.
  dialog.AddChoice("Synonyms", {"&Off", "&Regular", "&Wider"},
                   static_cast<int>(model.synonyms()), [&model](int index) {
                     model.SetSynonyms(static_cast<search::SynonymMode>(index));
                   });
  dialog.AddBox("&Highlight Hit Terms", model.highlight_hit_terms(),
                [&model](bool on) { model.SetHighlightHitTerms(on); });
  dialog.AddBox("&Cursor on First Hit", model.cursor_on_first_hit(),
                [&model](bool on) { model.SetCursorOnFirstHit(on); });
  dialog.AddBox("&Save Search Commands", model.save_search_commands(),
                [&model](bool on) { model.SetSaveSearchCommands(on); });
  dialog.AddBox("Command &Line Search Dialog", model.command_line_dialog(),
                [&model](bool on) { model.SetCommandLineDialog(on); });
  return dialog.Run();
}

}  // namespace lexora::app
